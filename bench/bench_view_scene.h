#pragma once

#include "bench_app.h"
#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "core/storage/app_database.h"
#include "core/storage/game_storage.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/gesture_area.h"
#include "shared/rendering/frame_ticker.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tolvaren::bench {

// What a view benchmark's session is: a daily session by default, so that
// no saved game is restored into the view.
struct SceneSession {
    explicit SceneSession(QString id) : gameId(std::move(id)) {}

    // A plain session instead of a daily one.
    SceneSession& notDaily() {
        dailyDate.reset();
        dailySeed.reset();
        return *this;
    }
    SceneSession& seed(qint64 value) {
        dailySeed = value;
        return *this;
    }
    // Runs on the session before the view is built (level, difficulty).
    SceneSession& before(std::function<void(GameSessionController&)> step) {
        beforeView = std::move(step);
        return *this;
    }

    QString gameId;
    std::optional<QString> dailyDate = QStringLiteral("2026-12-16");
    std::optional<qint64> dailySeed = 1;
    std::function<void(GameSessionController&)> beforeView;
};

// A click (press and release) at a point of a widget.
inline void click(QWidget& widget, QPointF point, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, point, widget.mapToGlobal(point), button, button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, widget.mapToGlobal(point), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// A key press sent to a widget.
inline void pressKey(QWidget& widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// A tap at a point of the view's gesture area.
inline void tap(QWidget& view, QPointF at) {
    static qint64 clockMs = 0;
    auto* gestures = view.findChild<GestureArea*>();
    gestures->press(GestureArea::kMousePointer, at, clockMs += 100);
    gestures->release(GestureArea::kMousePointer, at, clockMs += 50);
}

// A drag in eight moves between two world points of a board, through the
// view's gesture area.
inline void dragWorld(QWidget& view, const BoardBox& board, QPointF from, QPointF to) {
    static qint64 clockMs = 0;
    auto* gestures = view.findChild<GestureArea*>();
    const QPointF a = board.toScreen(from);
    const QPointF b = board.toScreen(to);
    gestures->press(GestureArea::kMousePointer, a, clockMs += 100);
    for (int i = 1; i <= 8; ++i) {
        gestures->move(GestureArea::kMousePointer, a + (b - a) * (i / 8.0), clockMs += 16);
    }
    gestures->release(GestureArea::kMousePointer, b, clockMs += 16);
}

// A tap on the centre of a board cell (world units of one per cell), through
// the view's gesture area.
inline void tapBoardCell(QWidget& view, const BoardBox& board, int row, int column) {
    tap(view, board.toScreen(QPointF(column + 0.5, row + 0.5)));
}

// Builds a view that takes the session, a parent and a frame ticker on the
// scene's frame ticker (a build function for ViewScene).
template <class View>
View* onSceneTicker(GameSessionController* session, FrameTicker* ticker) {
    return new View(session, nullptr, ticker);
}

// A view on a real session: a database in a temporary folder, silent audio,
// timers that never fire and a frame ticker driven by hand. The view is shown at `size`; `paint` renders
// it with its children into an image of the same size, as one repaint.
template <class View>
class ViewScene {
public:
    // Builds the view on the session and the scene's frame ticker, for views
    // with more constructor arguments than the session.
    using Build = std::function<View*(GameSessionController*, FrameTicker*)>;

    ViewScene(QSize size, SceneSession setup, const Build& build = {}) {
        ticker_.setDrivenByHand(true);
        themedApplication();
        GameSessionController::Options options;
        options.gameId = std::move(setup.gameId);
        options.storage = &storage_;
        options.audio = &audio_;
        options.dailyDate = std::move(setup.dailyDate);
        options.dailySeed = setup.dailySeed;
        options.timers = std::make_shared<IdleTimers>();
        session_ = std::make_unique<GameSessionController>(std::move(options));
        if (setup.beforeView) {
            setup.beforeView(*session_);
        }
        if constexpr (std::is_constructible_v<View, GameSessionController*>) {
            view_.reset(build ? build(session_.get(), &ticker_) : new View(session_.get()));
        } else {
            view_.reset(build(session_.get(), &ticker_));
        }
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

    ViewScene(const ViewScene&) = delete;
    ViewScene& operator=(const ViewScene&) = delete;

    View& view() { return *view_; }
    GameSessionController& session() { return *session_; }
    const QImage& image() const { return image_; }
    FrameTicker& ticker() { return ticker_; }

    // Moves the scene's clock on and ticks the frame once.
    void advance(qint64 ms) {
        nowMs_ += ms;
        ticker_.tick();
    }
    // Runs `count` frames of 16 ms, then the pending events.
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            advance(16);
        }
        QApplication::processEvents();
    }
    // Lets animations run to their end (half a second of frames).
    void settle() { runFrames(30); }

    void paint() {
        image_.fill(QColor(0xEE, 0xF6, 0xFF));
        QPainter painter(&image_);
        view_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }

    // The benchmark loop: one repaint per iteration.
    void repaintLoop(benchmark::State& state) {
        for (auto _ : state) {
            paint();
            benchmark::DoNotOptimize(image_.constBits());
        }
    }

private:
    QTemporaryDir directory_;
    AppDatabase database_{directory_.path()};
    GameStorage storage_{database_};
    GameAudio audio_{GameAudio::PlayerFactory{}, nullptr, GameAudio::Clock{}};
    qint64 nowMs_ = 0;
    FrameTicker ticker_{[this] { return nowMs_; }};
    std::unique_ptr<GameSessionController> session_;
    std::unique_ptr<View> view_;
    QImage image_;
};

}  // namespace tolvaren::bench
