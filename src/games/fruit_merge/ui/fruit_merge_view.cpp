/*
 * Connects the fruit merge engine to the aim-and-release base view. The constructor builds the
 * next-fruit chip, the board and the layout, then starts the ticker. initFresh replaces the engine
 * using the session's difficulty and daily seed. Each frame steps the engine and reports merges,
 * score and a loss. The aim and release hooks go straight to the engine, and refresh keeps the
 * badge and the board current.
 */
#include "games/fruit_merge/ui/fruit_merge_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_surface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;

}  // namespace

FruitMergeView::FruitMergeView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : AimAndReleaseView(controller, Qt::Key_Down, parent) {
    CartoonSurface* nextChip = buildNextChip([this](QWidget* chipContent) {
        nextBadge_ = new NextFruitBadge(chipContent);
        return nextBadge_;
    });
    nextChip->setColor(ColorShading::argb(0xFFFEF9C3));
    nextChip->setBorderWidth(2);
    nextChip->setShadowDepth(3);
    QPalette labelPalette = nextLabel()->palette();
    labelPalette.setColor(QPalette::WindowText, ColorShading::argb(kNavy));
    nextLabel()->setPalette(labelPalette);

    // The board starts at the normal-difficulty width; initFresh resizes it to the actual engine's
    // width.
    buildBoard(QSizeF(FruitMergeEngine::boxWidth(GameDifficulty::normal), FruitMergeEngine::kHeight), 0xFFF59E0B,
               0xFFFFFBEB, 16);

    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(nextChip, 0, Qt::AlignVCenter);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSideInset, 4, kSideInset, 12);
    column->setSpacing(8);
    column->addStretch(1);
    column->addLayout(row);
    column->addWidget(board(), 100);
    column->addStretch(1);

    // Runs last, once the chip, board and layout exist.
    start(ticker);
}

FruitMergeView::~FruitMergeView() = default;

void FruitMergeView::initFresh() {
    // With no controller the game uses normal difficulty and no seed; emplace replaces any earlier
    // engine, so a restart begins with an empty box.
    engine_.emplace(controller() ? controller()->difficulty() : GameDifficulty::normal,
                    controller() ? controller()->dailySeed() : std::nullopt);
    board()->setWorldSize(QSizeF(engine_->width(), FruitMergeEngine::kHeight));
    board()->limitHeightToWidth(width() - kSideInset * 2);
    // A new engine may have a different width, so the old background and faces are stale.
    painter_.dropCache();
    refresh();
}

void FruitMergeView::retranslate() {
    nextLabel()->setText(currentTexts().gameNext() + QStringLiteral(": "));
}

void FruitMergeView::refresh() {
    // Only the next tier is mirrored here; the painter draws the held fruit.
    nextBadge_->setTier(engine_->nextTier());
    board()->update();
}

void FruitMergeView::onFrame(double dt) {
    const FruitStepResult result = engine_->step(dt);
    // Any number of merges in a frame counts as a single flag; game over reports lost.
    reportStep(result.merges > 0, engine_->score(),
               result.gameOver ? std::optional<GameSessionStatus>(GameSessionStatus::lost) : std::nullopt);
}

void FruitMergeView::paintBoard(QPainter& painter, const BoardBox& box) {
    painter_.paint(painter, box, *engine_);
}

void FruitMergeView::aimAtWorld(QPointF world) {
    engine_->setAimX(world.x());
}

void FruitMergeView::aimBy(int direction) {
    // Starts from the clamped aim, so a key step moves the visible aim and not a stale stored
    // value.
    engine_->setAimX(engine_->aimX() + direction * kAimStep);
}

bool FruitMergeView::releaseNow() {
    return engine_->drop();
}

void FruitMergeView::dropPaintCache() {
    painter_.dropCache();
}

}  // namespace tolvaren
