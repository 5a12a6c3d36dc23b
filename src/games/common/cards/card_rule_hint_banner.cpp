#include "games/common/cards/card_rule_hint_banner.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvaren {

CardRuleHintBanner::CardRuleHintBanner(QWidget* parent) : QWidget(parent), label_(new QLabel(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFont(withEmojiFallback(AppFonts::font(12, 900)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 8, 14, 8 + static_cast<int>(kShadow));
    layout->addWidget(label_);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    setMessage(QString(), true);
}

void CardRuleHintBanner::setMessage(const QString& message, bool isError) {
    isError_ = isError;
    label_->setText(message);
    label_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(textColor().name()));
    updateGeometry();
    update();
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
    CartoonBox::paint(painter, QRectF(0, 0, width(), height() - kShadow), style);
}

}  // namespace tolvaren
