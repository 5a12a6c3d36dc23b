/*
 * Wraps a label in a painted rounded box that ignores the mouse. setMessage swaps the text and
 * switches between the error and hint looks, and sizeHint measures the text so the box fits its
 * longest line, up to the maximum width. The label's colour comes from a style sheet rebuilt on
 * each setMessage. The box is painted in paintEvent from the same isError_ flag, so the text and
 * the box always change look together.
 */
#include "games/common/cards/card_rule_hint_banner.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

CardRuleHintBanner::CardRuleHintBanner(QWidget* parent) : QWidget(parent), label_(new QLabel(this)) {
    // Mouse events pass through the banner to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFont(withEmojiFallback(AppFonts::font(12, 900)));
    auto* layout = new QVBoxLayout(this);
    // The bottom margin adds kShadow because paintEvent draws the box kShadow shorter than the
    // widget, leaving a strip for the shadow; without it the text would sit over the shadow.
    layout->setContentsMargins(14, 8, 14, 8 + static_cast<int>(kShadow));
    layout->addWidget(label_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Starts empty in the error look, so the label has its colour style sheet before the first
    // show.
    setMessage(QString(), true);
}

void CardRuleHintBanner::setMessage(const QString& message, bool isError) {
    isError_ = isError;
    label_->setText(message);
    label_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(textColor().name()));
    // The size hint depends on the text, so the layout must be told to read it again.
    updateGeometry();
    update();
}

QSize CardRuleHintBanner::sizeHint() const {
    const QMargins pads = layout()->contentsMargins();
    const QFontMetrics metrics(label_->font());
    int lineWidth = 0;
    for (const QString& line : label_->text().split(QLatin1Char('\n'))) {
        // Each line is measured on its own, plus 4 of slack. For example, lines of advance 100 and
        // 60 give 104, and with margins of 14 on each side the width is 132, unless maximumWidth
        // is smaller.
        lineWidth = std::max(lineWidth, metrics.horizontalAdvance(line) + 4);
    }
    const int width = std::min(maximumWidth(), lineWidth + pads.left() + pads.right());
    // Kept at least 1, so heightForWidth is never asked about a zero or negative width when the
    // maximum width is below the margins.
    const int textWidth = std::max(1, width - pads.left() - pads.right());
    return QSize(width, label_->heightForWidth(textWidth) + pads.top() + pads.bottom());
}

QString CardRuleHintBanner::message() const {
    return label_->text();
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

void CardRuleHintBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    CartoonBox::Style style;
    style.radius = kRadius;
    style.fill = fillColor();
    style.border = borderColor();
    style.borderWidth = kBorder;
    style.shadow = ColorShading::argb(0xFF0F172A);
    style.shadowDepth = kShadow;
    // The box stops kShadow above the widget's bottom; the shadow depth fills that strip.
    CartoonBox::paint(painter, QRectF(0, 0, width(), height() - kShadow), style);
}

}  // namespace tolvaren
