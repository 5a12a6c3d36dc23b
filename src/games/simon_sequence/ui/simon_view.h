#pragma once

#include "games/simon_sequence/logic/simon_sequence_engine.h"
#include "shared/widgets/tap_tracker.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QLabel;

namespace tolvaren {

class AnimatedValue;
class CartoonBoard3D;
class CartoonSurface;
class FrameTicker;
class GameSessionController;
class SessionLink;
class GameTimer;
class SimonPads;

// Simon: the "🧠 Round: length/target" pill above a framed board of four
// pads, in a column at most 380 wide, centred. The view shows the sequence
// on creation and after every grown round (350 ms, then 420 ms lit and
// 180 ms dark per pad, on the session's timers); the pads take no taps
// while it plays. The sequence is shown only while the session plays: a
// playback due while it does not (a first visit's quick guide, a pause)
// waits for it, and one that the session leaves mid-way starts over once it
// plays again. A tap lights its pad for 180 ms and goes to the engine at
// any session status (the engine ignores taps after the end); the view
// plays no sound of its own. Seeded by the session's effectiveSeed and
// level: a restart while playing at score 0 after a scoring tap starts a new
// sequence in place and shows it. Its playback moves on by itself, so it
// marks the session as real-time.
class SimonView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 380;
    static constexpr int kBoardGap = 14;
    static constexpr int kLeadIn = 350;
    static constexpr int kLitTime = 420;
    static constexpr int kDarkTime = 180;
    static constexpr int kTapLitTime = 180;

    explicit SimonView(GameSessionController* controller, QWidget* parent = nullptr,
                       FrameTicker* ticker = nullptr);

    const SimonSequenceEngine& engine() const { return engine_; }
    bool playingBack() const { return playingBack_; }
    // A playback waits for the session to play.
    bool waitingToPlay() const { return waitingToPlay_; }
    std::optional<int> litPad() const { return litPad_; }
    QLabel* roundLabel() const { return roundLabel_; }
    SimonPads* pads() const { return pads_; }
    // The centre of a pad in view coordinates.
    QPoint padCentre(int pad) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void handleTap(int pad);
    bool sessionPlays() const;
    void onSession();
    void playSequence();
    void showStep(std::vector<int> sequence, std::size_t index);
    void setLitPad(std::optional<int> pad);
    void refreshTexts();
    void layoutColumn();
    std::optional<int> padAt(QPointF viewPoint) const;

    SessionLink* link_;
    SimonSequenceEngine engine_;
    std::optional<int> litPad_;
    bool playingBack_ = false;
    bool waitingToPlay_ = false;
    CartoonSurface* pill_ = nullptr;
    QLabel* roundLabel_ = nullptr;
    CartoonBoard3D* board_ = nullptr;
    SimonPads* pads_ = nullptr;
    GameTimer* playback_ = nullptr;
    GameTimer* unlight_ = nullptr;
    TapTracker tap_;
    std::optional<int> pressedPad_;
};

// The four pads in two columns, the lit one bright; it takes no input. The
// white circle in a pad's centre grows and brightens when the pad lights and
// shrinks and fades when it goes dark, over 120 ms on the frame ticker.
class SimonPads : public QWidget {
    Q_OBJECT

public:
    static constexpr double kGap = 14;
    static constexpr double kSpaceBelow = 4;
    static constexpr int kCentreMs = 120;

    // The centre circle as drawn: its diameter and opacity.
    struct Centre {
        double diameter;
        double opacity;
    };
    static constexpr Centre kLitCentre{34, 0.65};
    static constexpr Centre kDarkCentre{22, 0.22};

    explicit SimonPads(QWidget* parent, FrameTicker* ticker = nullptr);

    void setLitPad(std::optional<int> pad);
    std::optional<int> litPad() const { return lit_; }
    Centre centre(int pad) const;

    QRectF padRect(int pad) const;
    std::optional<int> padAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> lit_;
    // How lit each pad's centre is: 0 dark, 1 lit.
    std::array<AnimatedValue*, SimonSequenceEngine::kPads> glow_{};
};

}  // namespace tolvaren
