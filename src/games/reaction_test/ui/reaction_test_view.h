#pragma once

#include "games/common/kit/cached_board.h"
#include "games/common/session/game_timer.h"
#include "games/reaction_test/logic/reaction_test_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class GameSessionController;
class SessionLink;
class GestureArea;
class ReactionPanel;
class StatPill;

// The reaction test: the rounds pill above the framed panel, whose raised
// block takes the colour, icon and text of the phase. A press on the panel
// (at touch-down) or Space (key-down) taps while the session plays: the
// first tap arms a red wait, a one-shot timer turns it green, and the next
// tap is measured on a stopwatch started with the view. A tap on red is too
// early (error sound, the green never comes). Each measured time reports the
// score; the fifth finishes the game as won. A new restartNonce starts afresh.
class ReactionTestView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kInset = 16;
    static constexpr int kGap = 12;

    explicit ReactionTestView(GameSessionController* controller, QWidget* parent = nullptr);
    ~ReactionTestView() override;

    const ReactionTestEngine& engine() const { return *engine_; }
    StatPill* roundsPill() const { return pill_; }
    ReactionPanel* panel() const { return panel_; }
    bool greenPending() const { return green_->isActive(); }
    std::chrono::milliseconds pendingWait() const { return green_->interval(); }
    // The panel's text for the current phase.
    QString panelText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void tap();
    void showEngine();
    void layoutColumn();

    SessionLink* link_;
    std::optional<ReactionTestEngine> engine_;
    GameStopwatch stopwatch_;
    GameTimer* green_ = nullptr;
    StatPill* pill_ = nullptr;
    ReactionPanel* panel_ = nullptr;
    GestureArea* gestures_ = nullptr;
};

// The framed panel with its one raised block; draws the view's phase and takes no input.
class ReactionPanel : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kBlockRadius = 20;
    static constexpr double kBlockDepth = 6;
    static constexpr double kIconSize = 56;
    static constexpr double kTextSize = 36;
    static constexpr double kPadding = 14;

    struct Face {
        quint32 color = 0;
        QString icon;
        QString text;
        bool darkInk = false;
    };

    explicit ReactionPanel(QWidget* parent = nullptr);

    void setFace(Face face);
    const Face& face() const { return face_; }

protected:
    void paintBackground(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Face face_;
};

}  // namespace tolvaren
