// One repaint of the cluster pop view at 1280 × 800 while cells flip (a
// popped group and the tiles that fell, caught half-way through their
// 200 ms turn), rendered into an image the size of the view; and building
// the family catalog icon at its card size.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/families/casual/cluster_pop_game.h"
#include "games/families/family_game_module.h"
#include "shared/rendering/frame_ticker.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <memory>

namespace {

using namespace tolvaren;

ClusterPopConfig record() {
    ClusterPopConfig config;
    config.rows = 9;
    config.cols = 8;
    config.colorCount = 5;
    config.minCluster = 2;
    config.targetScore = 1500;
    config.palette = {0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                      0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFFF97316};
    config.symbols = {"star_rounded", "favorite_rounded", "diamond_rounded", "bolt_rounded", "eco_rounded",
                      "pets_rounded", "cake_rounded",     "cookie_rounded",  "public_rounded"};
    return config;
}

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    qint64 nowMs = 0;
    FrameTicker ticker{[this] { return nowMs; }};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<ClusterPopView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        ticker.setDrivenByHand(true);
        GameSessionController::Options options;
        options.gameId = QStringLiteral("cluster_pop_bench");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<bench::IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<ClusterPopView>(session.get(), record(), nullptr, &ticker);
        view->resize(size);
        view->show();
        QApplication::processEvents();
        // Pop the first group found, then stop the flips half-way.
        const ClusterPopEngine& engine = view->engine();
        for (int r = 0; r < engine.config().rows; ++r) {
            for (int c = 0; c < engine.config().cols; ++c) {
                if (engine.findCluster(r, c).size() >= 2) {
                    view->handleTap(r, c);
                    r = engine.config().rows;
                    break;
                }
            }
        }
        ticker.tick();
        nowMs += 100;
        ticker.tick();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        paint();  // fills the tile caches
    }

    ~Scene() {
        view.reset();
        session.reset();
        database.close();
    }

    void paint() {
        image.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter painter(&image);
        view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

void BM_ClusterPopViewRepaintMidFlip_1280x800(benchmark::State& state) {
    Scene scene(QSize(1280, 800));
    if (!scene.view->board()->isFlipping()) {
        state.SkipWithError("no flip in progress");
        return;
    }
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}
BENCHMARK(BM_ClusterPopViewRepaintMidFlip_1280x800)->Unit(benchmark::kMicrosecond);

void BM_FamilyBuildIcon44(benchmark::State& state) {
    bench::themedApplication();
    GameMetadata metadata;
    metadata.id = QStringLiteral("icon_bench");
    FamilyGameModule module(metadata, {}, {QColor(0x63, 0x66, 0xF1), QColor(0x8B, 0x5C, 0xF6)},
                            QStringLiteral("hexagon_rounded"), std::nullopt, {});
    QWidget card;
    for (auto _ : state) {
        std::unique_ptr<QWidget> icon(module.buildIcon(44, &card));
        benchmark::DoNotOptimize(icon.get());
    }
}
BENCHMARK(BM_FamilyBuildIcon44)->Unit(benchmark::kMicrosecond);

}  // namespace
