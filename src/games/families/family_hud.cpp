/*
 * Builds the heads-up row of family views and the chip widgets that go in it. FamilyHudRow places
 * its chips with a CenteredFlowLayout and declares height-for-width, so the parent layout asks for
 * its height at each width and a wrapped second line gets room. The family_chips functions make
 * the three chip looks. setChipText then updates either kind: a plain chip through its button
 * text, a surface or block chip through the QLabel found among its children.
 */
#include "games/families/family_hud.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cached_label.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tolvaren {

FamilyHudRow::FamilyHudRow(QWidget* parent)
    : QWidget(parent), flow_(new CenteredFlowLayout(this, kSpacing, kRunSpacing)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height-for-width lets the enclosing layout give the row more height once its chips wrap onto
    // another line.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FamilyHudRow::addChip(QWidget* chip) {
    flow_->addWidget(chip);
}

namespace family_chips {

namespace {
constexpr unsigned kNavy = 0xFF0F172A;
}

QPushButton* plainChip(QWidget* parent) {
    auto* chip = new QPushButton(parent);
    chip->setProperty("tvChip", true);
    chip->setFocusPolicy(Qt::NoFocus);
    // Clicks pass through to whatever lies behind; the button serves only for the theme's tvChip
    // look.
    chip->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return chip;
}

CartoonSurface* surfaceChip(const QColor& fill, double horizontalPadding, QWidget* parent) {
    auto* chip = new CartoonSurface(parent);
    chip->setColor(fill);
    chip->setRadius(999);
    chip->setBorderWidth(2);
    chip->setShadowDepth(3);
    chip->setPadding(QMarginsF(horizontalPadding, 5, horizontalPadding, 5));
    auto* label = new CachedLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(14, 900));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorShading::argb(kNavy));
    label->setPalette(palette);
    chip->setChild(label);
    // Fixed keeps each chip at its size hint, so the flow layout never stretches or squeezes it.
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

CartoonBlock3D* blockChip(const QColor& fill, const QColor& textColor, double textSize, QMarginsF padding,
                          QWidget* parent) {
    auto* chip = new CartoonBlock3D(parent);
    chip->setLook(CartoonBlock3D::Look{fill, 999, 2.5, 1.8});
    auto* label = new CachedLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(textSize, 900));
    // The padding goes on the label as contents margins, rounded because margins are whole pixels.
    // For example, 10.5 becomes 11 under qRound.
    label->setContentsMargins(qRound(padding.left()), qRound(padding.top()), qRound(padding.right()),
                              qRound(padding.bottom()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColor);
    label->setPalette(palette);
    chip->setChild(label);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

QLabel* chipLabel(QWidget* chip) {
    // findChild searches all descendants and returns the first QLabel it finds; a null chip gives
    // null.
    return chip != nullptr ? chip->findChild<QLabel*>() : nullptr;
}

void setChipText(QWidget* chip, const QString& text) {
    // Plain chips are QPushButtons and take setText directly. Any other widget gets its text
    // through its inner label, and a widget with neither is left unchanged.
    if (auto* button = qobject_cast<QPushButton*>(chip)) {
        button->setText(text);
    } else if (QLabel* label = chipLabel(chip)) {
        label->setText(text);
    }
}

}  // namespace family_chips

}  // namespace tolvaren
