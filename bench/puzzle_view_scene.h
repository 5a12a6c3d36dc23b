/*
 * Hosts a puzzle view offscreen on a session of its own, with storage in a temporary directory,
 * silent audio, idle timers and a frame ticker that is driven by hand and reads its time from
 * nowMs. The constructor builds the session, lets the caller's factory make the view from the
 * session and the ticker, shows the view at the given size and paints once. paint renders the view
 * into an image of that size, and the destructor drops the view before the session and closes the
 * database last.
 */
#pragma once

// A puzzle family view shown offscreen at a size on a session of its own,
// and one repaint of it into an image the size of the view.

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
struct PuzzleViewScene {
    QTemporaryDir directory;
    // Members are built in declaration order, so the database opens in the directory's path only
    // after the directory exists, and storage wraps a database that is already open.
    AppDatabase database{directory.path()};
    GameStorage storage{database};
    GameAudio audio{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    qint64 nowMs = 0;
    // The ticker's clock is nowMs, read through the captured this, so frame time changes only when
    // a caller changes nowMs.
    FrameTicker ticker{[this] { return nowMs; }};
    std::unique_ptr<GameSessionController> session;
    std::unique_ptr<View> view;
    QImage image;

    PuzzleViewScene(QSize size, const std::function<View*(GameSessionController*, FrameTicker*)>& make) {
        themedApplication();
        ticker.setDrivenByHand(true);
        GameSessionController::Options options;
        options.gameId = QStringLiteral("puzzle_view_bench");
        options.storage = &storage;
        options.audio = &audio;
        options.timers = std::make_shared<IdleTimers>();
        session = std::make_unique<GameSessionController>(std::move(options));
        view.reset(make(session.get(), &ticker));
        view->resize(size);
        view->show();
        QApplication::processEvents();
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        paint();  // fills the face caches
    }

    // The view is made with a pointer to the session, so it goes first; the database closes once
    // nothing built on it remains.
    ~PuzzleViewScene() {
        view.reset();
        session.reset();
        database.close();
    }

    void paint() {
        // Filling first means pixels the view leaves transparent never keep what the previous
        // repaint drew.
        image.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter painter(&image);
        view->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

}  // namespace tolvaren::bench
