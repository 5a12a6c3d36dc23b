// One repaint of the Klondike view at 1280 × 800 and 390 × 844: a full
// layout whose first column holds 19 cards (18 face down under a face-up
// one, the longest a column gets), three cards on the waste and the other
// columns as dealt, rendered into an image the size of the view.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/solitaire/ui/solitaire_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <cstdlib>
#include <memory>

namespace {

using namespace tolvaren;

SolitaireEngine::Layout longFirstColumn(const SolitaireEngine& dealt) {
    SolitaireEngine::Layout layout = dealt.layout();
    CardPile& first = layout.tableau[0];
    const PlayingCard top = first.back();
    first.clear();
    for (int i = 0; i < 18; ++i) {
        first.push_back(layout.stock.back());
        layout.stock.pop_back();
    }
    first.push_back(top);
    for (int i = 0; i < 3; ++i) {
        PlayingCard card = layout.stock.back();
        layout.stock.pop_back();
        card.faceUp = true;
        layout.waste.push_back(card);
    }
    return layout;
}

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<SolitaireView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("solitaire");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 20261216;
        options.timers = std::make_shared<bench::IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view = std::make_unique<SolitaireView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        if (!view->showLayout(longFirstColumn(view->engine()))) {
            std::abort();
        }
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        paint();  // fills the caches, as the first frame on screen does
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

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_SolitaireViewRepaint_1280x800_NineteenCardColumn(benchmark::State& state) {
    run(state, QSize(1280, 800));
}
void BM_SolitaireViewRepaint_390x844_NineteenCardColumn(benchmark::State& state) {
    run(state, QSize(390, 844));
}

BENCHMARK(BM_SolitaireViewRepaint_1280x800_NineteenCardColumn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolitaireViewRepaint_390x844_NineteenCardColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
