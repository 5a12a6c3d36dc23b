// One repaint of the hex minesweeper view at 1280 × 800: the two chips and the
// framed field of staggered rows in play (counts, flags, hidden tiles),
// rendered into an image the size of the view; also the phone size 390 × 844,
// where the board is drawn scaled down.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/hex_minesweeper/ui/hex_mines_view.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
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
    std::unique_ptr<HexMinesView> view;
    QImage image;

    void click(int row, int column) {
        const QPointF point = view->tileCentre(row, column);
        QMouseEvent press(QEvent::MouseButtonPress, point, view->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
    }

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("hex_minesweeper");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setLevel(30);
        view = std::make_unique<HexMinesView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        click(3, 3);
        const HexMinesweeperEngine& engine = view->engine();
        int flags = 0;
        for (int r = 0; r < HexMinesweeperEngine::kSide; ++r) {
            for (int c = 0; c < HexMinesweeperEngine::kSide; ++c) {
                if (engine.mines()[r][c] && flags < 4) {
                    view->flagModeChip()->click();
                    click(r, c);
                    view->flagModeChip()->click();
                    ++flags;
                } else if (!engine.mines()[r][c] && (r + c) % 3 == 0) {
                    click(r, c);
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

void run(benchmark::State& state, QSize size) {
    Scene scene(size);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_HexMinesweeperViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_HexMinesweeperViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_HexMinesweeperViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HexMinesweeperViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
