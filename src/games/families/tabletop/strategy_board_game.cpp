/*
 * Shows a StrategyBoardEngine inside the puzzle grid frame, with a goal chip in connect mode and a
 * turn chip in the HUD. The board draws each cell by handing the engine's cell value to paintFace
 * as its face key, and a tap is sent through handleTap to the engine, whose score and result are
 * then reported to the session. refreshTexts keeps the turn chip's colour, icon and label in line
 * with the engine's current player, and rebuild and changeEvent run it or repaint when the
 * language or palette changes. isDark picks white or navy ink for each fill colour.
 */
#include "games/families/tabletop/strategy_board_game.h"

#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tolvaren {

namespace {

constexpr double kIconSize = 15;

QColor inkOn(const QColor& fill) {
    return StrategyBoardView::isDark(fill) ? QColor(Qt::white) : ColorShading::argb(StrategyBoardView::kNavy);
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

bool StrategyBoardView::isDark(const QColor& color) {
    const double lifted = ColorShading::luminance(color) + 0.05;
    return lifted * lifted <= 0.15;
}

QColor StrategyBoardView::surfaceOf(const QColor& frame) { return ColorShading::shade(frame, 0.14, 0.25, 0.88); }

StrategyBoardView::StrategyBoardView(GameSessionController* controller, StrategyBoardConfig config, QWidget* parent)
    : PuzzleGridView(controller, parent), engine_(std::move(config), sessionSeed(), true) {
    // A restart only resets the engine in place after the player moved, so a fresh board is not
    // reset again.
    installRestartRule([this] { return engine_.moves() > 0; }, [this] { engine_.reset(); });
    const QColor frame = ColorShading::argb(engine_.config().boardColor);
    buildFrame(Frame{440, 520, 10, 0, engine_.config().boardColor, surfaceOf(frame).rgba(), 20}, engine_.size(),
               engine_.size(), nullptr);
    const QMarginsF padding(11, 5, 11, 5);
    // The goal chip exists only in connect mode, so every later use checks it for null.
    if (engine_.config().mode == StrategyBoardMode::connectN) {
        goalChip_ = family_chips::blockChip(ColorShading::argb(kGoalFill), ColorShading::argb(kNavy), 12.5, padding);
        hud()->addChip(goalChip_);
    }
    // The turn chip: an icon, a gap of 5 and the text, in one padded row.
    turnChip_ = new CartoonBlock3D;
    turnChip_->setLook(CartoonBlock3D::Look{ColorShading::argb(engine_.config().p1Color), 999, 2.5, 1.8});
    auto* inside = new QWidget;
    auto* row = new QHBoxLayout(inside);
    row->setContentsMargins(qRound(padding.left()), qRound(padding.top()), qRound(padding.right()),
                            qRound(padding.bottom()));
    row->setSpacing(5);
    turnIcon_ = new QLabel;
    turnIcon_->setFixedSize(static_cast<int>(kIconSize), static_cast<int>(kIconSize));
    turnLabel_ = new QLabel;
    turnLabel_->setTextFormat(Qt::PlainText);
    turnLabel_->setFont(AppFonts::font(12.5, 900));
    row->addWidget(turnIcon_, 0, Qt::AlignVCenter);
    row->addWidget(turnLabel_, 0, Qt::AlignVCenter);
    turnChip_->setChild(inside);
    turnChip_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hud()->addChip(turnChip_);

    // The surface is a lighter shade of the frame in both themes.
    board()->setSurfaceColor(surfaceOf(frame));
    board()->setCellInsets(QMarginsF(2.5, 2.5, 2.5, 2.5));
    // The face key is the raw cell value 0, 1 or 2, which paintFace turns into an empty tile or a
    // piece.
    board()->setFaces(
        [this](int row, int col) { return static_cast<PuzzleGridBoard::FaceKey>(engine_.cell(row, col)); },
        [this](QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) { paintFace(painter, key, rect); });
    board()->setCursor(Qt::PointingHandCursor);
    setCursor(Qt::PointingHandCursor);
    // The texts are set once here so the chips show the first turn before any language change.
    refreshTexts();
}

// The result is read after play(), so one tap reports both the player's move and the computer's
// answer; while running all three flags are false.
void StrategyBoardView::handleTap(int row, int col) {
    const bool accepted = engine_.play(row, col);
    const int result = engine_.result();
    reportAcceptedInput(accepted, engine_.score(),
                        resultOf(result == StrategyBoardEngine::playerWon, result == StrategyBoardEngine::computerWon,
                                 result == StrategyBoardEngine::draw));
}

void StrategyBoardView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    const StrategyBoardConfig& config = engine_.config();
    if (goalChip_ != nullptr) {
        family_chips::setChipText(goalChip_, QStringLiteral("🎯 ") + texts.hudGoal() + QStringLiteral(": ") +
                                                 QString::number(config.connectTarget));
    }
    // The chip follows the engine's current player, so after a computer win it keeps the
    // computer's colour and icon.
    const bool player = engine_.currentPlayer() == 1;
    const QColor fill = ColorShading::argb(player ? config.p1Color : config.p2Color);
    const QColor ink = inkOn(fill);
    turnIconName_ = QString::fromStdString(player ? config.p1Icon : config.p2Icon);
    turnChip_->setColor(fill);
    turnLabel_->setText(player ? texts.hudPlayer1() : texts.hudAi());
    setTextColour(turnLabel_, ink);
    // The icon is drawn at the widget's device pixel ratio in the same ink as the label, so both
    // stay readable on the fill.
    turnIcon_->setPixmap(IconFont::pixmap(turnIconName_, static_cast<int>(kIconSize), ink, devicePixelRatioF()));
}

void StrategyBoardView::rebuild() {
    refreshTexts();
    board()->update();
    update();
}

void StrategyBoardView::changeEvent(QEvent* event) {
    PuzzleGridView::changeEvent(event);
    // The board is checked for null because a palette change can arrive before the frame is built;
    // the surface is recomputed from the frame colour each time.
    if (event->type() == QEvent::PaletteChange && board() != nullptr) {
        board()->setSurfaceColor(surfaceOf(ColorShading::argb(engine_.config().boardColor)));
    }
}

// Empty cells are a flat white tile; pieces are a deeper block in their side's colour.
void StrategyBoardView::paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const {
    const StrategyBoardConfig& config = engine_.config();
    if (key == 0) {
        puzzle_faces::paintBlock(painter, rect, Qt::white, 8, 2, 1.4);
        return;
    }
    const bool player = key == 1;
    const QColor fill = ColorShading::argb(player ? config.p1Color : config.p2Color);
    const double depth = 3.5;
    puzzle_faces::paintBlock(painter, rect, fill, 9, depth, 1.8);
    // The icon rectangle leaves out the depth strip at the bottom, so the icon sits centred on the
    // raised face.
    const QRectF face(rect.left(), rect.top(), rect.width(), rect.height() - depth);
    puzzle_faces::paintIcon(painter, face, QString::fromStdString(player ? config.p1Icon : config.p2Icon), inkOn(fill),
                            3, 22);
}

}  // namespace tolvaren
