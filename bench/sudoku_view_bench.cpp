// One repaint of the sudoku view at 1280 × 800: the indigo framed grid with
// digits, notes and a selection, the number keys and the pills, rendered
// into an image the size of the view. Also the phone size 390 × 844.
#include "games/sudoku/ui/sudoku_board.h"
#include "games/sudoku/ui/sudoku_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "bench_view_scene.h"

namespace {

using namespace tolvaren;

// Digits in a few empty cells (one wrong), notes in two, the last one selected.
void fillSomeCells(SudokuView& view) {
    const SudokuEngine& engine = view.engine();
    int filled = 0;
    for (int i = 0; i < 81 && filled < 6; ++i) {
        if (engine.board()[static_cast<std::size_t>(i)] != 0) continue;
        const QRect cell = view.board()->cellRect(i / 9, i % 9).translated(view.board()->pos());
        QMouseEvent press(QEvent::MouseButtonPress, cell.center(), view.mapToGlobal(cell.center()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        const int right = static_cast<int>(engine.solution()[static_cast<std::size_t>(i)]);
        const int digits[] = {right, right % 9 + 1, right, 3, 5, right};
        if (filled == 3) view.notesButton()->tapped();
        const int digit = digits[filled];
        bench::pressKey(view, static_cast<Qt::Key>(Qt::Key_0 + digit));
        if (filled == 4) view.notesButton()->tapped();
        ++filled;
    }
}

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    const auto beforeView = [difficulty](GameSessionController& session) {
        session.setDifficulty(difficulty);
    };
    bench::ViewScene<SudokuView> scene(size, bench::SceneSession(QStringLiteral("sudoku")).before(beforeView));
    fillSomeCells(scene.view());
    scene.repaintLoop(state);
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
