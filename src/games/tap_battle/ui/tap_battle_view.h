#pragma once

#include "games/common/kit/cached_board.h"
#include "games/tap_battle/logic/tap_battle_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class CartoonPillButton;
class FrameClock;
class FrameTicker;
class GameSessionController;
class SessionLink;
class GestureArea;
class StatPill;
class TapBattleArena;

// Tap battle: the two mode buttons and the pulls pill above the arena, the
// opponent's red area over the yellow marker over player 1's blue area, each
// area as tall as its side's share of the rope. While the session plays,
// player 1 pulls with a press in the blue area, L or Space; player 2 with a
// press in the red area or A (two players only); keys act on key-down, and
// each touch point pulls once for its area. The computer pulls on the frame
// clock. Either mode button starts a fresh tug in its mode and leaves the
// session's game alone, keeping the mode on the session; a new view starts
// in the session's mode (against the computer until one is chosen), and a
// new restartNonce starts a fresh tug in the same mode.
class TapBattleView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kInset = 14;
    static constexpr int kGap = 12;
    static constexpr int kRowGap = 10;

    explicit TapBattleView(GameSessionController* controller, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);
    ~TapBattleView() override;

    const TapBattleEngine& engine() const { return *engine_; }
    bool vsAiMode() const { return vsAiMode_; }
    CartoonPillButton* vsAiButton() const { return vsAiButton_; }
    CartoonPillButton* twoPlayerButton() const { return twoPlayerButton_; }
    StatPill* pullsPill() const { return pill_; }
    TapBattleArena* arena() const { return arena_; }
    GestureArea* opponentArea() const { return opponentArea_; }
    GestureArea* playerArea() const { return playerArea_; }
    const FrameClock* clock() const { return clock_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void chooseMode(bool vsAi);
    void pullPlayer1();
    void pullPlayer2();
    void step(double dt);
    void endCheck();
    void showEngine();
    void refreshTexts();
    void layoutColumn();
    void placeAreas();
    bool playing() const;

    SessionLink* link_;
    std::optional<TapBattleEngine> engine_;
    bool vsAiMode_ = true;
    CartoonPillButton* vsAiButton_ = nullptr;
    CartoonPillButton* twoPlayerButton_ = nullptr;
    StatPill* pill_ = nullptr;
    TapBattleArena* arena_ = nullptr;
    GestureArea* opponentArea_ = nullptr;
    GestureArea* playerArea_ = nullptr;
    FrameClock* clock_ = nullptr;
};

// The arena: the framed board with the two areas and the marker, drawn from
// the engine; it takes no input.
class TapBattleArena : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kBarHeight = 6;
    static constexpr double kBarEdge = 1.5;
    static constexpr double kRadius = 14;
    static constexpr double kLabelText = 24;

    explicit TapBattleArena(QWidget* parent = nullptr);

    // The flex weights of the two areas: never 0 or 1000.
    static int opponentWeight(double rope);
    static int playerWeight(double rope);

    void setEngine(const TapBattleEngine* engine);
    // The opponent's (red) and player 1's (blue) areas, in the arena's coordinates.
    QRectF opponentRect() const;
    QRectF playerRect() const;
    QString opponentLabel() const;
    QString playerLabel() const;

protected:
    void paintBackground(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF surface() const;
    void paintLabel(QPainter& painter, const QRectF& area, const QString& text, quint32 color);

    const TapBattleEngine* engine_ = nullptr;
};

}  // namespace tolvaren
