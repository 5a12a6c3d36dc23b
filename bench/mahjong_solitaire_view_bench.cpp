// One repaint of the mahjong solitaire view: the full expert stack with the hint
// shown at 1280 × 800, rendered into an image the size of
// the view. Also the phone size 390 × 844.
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/mahjong_solitaire/ui/mahjong_solitaire_view.h"
#include "shared/widgets/cartoon_pill_button.h"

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
    std::unique_ptr<MahjongSolitaireView> view;
    QImage image;

    explicit Scene(QSize size) {
        bench::themedApplication();
        GameSessionController::Options options;
        options.gameId = QStringLiteral("mahjong_solitaire");
        options.storage = &storage;
        options.audio = &audio;
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 20261216;
        options.timers = std::make_shared<bench::IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        session->setDifficulty(GameDifficulty::expert);
        view = std::make_unique<MahjongSolitaireView>(session.get());
        view->resize(size);
        view->show();
        QApplication::processEvents();
        // The hint shown.
        CartoonPillButton* hint = view->hintButton();
        click(hint, hint->rect().center());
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

void BM_MahjongSolitaireViewRepaint_1280x800_Expert(benchmark::State& state) {
    run(state, QSize(1280, 800));
}
void BM_MahjongSolitaireViewRepaint_390x844_Expert(benchmark::State& state) {
    run(state, QSize(390, 844));
}

BENCHMARK(BM_MahjongSolitaireViewRepaint_1280x800_Expert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MahjongSolitaireViewRepaint_390x844_Expert)->Unit(benchmark::kMicrosecond);

}  // namespace
