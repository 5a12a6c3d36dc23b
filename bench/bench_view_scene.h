#pragma once

// A game view on a session for a repaint benchmark: a daily session on a
// real database in a temporary folder, silent audio and idle timers, the
// view shown offscreen at a given size. `beforeView` may set the session's
// level or difficulty before the view is built.

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "bench_app.h"

#include <functional>
#include <memory>

namespace tolvaren::bench {

template <class View>
class ViewScene {
public:
    ViewScene(const QString& gameId, QSize size, const std::function<void(GameSessionController&)>& beforeView = {}) {
        themedApplication();
        GameSessionController::Options options;
        options.gameId = gameId;
        options.storage = &storage_;
        options.audio = &audio_;
        options.timers = std::make_shared<IdleTimers>();
        options.dailyDate = QStringLiteral("2026-12-16");
        options.dailySeed = 20261216;
        session_ = std::make_unique<GameSessionController>(std::move(options));
        if (beforeView) {
            beforeView(*session_);
        }
        view_ = std::make_unique<View>(session_.get());
        view_->resize(size);
        view_->show();
        QApplication::processEvents();
        image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    ~ViewScene() {
        view_.reset();
        session_.reset();
        database_.close();
    }

    View& view() { return *view_; }
    GameSessionController& session() { return *session_; }

    // One repaint of the whole view per iteration.
    void repaintLoop(benchmark::State& state) {
        QApplication::processEvents();
        for (auto _ : state) {
            image_.fill(QColor(0xEE, 0xF6, 0xFF));
            QPainter painter(&image_);
            view_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.end();
            benchmark::DoNotOptimize(image_.constBits());
        }
    }

private:
    QTemporaryDir directory_;
    AppDatabase database_{directory_.path()};
    GameStorage storage_{database_};
    GameAudio audio_{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    std::unique_ptr<GameSessionController> session_;
    std::unique_ptr<View> view_;
    QImage image_;
};

// A press and release at a point of a widget.
inline void click(QWidget* widget, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

}  // namespace tolvaren::bench
