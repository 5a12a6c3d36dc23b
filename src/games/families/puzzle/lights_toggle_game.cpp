/*
 * Shows a LightsToggleEngine as a grid of raised squares and passes taps to it. The constructor
 * builds the board frame and chips, then gives the board two callbacks: faceOf turns a square into
 * a small face key and paintFace draws that key. After each tap, the engine's acceptance, score
 * and win go to reportAcceptedInput, and refreshTexts writes the chip labels from the engine's
 * counters.
 */
#include "games/families/puzzle/lights_toggle_game.h"

#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_surface.h"

#include <QPainter>

namespace tolvaren {

namespace {

constexpr unsigned kOffColor = 0xFFE2E8F0;

// Keys produced by faceOf and decoded by paintFace.
enum Face : PuzzleGridBoard::FaceKey { off = 0, lit = 1, knight = 2 };

}  // namespace

LightsToggleView::LightsToggleView(GameSessionController* controller, LightsToggleConfig config, QWidget* parent)
    : PuzzleGridView(controller, parent), config_(std::move(config)), engine_(config_, sessionSeed()) {
    // Restart is offered only after a tap was counted, and it resets the engine in place rather
    // than building a new one.
    installRestartRule([this] { return engine_.moves() > 0; }, [this] { engine_.reset(); });
    buildFrame(Frame{440, 540, 12, 0, 0xFF334155, 0xFFDBEAFE, 22}, engine_.size(), engine_.size(), nullptr);
    // Only knight's tour gets the goal chip; elsewhere goalChip_ stays null, which refreshTexts
    // checks.
    if (engine_.config().mode == ToggleBoardMode::knightsTour) {
        goalChip_ = family_chips::surfaceChip(ColorShading::argb(family_chips::kGoldFill), 14);
        hud()->addChip(goalChip_);
    }
    movesChip_ = family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill), 14);
    hud()->addChip(movesChip_);
    board()->setCellInsets(QMarginsF(3, 2, 3, 5));
    board()->setFaces(
        [this](int row, int col) { return faceOf(row, col); },
        [this](QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) { paintFace(painter, key, rect); });
    refreshTexts();
}

void LightsToggleView::handleTap(int row, int col) {
    const bool accepted = engine_.tap(row, col);
    reportAcceptedInput(accepted, engine_.score(), resultOf(engine_.won(), false));
}

void LightsToggleView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    if (goalChip_ != nullptr) {
        // Visited squares over all squares: a 5-board with 7 visited reads 7/25 after the
        // localized label.
        family_chips::setChipText(goalChip_, texts.hudGoal() + QStringLiteral(": ") +
                                                 QString::number(engine_.visited()) + QStringLiteral("/") +
                                                 QString::number(engine_.size() * engine_.size()));
    }
    family_chips::setChipText(movesChip_, texts.gameMoves() + QStringLiteral(": ") + QString::number(engine_.moves()));
}

void LightsToggleView::rebuild() {
    refreshTexts();
    board()->update();
    update();
}

PuzzleGridBoard::FaceKey LightsToggleView::faceOf(int row, int col) const {
    const auto knightSquare = engine_.knight();
    // The knight is checked first, so its square shows the knight face whatever the grid holds
    // there.
    if (knightSquare && knightSquare->first == row && knightSquare->second == col) {
        return Face::knight;
    }
    return engine_.isOn(row, col) ? Face::lit : Face::off;
}

void LightsToggleView::paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const {
    // Unlit squares are flatter (depth 2.5) and carry no icon.
    if (key == Face::off) {
        puzzle_faces::paintBlock(painter, rect, ColorShading::argb(kOffColor), 11, 2.5, 2);
        return;
    }
    const double depth = 4;
    puzzle_faces::paintBlock(
        painter, rect, ColorShading::argb(key == Face::knight ? kKnightColor : config_.accentColor), 11, depth, 2);
    // The top face leaves out the bottom strip of height depth, so the icon is centred on the
    // raised part.
    const QRectF face(rect.left(), rect.top(), rect.width(), rect.height() - depth);
    puzzle_faces::paintIcon(painter, face, QString::fromStdString(config_.icon), Qt::white, 5, 24);
}

}  // namespace tolvaren
