/*
 * Builds the dice race view: a HUD row of player, computer and pot chips, one die widget per
 * engine die, and Roll and Bank buttons, all in a column on a framed board centred in the view.
 * Presses call the engine and then report the score and a result read after the move. rebuild
 * copies the engine's faces into the die widgets, rewrites the texts and dims Bank while the pot
 * is empty.
 */
#include "games/families/tabletop/dice_board_game.h"

#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvaren {

namespace {

constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kGold = 0xFFFACC15;
constexpr unsigned kSky = 0xFF38BDF8;
constexpr unsigned kYouFill = 0xFF22C55E;
constexpr unsigned kSurface = 0xFFFEF9C3;
constexpr double kDieDepth = 4.5;

CartoonBlock3D* chip(unsigned fill, const QColor& text) {
    return family_chips::blockChip(ColorShading::argb(fill), text, 12.5, QMarginsF(11, 5, 11, 5));
}

}  // namespace

// ---- die ---------------------------------------------------------------------

DieWidget::DieWidget(QColor color, QWidget* parent) : QWidget(parent), color_(color) {
    // The die is square; paintEvent leaves the bottom 4.5 pixels for its raised edge.
    setFixedSize(kSide, kSide);
}

void DieWidget::setFace(int face) {
    // rebuild sets every face each time, so skipping unchanged faces avoids needless repaints.
    if (face != face_) {
        face_ = face;
        update();
    }
}

void DieWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF tile(0, 0, kSide, kSide - kDieDepth);
    CartoonBlock3D::paintTile(painter, tile, CartoonBlock3D::Look{color_, 16, kDieDepth, 2.2});
    painter.setFont(AppFonts::font(28, 900));
    painter.setPen(Qt::white);
    // The face is drawn as a white numeral rather than as pips.
    painter.drawText(tile, Qt::AlignCenter, QString::number(face_));
}

// ---- view --------------------------------------------------------------------

DiceBoardConfig DiceBoardView::scaled(DiceBoardConfig config, int level) {
    config.targetPoints = family::scaleInt(config.targetPoints, level, kLevelFactor);
    return config;
}

DiceBoardView::DiceBoardView(GameSessionController* controller, DiceBoardConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent), engine_(scaled(std::move(config), sessionLevel()), sessionSeed()) {
    // Any roll counts as progress worth restarting. A bank needs a non-empty pot, which only a
    // roll can fill.
    installRestartRule([this] { return engine_.rolls() > 0; }, [this] { engine_.reset(); });
    const QColor accent = ColorShading::argb(engine_.config().accentColor);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* hud = new FamilyHudRow;
    youChip_ = chip(kYouFill, Qt::white);
    aiChip_ = chip(kSky, ColorShading::argb(kNavy));
    potChip_ = chip(kGold, ColorShading::argb(kNavy));
    hud->addChip(youChip_);
    hud->addChip(aiChip_);
    hud->addChip(potChip_);
    column->addWidget(hud);
    column->addSpacing(20);
    auto* diceRow = new QWidget;
    auto* diceFlow = new CenteredFlowLayout(diceRow, 12, 12);
    // The number of die widgets is fixed here from the engine's dice count. reset keeps that
    // count, so rebuild never adds or removes dice.
    for (std::size_t i = 0; i < engine_.dice().size(); ++i) {
        auto* die = new DieWidget(accent);
        dice_.push_back(die);
        diceFlow->addWidget(die);
    }
    column->addWidget(diceRow);
    column->addSpacing(24);
    auto* buttons = new QWidget;
    auto* buttonFlow = new CenteredFlowLayout(buttons, 12, 8);
    rollButton_ = new CartoonPillButton;
    rollButton_->setIconName(QString::fromStdString(engine_.config().icon));
    rollButton_->setBackground(accent);
    rollButton_->setForeground(Qt::white);
    rollButton_->setFocusPolicy(Qt::NoFocus);
    bankButton_ = new CartoonPillButton;
    bankButton_->setIconName(QStringLiteral("savings_rounded"));
    bankButton_->setBackground(ColorShading::argb(kGold));
    bankButton_->setForeground(ColorShading::argb(kNavy));
    bankButton_->setFocusPolicy(Qt::NoFocus);
    buttonFlow->addWidget(rollButton_);
    buttonFlow->addWidget(bankButton_);
    column->addWidget(buttons);
    connect(rollButton_, &CartoonPillButton::tapped, this, [this] {
        try {
            pressRoll();
        } catch (...) {
        }
    });
    connect(bankButton_, &CartoonPillButton::tapped, this, [this] {
        try {
            pressBank();
        } catch (...) {
        }
    });

    board_ = new CartoonBoard3D;
    board_->setFrameColor(accent);
    board_->setSurfaceColor(ColorShading::argb(kSurface));
    board_->setPadding(QMarginsF(16, 18, 16, 18));
    board_->setRadius(24);
    board_->setChild(content);
    // The 28 matches the 14-pixel margins on each side of the view.
    board_->setMaximumWidth(kMaxWidth - 28);

    auto* row = new QHBoxLayout;
    row->addStretch(0);
    row->addWidget(board_, 1);
    row->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    rebuild();
}

void DiceBoardView::pressRoll() {
    engine_.roll();
    sync();
}

void DiceBoardView::pressBank() {
    // An empty pot leaves the dimmed button deaf.
    if (engine_.pot() == 0) {
        return;
    }
    engine_.bank();
    sync();
}

// Score and result are read after the engine acted, so a roll that loses the pot and lets the
// computer reach the target reports a loss.
void DiceBoardView::sync() {
    const int score = engine_.score();
    reportEveryInput(score, resultOf(engine_.won(), engine_.lost()));
}

void DiceBoardView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    family_chips::setChipText(youChip_, texts.hudYou() + QStringLiteral(": ") +
                                            QString::number(engine_.playerTotal()) + QStringLiteral("/") +
                                            QString::number(engine_.config().targetPoints));
    family_chips::setChipText(aiChip_, texts.hudAi() + QStringLiteral(": ") + QString::number(engine_.aiTotal()));
    family_chips::setChipText(potChip_, texts.hudBank() + QStringLiteral(": ") + QString::number(engine_.pot()));
    rollButton_->setLabel(texts.hudRoll());
    // The Bank label shows the pot it would bank, for example "(16)" after a pair of threes.
    bankButton_->setLabel(texts.hudBank() + QStringLiteral(" (") + QString::number(engine_.pot()) +
                          QStringLiteral(")"));
}

void DiceBoardView::rebuild() {
    refreshTexts();
    const auto& faces = engine_.dice();
    // The loop is bounded by both sizes, so it never indexes past the end of either vector.
    for (std::size_t i = 0; i < dice_.size() && i < faces.size(); ++i) {
        dice_[i]->setFace(faces[i]);
    }
    // Dimming uses the same empty-pot test that pressBank checks.
    bankButton_->setDimmed(engine_.pot() == 0);
    update();
}

}  // namespace tolvaren
