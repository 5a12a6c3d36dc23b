// One repaint of the sudoku view at 1280 × 800: the indigo framed grid with
// digits, notes and a selection, the number keys and the pills, rendered
// into an image the size of the view. Also the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/sudoku/ui/sudoku_board.h"
#include "games/sudoku/ui/sudoku_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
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
    std::unique_ptr<SudokuView> view;
    QImage image;

    Scene(QSize size, GameDifficulty difficulty) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("sudoku");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");  // daily: nothing is restored
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(difficulty);
        view = std::make_unique<SudokuView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        fillSomeCells();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    // Digits in a few empty cells (one wrong), notes in two, the last one selected.
    void fillSomeCells() {
        const SudokuEngine& engine = view->engine();
        int filled = 0;
        for (int i = 0; i < 81 && filled < 6; ++i) {
            if (engine.board()[static_cast<std::size_t>(i)] != 0) continue;
            const QRect cell = view->board()->cellRect(i / 9, i % 9).translated(view->board()->pos());
            QMouseEvent press(QEvent::MouseButtonPress, cell.center(), view->mapToGlobal(cell.center()),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.get(), &press);
            const int right = static_cast<int>(engine.solution()[static_cast<std::size_t>(i)]);
            const int digits[] = {right, right % 9 + 1, right, 3, 5, right};
            if (filled == 3) view->notesButton()->tapped();
            const int digit = digits[filled];
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier);
            QApplication::sendEvent(view.get(), &key);
            if (filled == 4) view->notesButton()->tapped();
            ++filled;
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

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    Scene scene(size, difficulty);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_SudokuViewRepaint_1280x800(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_SudokuViewRepaint_390x844(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::normal);
}

BENCHMARK(BM_SudokuViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SudokuViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
