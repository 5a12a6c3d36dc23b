#pragma once

// The session a board, card or arcade view test plays in: the puzzle
// session (a real database in a temporary folder, daily or not, timers
// advanced by hand, the logged sounds, matches()) with a frame ticker on the
// same manual time, English or Chinese texts and the view shown offscreen at
// a given size. Helpers drive it like a person (taps, drags, swipes, keys,
// two fingers at once) and a clock (frames of 16 ms, a gap, a timer
// interval), and read back the score at each session change, the result and
// the sounds. Header-only, so that every game's test folder can include it.

#include "core/input/game_direction.h"
#include "core/registry/game_module.h"
#include "core/theme/app_theme.h"
#include "games/common/kit/board_box.h"
#include "games/common/puzzle_session_fixture.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/frame_ticker.h"
#include "support/gallery_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace tolvaren::testing {

class GameViewHarness : public PuzzleSessionFixture {
protected:
    static constexpr QSize kDesktop{1280, 800};
    static constexpr QSize kPhone{390, 844};
    static constexpr std::chrono::milliseconds kFrame{16};

    GameViewHarness() { ticker.setDrivenByHand(true); }

    ~GameViewHarness() override {
        delete host.data();
        session.reset();
        if (otherLanguage) {
            CurrentLocalizations::instance().setLocale(AppLocale{QStringLiteral("en"), QString()});
            QApplication::setLayoutDirection(Qt::LeftToRight);
        }
        if (AppTheme::current().isDark) {
            AppTheme::light().applyTo(*qApp);
        }
    }

    // ---- texts and session ------------------------------------------------

    // The texts of Simplified Chinese until the end of the test (English otherwise).
    void useChinese() { useLanguage(QStringLiteral("zh")); }

    // The texts and the layout direction of `languageCode` until the end of
    // the test, as the root window sets them.
    void useLanguage(const QString& languageCode) {
        otherLanguage = true;
        CurrentLocalizations::instance().setLocale(AppLocale{languageCode, QString()});
        QApplication::setLayoutDirection(CurrentLocalizations::instance().layoutDirection());
    }

    // Starts the session of `gameId`; the score is recorded at each change.
    GameSessionController& start(const QString& gameId, const std::optional<Daily>& daily = std::nullopt) {
        delete host.data();
        session = startSession(gameId, daily);
        scores.clear();
        QObject::connect(session.get(), &GameSessionController::changed, session.get(),
                         [this] { scores.push_back(session->score()); });
        return *session;
    }

    // Builds the module's view on a started session (or a fresh one of the
    // module's game) and shows it offscreen at `size`.
    QWidget* open(const GameModule& module, QSize size = kDesktop, const std::optional<Daily>& daily = std::nullopt) {
        if (!session || session->gameId() != module.metadata().id) {
            start(module.metadata().id, daily);
        }
        return show(module.buildGame(nullptr, session.get()), size);
    }

    // Shows a view (taking it over) offscreen at `size`.
    template <class View>
    View* show(View* view, QSize size = kDesktop) {
        delete host.data();
        host = view;
        view->resize(size);
        view->show();
        QApplication::processEvents();
        return view;
    }

    // Resizes the shown view.
    void resize(QSize size) {
        host->resize(size);
        QApplication::processEvents();
    }

    QWidget* view() const { return host.data(); }

    // ---- clocks -------------------------------------------------------------

    // The manual time in milliseconds (session timers and frame ticker).
    qint64 nowMs() const { return static_cast<qint64>(timers->now().count()); }

    // `n` frames, 16 ms apart (session timers due meanwhile fire first).
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frameAfterGap(kFrame);
        }
    }
    // One frame after `gap` of silence.
    void frameAfterGap(std::chrono::milliseconds gap) {
        timers->advance(gap);
        ticker.tick();
    }
    // Lets `interval` pass for the session timers only (no frame).
    void timerInterval(std::chrono::milliseconds interval) { timers->advance(interval); }

    // ---- pointer input (view coordinates) ----------------------------------

    void press(QPointF at) {
        pressTarget = targetAt(at);
        sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    void moveTo(QPointF at) { sendMouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF at) {
        sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        pressTarget = nullptr;
    }

    void tap(QPointF at) {
        press(at);
        release(at);
    }
    // A drag from `from` to `to` in `steps` moves of one frame each, the
    // event times moving with the manual clock.
    void drag(QPointF from, QPointF to, int steps = 8) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            timers->advance(kFrame);
            moveTo(from + (to - from) * (static_cast<double>(i) / steps));
        }
        release(to);
    }
    // A quick flick of 120 px in `direction` from `from`.
    void swipe(QPointF from, GameDirection direction) {
        QPointF by;
        switch (direction) {
            case GameDirection::up: by = {0, -120}; break;
            case GameDirection::down: by = {0, 120}; break;
            case GameDirection::left: by = {-120, 0}; break;
            case GameDirection::right: by = {120, 0}; break;
        }
        drag(from, from + by, 4);
    }

    // The same at world points of a BoardBox inside the view.
    QPointF screenOf(const BoardBox& box, QPointF world) const {
        return box.mapTo(host.data(), box.toScreen(world));
    }
    void tapWorld(const BoardBox& box, QPointF world) { tap(screenOf(box, world)); }
    void dragWorld(const BoardBox& box, QPointF from, QPointF to, int steps = 8) {
        drag(screenOf(box, from), screenOf(box, to), steps);
    }
    void swipeWorld(const BoardBox& box, QPointF from, GameDirection direction) {
        swipe(screenOf(box, from), direction);
    }

    // Two fingers pressed in one touch event, then lifted in another.
    void touchTwo(QPointF first, QPointF second) {
        QTest::touchEvent(host.data(), touchScreen()).press(0, first.toPoint(), host.data()).press(1, second.toPoint(), host.data());
        QTest::touchEvent(host.data(), touchScreen()).release(0, first.toPoint(), host.data()).release(1, second.toPoint(), host.data());
        QApplication::processEvents();
    }
    // One finger tapping.
    void touchTap(QPointF at) {
        QTest::touchEvent(host.data(), touchScreen()).press(0, at.toPoint(), host.data());
        QTest::touchEvent(host.data(), touchScreen()).release(0, at.toPoint(), host.data());
        QApplication::processEvents();
    }

    static QPointingDevice* touchScreen() {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

    // ---- keys ----------------------------------------------------------------

    // A key press (a repeat when `autoRepeat`) and, unless repeating, its release,
    // to the focused widget (the view when nothing has the focus).
    void key(Qt::Key key, bool autoRepeat = false) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : host.data();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
        if (!autoRepeat) {
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
        }
    }

    // ---- what the session saw ------------------------------------------------

    GameSessionStatus result() const { return session->status(); }
    const std::vector<std::string>& effects() const { return sounds->effects; }

    // ---- pictures ------------------------------------------------------------

    // Renders the view at its size on the theme's page background into
    // <build>/gallery/<folder>/<name> (the theme stays applied until the end
    // of the test).
    bool savePng(const QString& folder, const QString& name, const AppTheme& theme) {
        theme.applyTo(*qApp);
        QApplication::processEvents();
        QImage image(host->size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(theme.spec().pageBackground);
        QPainter painter(&image);
        host->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
        return image.save(QDir(galleryFolder(folder)).filePath(name));
    }

    // Renders <folder>_light and <folder>_dark, each at the desktop and the
    // phone size (named _<width>x<height>.png), into the gallery folder.
    void savePngsAtBothSizes(const QString& folder) {
        for (QSize size : {kDesktop, kPhone}) {
            resize(size);
            const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
            EXPECT_TRUE(savePng(folder, folder + QStringLiteral("_light") + suffix, AppTheme::light()));
            EXPECT_TRUE(savePng(folder, folder + QStringLiteral("_dark") + suffix, AppTheme::dark()));
        }
    }

    // ---- daily challenges ------------------------------------------------------

    // Runs `record` twice, each run opening its own view, and expects the
    // same non-empty record both times.
    template <class Record>
    void expectSameOnBothRuns(Record record) {
        const auto first = record();
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(record(), first);
    }

    FrameTicker ticker{[this] { return nowMs(); }};
    std::unique_ptr<GameSessionController> session;
    std::vector<qint64> scores;  // the session score at each change

private:
    QWidget* targetAt(QPointF at) const {
        QWidget* child = host->childAt(at.toPoint());
        return child != nullptr ? child : host.data();
    }

    void sendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* target = pressTarget ? pressTarget.data() : targetAt(at);
        const QPointF local = target->mapFrom(host.data(), at);
        QMouseEvent event(type, local, local, host->mapToGlobal(at), button, buttons, Qt::NoModifier);
        event.setTimestamp(static_cast<quint64>(nowMs()));
        QApplication::sendEvent(target, &event);
    }

    QPointer<QWidget> host;
    QPointer<QWidget> pressTarget;
    bool otherLanguage = false;
};

}  // namespace tolvaren::testing
