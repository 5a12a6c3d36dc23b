// One repaint of the minesweeper view at 1280 × 800: the two chips and the
// framed expert field in play (open counts, flags and hidden tiles), rendered
// into an image the size of the view; also a lost field with its mines open,
// and the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/minesweeper/ui/minesweeper_view.h"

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

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<MinesweeperView> view;
    QImage image;

    void click(int row, int column, Qt::MouseButton button) {
        const QPointF point = view->cellCentre(row, column);
        QMouseEvent press(QEvent::MouseButtonPress, point, view->mapToGlobal(point), button, button, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view->mapToGlobal(point), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
    }

    Scene(QSize size, bool lose) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("minesweeper");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(GameDifficulty::expert);
        view = std::make_unique<MinesweeperView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        click(7, 7, Qt::LeftButton);
        const MinesweeperEngine& engine = view->engine();
        int flags = 0;
        for (int r = 0; r < engine.size(); ++r) {
            for (int c = 0; c < engine.size(); ++c) {
                if (engine.cellAt(r, c).hasMine && flags < 8) {
                    click(r, c, Qt::RightButton);
                    ++flags;
                } else if (!engine.cellAt(r, c).hasMine && (r * 3 + c) % 5 == 0) {
                    click(r, c, Qt::LeftButton);
                }
            }
        }
        for (int r = 0; lose && r < engine.size() && !engine.lost(); ++r) {
            for (int c = 0; c < engine.size() && !engine.lost(); ++c) {
                if (engine.cellAt(r, c).hasMine && !engine.cellAt(r, c).flagged) {
                    click(r, c, Qt::LeftButton);
                }
            }
        }
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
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

void run(benchmark::State& state, QSize size, bool lose) {
    Scene scene(size, lose);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_MinesweeperViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800), false); }
void BM_MinesweeperViewRepaint_1280x800_Lost(benchmark::State& state) { run(state, QSize(1280, 800), true); }
void BM_MinesweeperViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844), false); }

BENCHMARK(BM_MinesweeperViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinesweeperViewRepaint_1280x800_Lost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinesweeperViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
