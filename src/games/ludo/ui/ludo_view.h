#pragma once

#include "games/ludo/logic/ludo_engine.h"

#include <QWidget>

#include <array>
#include <optional>

class QGraphicsOpacityEffect;

namespace tolvaren {

class CartoonBlock3D;
class CartoonBoard3D;
class CartoonPillButton;
class FrameTicker;
class GameSessionController;
class SessionLink;
class EmojiLine;
class LudoLane;
class LudoTokenRow;

// Ludo against the computer, drawn as two lanes of progress bars: the die
// showing the player's last roll and the roll button above the player's red
// lane and the computer's blue lane, four token rows each; the lanes stand
// side by side where the view is wide enough, else one above the other. A
// roll with no move passes the turn; while a roll waits the player's movable
// rows glow yellow and a tap moves that token (reporting the engine's score).
// The computer's turns follow at once, until the turn comes back or the game
// ends with the engine's outcome and score. A new restartNonce starts a
// fresh game.
class LudoView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxLaneWidth = 460;

    explicit LudoView(GameSessionController* controller, QWidget* parent = nullptr,
                      FrameTicker* ticker = nullptr);
    ~LudoView() override;

    const LudoEngine& engine() const { return *engine_; }
    int lastRoll() const { return lastRoll_; }
    QString dieText() const;
    // The die's face and a lane's title (player 0 or 1), as drawn.
    QWidget* dieFace() const;
    QWidget* laneTitle(int player) const;
    CartoonPillButton* rollButton() const { return rollButton_; }
    // The row of a token (player 0 or 1, token 0 to 3).
    QWidget* tokenRow(int player, int token) const;
    QString rowText(int player, int token) const;
    bool rowMovable(int player, int token) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintTitles();
    void initFresh();
    void roll();
    void tapToken(int token);
    void runAiIfNeeded();
    bool checkEnd();
    void refresh();
    void retranslate();
    LudoLane* buildLane(int player);

    SessionLink* link_;
    FrameTicker* ticker_;
    std::optional<LudoEngine> engine_;
    int lastRoll_ = 1;
    CartoonBlock3D* die_ = nullptr;
    EmojiLine* dieLabel_ = nullptr;
    CartoonPillButton* rollButton_ = nullptr;
    QGraphicsOpacityEffect* rollDim_ = nullptr;
    EmojiLine* playerTitle_ = nullptr;
    std::array<EmojiLine*, LudoEngine::kPlayers> titles_{};
    std::array<std::array<LudoTokenRow*, LudoEngine::kTokens>, LudoEngine::kPlayers> rows_{};
};

}  // namespace tolvaren
