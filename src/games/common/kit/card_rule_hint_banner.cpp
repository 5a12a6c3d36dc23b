/*
 * Draws a rule hint as a message in a rounded box with a drop shadow, in one of two colour sets
 * chosen by `isError`. `setMessage` stores the text and the look, asks the layout to query
 * `sizeHint` again and schedules a repaint. `sizeHint` sizes the box from the widest line, capped
 * at `maximumWidth`, and from the height of the word-wrapped text. `paintEvent` passes drawing to
 * a `PaintCache` keyed on the message and the look, which calls `paintBanner` when it needs a new
 * picture. Mouse events pass through to whatever lies beneath.
 */
#include "games/common/kit/card_rule_hint_banner.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

CardRuleHintBanner::CardRuleHintBanner(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont CardRuleHintBanner::textFont() const {
    // Suits in the suggested cards are text in the banner's colour.
    return AppFonts::font(12, 900);
}

void CardRuleHintBanner::setMessage(const QString& message, bool isError) {
    // When nothing changed, this returns early so there is no extra relayout or repaint.
    if (message == message_ && isError == isError_) {
        return;
    }
    message_ = message;
    isError_ = isError;
    updateGeometry();
    update();
}

QColor CardRuleHintBanner::borderColor() const {
    return ColorShading::argb(isError_ ? 0xFFEF4444 : 0xFF0F172A);
}

QColor CardRuleHintBanner::fillColor() const {
    return ColorShading::argb(isError_ ? 0xFFFEF2F2 : 0xFFFEF9C3);
}

QColor CardRuleHintBanner::textColor() const {
    return ColorShading::argb(isError_ ? 0xFFB91C1C : 0xFF0F172A);
}

QSize CardRuleHintBanner::sizeHint() const {
    const QFontMetrics metrics(textFont());
    int lineWidth = 0;
    for (const QString& line : message_.split(QLatin1Char('\n'))) {
        // The width comes from the widest explicit line, not the whole string. For example, lines
        // of 100 and 60 px give 104, and then 104 + 28 = 132 before the cap.
        lineWidth = std::max(lineWidth, metrics.horizontalAdvance(line) + 4);
    }
    const int width = std::min(maximumWidth(), lineWidth + 2 * kPadX);
    // This is kept at 1 or more, so `boundingRect` gets a positive width even when `maximumWidth`
    // is narrower than the padding.
    const int textWidth = std::max(1, width - 2 * kPadX);
    // The 10000 px tall box only gives wrapping room; the height that matters is the height of the
    // wrapped result.
    const QRect text = metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::AlignCenter | Qt::TextWordWrap, message_);
    // The extra `kShadow` pixels leave room for the shadow, which is drawn below the box.
    return QSize(width, text.height() + 2 * kPadY + static_cast<int>(kShadow));
}

void CardRuleHintBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The look suffix keeps the same text in the two looks from sharing one cached picture.
    cache_.paint(painter, size(), message_ + (isError_ ? QStringLiteral("|e") : QStringLiteral("|h")),
                 [this](QPainter& target) { paintBanner(target); });
}

void CardRuleHintBanner::paintBanner(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    CartoonBox::Style style;
    style.radius = kRadius;
    style.fill = fillColor();
    style.border = borderColor();
    style.borderWidth = kBorder;
    style.shadow = ColorShading::argb(0xFF0F172A);
    style.shadowDepth = kShadow;
    // The box leaves the bottom `kShadow` pixels free for its shadow, which matches the height
    // `sizeHint` adds.
    const QRectF box(0, 0, width(), height() - kShadow);
    CartoonBox::paint(painter, box, style);
    painter.setFont(textFont());
    painter.setPen(textColor());
    // The text inset uses the same padding `sizeHint` measured with, so the wrapping matches the
    // size that was asked for.
    painter.drawText(box.adjusted(kPadX, kPadY, -kPadX, -kPadY), Qt::AlignCenter | Qt::TextWordWrap, message_);
}

}  // namespace tolvaren
