// One repaint of the number connect view at 1280 × 800: the framed expert
// board with a path drawn for every pair (the seed with the most pairs among
// the first thousand) and the counter pill, rendered into an image the size
// of the view. Also the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/number_connect/ui/number_connect_view.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <memory>

namespace {

using namespace tolvaren;

using bench::IdleTimers;

// The seed among the first thousand whose expert puzzle has the most pairs.
std::int64_t mostPairsSeed() {
    std::int64_t best = 0;
    int pairs = 0;
    for (std::int64_t seed = 0; seed < 1000; ++seed) {
        const int count = NumberConnectEngine(GameDifficulty::expert, seed).pairCount();
        if (count > pairs) {
            pairs = count;
            best = seed;
        }
    }
    return best;
}

void mouse(QWidget* view, QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, point, view->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<NumberConnectView> view;
    QImage image;
    int paths = 0;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("number_connect");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = mostPairsSeed();
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(GameDifficulty::expert);
        view = std::make_unique<NumberConnectView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        // From every pair's first number, a drag of up to four cells along
        // the puzzle's order of cells: its own segment, so no path cuts another.
        const auto& ends = view->engine().endpoints();
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
            const NumberConnectCell from = ends[i].first;
            mouse(view.get(), QEvent::MouseButtonPress, view->cellCentre(from.row, from.col), Qt::LeftButton,
                  Qt::LeftButton);
            drawToward(from, ends[i + 1].first, ends[i].second);
            mouse(view.get(), QEvent::MouseButtonRelease, view->cellCentre(from.row, from.col), Qt::LeftButton,
                  Qt::NoButton);
        }
        for (const auto& [pair, cells] : view->engine().paths()) {
            paths += cells.size() >= 2 ? 1 : 0;
        }
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        paint();  // fills the caches
    }

    // Steps onto free neighbours that come closer to the pair's other number.
    void drawToward(NumberConnectCell at, NumberConnectCell target, int pair) {
        const int steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        for (int n = 0; n < 6 && !(at == target); ++n) {
            bool moved = false;
            for (const auto& step : steps) {
                const NumberConnectCell next{at.row + step[0], at.col + step[1]};
                const int before = std::abs(at.row - target.row) + std::abs(at.col - target.col);
                const int after = std::abs(next.row - target.row) + std::abs(next.col - target.col);
                const NumberConnectEngine& engine = view->engine();
                if (after < before && engine.pathAt(next.row, next.col) == 0 &&
                    (engine.endpointAt(next.row, next.col) == 0 || engine.endpointAt(next.row, next.col) == pair)) {
                    mouse(view.get(), QEvent::MouseMove, view->cellCentre(next.row, next.col), Qt::NoButton,
                          Qt::LeftButton);
                    at = next;
                    moved = true;
                    break;
                }
            }
            if (!moved) {
                break;
            }
        }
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
    state.counters["paths"] = scene.paths;
    state.counters["pairs"] = scene.view->engine().pairCount();
}

void BM_NumberConnectViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_NumberConnectViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_NumberConnectViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberConnectViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
