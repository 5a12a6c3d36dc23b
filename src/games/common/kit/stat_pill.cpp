/*
 * Builds a status pill, a CartoonSurface whose one child is a centred plain-text label in
 * weight-900 app font with emoji fallback; setText swaps the label's text and resizes the pill to
 * fit it.
 */
#include "games/common/kit/stat_pill.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cached_label.h"

#include <QLabel>

namespace tolvaren {

StatPill::StatPill(const QColor& color, double textSize, QWidget* parent)
    : CartoonSurface(parent), label_(new CachedLabel()) {
    setColor(color);
    setRadius(999);
    setBorderWidth(2.0);
    setShadowDepth(3.0);
    setPadding(QMarginsF(12, 5, 12, 5));
    // Clicks and touches pass through the pill to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    label_->setTextFormat(Qt::PlainText);
    label_->setFont(withEmojiFallback(AppFonts::font(textSize, 900)));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor(0x0F, 0x17, 0x2A));
    label_->setPalette(palette);
    // The style sheet also clears the label's background so the pill's surface shows behind the
    // text.
    label_->setStyleSheet(QStringLiteral("color: #0F172A; background: transparent;"));
    label_->setAlignment(Qt::AlignCenter);
    setChild(label_);
}

void StatPill::setText(const QString& text) {
    label_->setText(text);
    // The pill's size follows the new text, so a longer count widens it.
    adjustSize();
}

QString StatPill::text() const {
    return label_->text();
}

}  // namespace tolvaren
