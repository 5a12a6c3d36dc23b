/*
 * Puts a BrainGridEngine on a square puzzle grid. Each cell gets a face key from faceOf and is
 * drawn from that key alone by paintFace. A tap becomes a row-major index for the engine, and the
 * score and end state are reported after every tap. Chip texts follow the engine's next number or
 * round and its lives.
 */
#include "games/families/brain/brain_grid_game.h"

#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QPainter>

#include <algorithm>

namespace tolvaren {

namespace {

// Face keys: a number (found or not) in a number table; the plain or the
// odd cell (by round, its opacity follows it) in odd one out.
constexpr PuzzleGridBoard::FaceKey kFoundBit = 1U << 20;
// Numbers occupy the bits below bit 20, with the found flag at bit 20. The plain and odd flags are
// separate higher bits, so a key with neither of them is a number cell.
constexpr PuzzleGridBoard::FaceKey kPlainCell = 1U << 21;
constexpr PuzzleGridBoard::FaceKey kOddCell = 1U << 22;

constexpr double kCellRadius = 10;

}  // namespace

BrainGridView::BrainGridView(GameSessionController* controller, BrainGridConfig config, QWidget* parent)
    : PuzzleGridView(controller, parent), engine_(std::move(config), sessionSeed()) {
    installRestartRule([this] { return engine_.score() > 0 || engine_.lives() < BrainGridEngine::kLives; },
                       [this] { engine_.reset(); });
    buildFrame(Frame{420, 500, 10, 0, engine_.config().accentColor, 0xFFFEF9C3, 20}, engine_.size(), engine_.size(),
               nullptr);
    const QMarginsF padding(11, 5, 11, 5);
    goalChip_ = family_chips::blockChip(ColorShading::argb(kChipFill), ColorShading::argb(0xFF0F172A), 12.5, padding);
    livesChip_ = family_chips::blockChip(ColorShading::argb(kLivesFill), Qt::white, 12.5, padding);
    hud()->addChip(goalChip_);
    hud()->addChip(livesChip_);
    board()->setCellInsets(QMarginsF(3, 3, 3, 3));
    // paintFace sees only the key, the rect and the config, so everything that changes a cell's
    // look has to be encoded in the key.
    board()->setFaces(
        [this](int row, int col) { return faceOf(row, col); },
        [this](QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) { paintFace(painter, key, rect); });
    refreshTexts();
}

QPointF BrainGridView::cellCenterOf(int index) const {
    // Row-major: on a 4 × 4 grid, index 6 is row 1, column 2.
    return cellCenter(index / engine_.size(), index % engine_.size());
}

void BrainGridView::handleTap(int index) {
    // The tap result is not used. Refused taps (outside the grid, or after the end) are reported
    // too, with an unchanged score.
    engine_.tap(index);
    const int score = engine_.score();
    const FamilyResult result = resultOf(engine_.won(), engine_.lost());
    reportEveryInput(score, result);
}

void BrainGridView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    // A won game stays on its last number or round.
    if (engine_.config().mode == BrainGridMode::schulteOrder) {
        // min keeps a won 4 × 4 table at 16/16, since nextNumber has moved on to 17.
        family_chips::setChipText(goalChip_, QStringLiteral("🎯 ") + texts.hudGoal() + QStringLiteral(": ") +
                                                 QString::number(std::min(engine_.nextNumber(), engine_.cellCount())) +
                                                 QStringLiteral("/") +
                                                 QString::number(engine_.cellCount()));
    } else {
        // The round is shown one-based and capped, so after the eighth of 8 finds it still reads
        // 8/8.
        family_chips::setChipText(goalChip_, QStringLiteral("⚡ ") + texts.hudRound() + QStringLiteral(" ") +
                                                 QString::number(std::min(engine_.round() + 1, engine_.rounds())) +
                                                 QStringLiteral("/") +
                                                 QString::number(engine_.rounds()));
    }
    family_chips::setChipText(livesChip_,
                              QStringLiteral("❤️ ") + texts.gameLives() + QStringLiteral(": ") +
                                  QString::number(engine_.lives()));
}

void BrainGridView::rebuild() {
    refreshTexts();
    board()->update();
    update();
}

PuzzleGridBoard::FaceKey BrainGridView::faceOf(int row, int col) const {
    const int index = row * engine_.size() + col;
    if (engine_.config().mode == BrainGridMode::schulteOrder) {
        const int number = engine_.cells()[static_cast<std::size_t>(index)];
        // Numbers below nextNumber have already been tapped and get the found bit.
        return static_cast<PuzzleGridBoard::FaceKey>(number) | (number < engine_.nextNumber() ? kFoundBit : 0U);
    }
    if (index == engine_.oddIndex()) {
        // The round goes into the key, so the odd cell's face changes along with its opacity each
        // round.
        return kOddCell | static_cast<PuzzleGridBoard::FaceKey>(engine_.round());
    }
    return kPlainCell;
}

void BrainGridView::paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const {
    const QColor accent = ColorShading::argb(engine_.config().accentColor);
    if ((key & (kPlainCell | kOddCell)) == 0) {
        const bool found = (key & kFoundBit) != 0;
        // Masking with kFoundBit − 1 drops the found flag and leaves the number.
        const int number = static_cast<int>(key & (kFoundBit - 1));
        const double depth = found ? 1.5 : 3.5;
        puzzle_faces::paintBlock(painter, rect, found ? ColorShading::argb(kFoundFill) : accent, kCellRadius, depth,
                                 found ? 1.4 : 2);
        // The number sits on the top face, above the extrusion depth.
        const QRectF face(rect.left(), rect.top(), rect.width(), rect.height() - depth);
        puzzle_faces::paintText(painter, face.adjusted(3, 3, -3, -3), QString::number(number),
                                found ? ColorShading::argb(kFoundText) : QColor(Qt::white), 18);
        return;
    }
    const double depth = 3.5;
    const bool odd = (key & kOddCell) != 0;
    QColor fill = accent;
    if (odd) {
        // Same opacity rule as the engine's oddOpacity, applied to the accent's alpha; round 2
        // gives 0.73.
        const int round = static_cast<int>(key & 0xFFFF);
        fill.setAlphaF(static_cast<float>(std::clamp(0.68 + 0.025 * round, 0.68, 0.88)));
    }
    puzzle_faces::paintBlock(painter, rect, fill, kCellRadius, depth, 2);
    const QRectF face(rect.left(), rect.top(), rect.width(), rect.height() - depth);
    // The odd cell shows a fixed icon and the others show the variant's icon, so it differs in
    // symbol as well as opacity.
    const QString icon = odd ? QStringLiteral("auto_awesome_rounded") : QString::fromStdString(engine_.config().icon);
    puzzle_faces::paintIcon(painter, face, icon, Qt::white, 4, 20);
}

}  // namespace tolvaren
