// One repaint of the arrow puzzle view at 1280 × 800: the expert 7 × 7 board
// with its mistakes chip, a blocked arrow in the error colour, a hint frame
// and the Hint button, rendered into an image the size of the view. Also the
// phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_board.h"
#include "games/arrow_puzzle/ui/arrow_puzzle_view.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <memory>

namespace {

using namespace tolvaren;

using bench::IdleTimers;

void click(QWidget* widget, QPoint point) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(point), widget->mapToGlobal(QPointF(point)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(),
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<ArrowPuzzleView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("arrow_puzzle");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");  // daily: nothing is restored
        options.dailySeed = 5;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(GameDifficulty::expert);
        view = std::make_unique<ArrowPuzzleView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        const int n = view->engine().size();
        for (int cell = 0; cell < n * n; ++cell) {
            if (view->engine().cellAt(cell / n, cell % n) && !view->engine().canClear(cell / n, cell % n)) {
                click(view.get(), view->board()->pos() + view->board()->cellRect(cell / n, cell % n).center());
                break;
            }
        }
        click(view->hintButton(), view->hintButton()->rect().center());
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

void BM_ArrowPuzzleViewRepaint_1280x800(benchmark::State& state) { run(state, QSize(1280, 800)); }
void BM_ArrowPuzzleViewRepaint_390x844(benchmark::State& state) { run(state, QSize(390, 844)); }

BENCHMARK(BM_ArrowPuzzleViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrowPuzzleViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
