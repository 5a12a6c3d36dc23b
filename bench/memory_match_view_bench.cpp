// One repaint of the memory view at 1280 × 800: the expert 6 × 6 board with
// matched pairs, a waiting mismatch and face-down cards, rendered into an
// image the size of the view. Also the normal 4 × 4 board and the phone size
// 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/session/session_timer_source.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "core/theme/app_theme.h"
#include "games/memory_match/ui/memory_match_view.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <map>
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
    std::unique_ptr<MemoryMatchView> view;
    QImage image;

    Scene(QSize size, GameDifficulty difficulty) {
        app();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("memory_match");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 1;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(difficulty);
        view = std::make_unique<MemoryMatchView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        // Half of the pairs found, then a mismatch waiting to turn back.
        std::map<int, std::vector<int>> pairs;
        for (const MemoryCardItem& card : view->engine().cards()) {
            pairs[card.pairValue].push_back(card.id);
        }
        const int found = static_cast<int>(pairs.size()) / 2;
        for (int value = 0; value < found; ++value) {
            click(view.get(), view->cardRect(pairs[value][0]).center());
            click(view.get(), view->cardRect(pairs[value][1]).center());
        }
        click(view.get(), view->cardRect(pairs[found][0]).center());
        click(view.get(), view->cardRect(pairs[found + 1][0]).center());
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

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    Scene scene(size, difficulty);
    for (auto _ : state) {
        scene.paint();
        benchmark::DoNotOptimize(scene.image.constBits());
    }
}

void BM_MemoryMatchViewRepaint_1280x800_Expert6x6(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert);
}
void BM_MemoryMatchViewRepaint_1280x800_Normal4x4(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_MemoryMatchViewRepaint_390x844_Expert6x6(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::expert);
}

BENCHMARK(BM_MemoryMatchViewRepaint_1280x800_Expert6x6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryMatchViewRepaint_1280x800_Normal4x4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryMatchViewRepaint_390x844_Expert6x6)->Unit(benchmark::kMicrosecond);

}  // namespace
