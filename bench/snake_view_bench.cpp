// One repaint of the snake view at 1280 × 800 (and 390 × 844) after a
// few moves of play.
#include "bench_view_scene.h"

#include "games/common/kit/board_box.h"
#include "games/snake/logic/snake_engine.h"
#include "games/snake/ui/snake_painter.h"
#include "games/snake/ui/snake_view.h"

#include <vector>

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size) {
    bench::SceneSession setup(QStringLiteral("snake"));
    setup.notDaily();
    bench::ViewScene<SnakeView> scene(size, setup);
    // The idle timers never fire: the snake stays as built (three cells and the apple).
    bench::pressKey(scene.view(), Qt::Key_Up);
    QApplication::processEvents();
    scene.repaintLoop(state);
}

void BM_SnakeViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_SnakeViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

// The board alone, as the view shows it at 1280 × 800 (400 × 400), with a
// snake of 200 cells laid row by row.
void BM_SnakeBoardRepaint_200Cells(benchmark::State& state) {
    bench::themedApplication();
    SnakeEngine engine(GameDifficulty::normal, 1);
    std::vector<SnakeCell> body;
    for (int i = 0; i < 200; ++i) {
        const int row = 15 - i / 16;
        body.push_back({row, row % 2 == 1 ? 15 - i % 16 : i % 16});
    }
    engine.setState(body, GameDirection::left, {0, 0});
    SnakePainter painter;
    BoardBox box(QSizeF(SnakeEngine::kSize, SnakeEngine::kSize));
    box.setMaximumBoxSize(QSizeF(SnakeView::kMaxBoardSide, SnakeView::kMaxBoardSide));
    box.setClipRadius(SnakeView::kBoardRadius);
    box.setPainter([&](QPainter& p, const BoardBox& b) { painter.paint(p, b, engine); });
    box.resize(400, 400);
    box.show();
    QApplication::processEvents();
    QImage image(QSize(400, 400), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter p(&image);
        box.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_SnakeViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnakeBoardRepaint_200Cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnakeViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
