#pragma once

// A family view in a session of its own for the view benchmarks: shown
// offscreen at a size, played into a mid-game state by the caller, and
// painted into an image the size of the view.

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "shared/rendering/frame_ticker.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "bench_app.h"

#include <functional>
#include <memory>

namespace tolvaren::bench {

template <class View>
struct FamilyViewScene {
    QTemporaryDir directory;
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    qint64 nowMs = 0;
    FrameTicker ticker{[this] { return nowMs; }};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<View> view;
    QImage image;

    FamilyViewScene(QSize size, const QString& gameId,
                    const std::function<View*(GameSessionController*, FrameTicker*)>& build) {
        themedApplication();
        ticker.setDrivenByHand(true);
        GameSessionController::Options options;
        options.gameId = gameId;
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 20261216;
        session = std::make_unique<GameSessionController>(std::move(options));
        view.reset(build(session.get(), &ticker));
        view->resize(size);
        view->show();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    ~FamilyViewScene() {
        view.reset();
        session.reset();
        database.close();
    }

    // Lets animations run to their end.
    void settle() {
        for (int i = 0; i < 30; ++i) {
            nowMs += 16;
            ticker.tick();
        }
        QApplication::processEvents();
    }

    void paint() {
        image.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter painter(&image);
        view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

}  // namespace tolvaren::bench
