// One repaint of the jigsaw view at 1280 × 800: the expert 6 × 6 board, every
// slot a block holding its piece of the picture (one selected, some locked),
// and the Preview chip, rendered into an image the size of the view. Also
// the normal 4 × 4 board, the preview and the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_view.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <algorithm>
#include <memory>

namespace {

using namespace tolvaren;

QApplication& app() {
    return bench::themedApplication();
}

using bench::IdleTimers;

void click(QWidget* widget, QPoint point) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

struct Scene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<JigsawPuzzleView> view;
    QImage image;

    Scene(QSize size, GameDifficulty difficulty, bool preview) {
        app();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("jigsaw_puzzle");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(difficulty);
        view = std::make_unique<JigsawPuzzleView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        // Four pieces brought home, then one slot selected.
        for (int piece = 0; piece < 4; ++piece) {
            if (view->engine().isLocked(piece)) continue;
            const auto& order = view->engine().order();
            click(view.get(), view->slotRect(piece).center());
            click(view.get(), view->slotRect(static_cast<int>(std::find(order.begin(), order.end(), piece) -
                                                              order.begin())).center());
        }
        click(view.get(), view->slotRect(view->engine().pieceCount() - 1).center());
        if (preview) {
            view->previewChip()->click();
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

void run(benchmark::State& state, QSize size, GameDifficulty difficulty, bool preview = false) {
    Scene scene(size, difficulty, preview);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_JigsawViewRepaint_1280x800_Expert6x6(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert);
}
void BM_JigsawViewRepaint_1280x800_Normal4x4(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_JigsawViewRepaint_1280x800_Preview(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert, true);
}
void BM_JigsawViewRepaint_390x844_Expert6x6(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::expert);
}

BENCHMARK(BM_JigsawViewRepaint_1280x800_Expert6x6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JigsawViewRepaint_1280x800_Normal4x4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JigsawViewRepaint_1280x800_Preview)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JigsawViewRepaint_390x844_Expert6x6)->Unit(benchmark::kMicrosecond);

}  // namespace
