#pragma once

#include "games/common/kit/gesture_area.h"
#include "games/families/family_view_base.h"
#include "games/families/party/party_duel_engine.h"

class QLabel;

namespace tolvaren {

class CartoonBoard3D;
class CartoonPillButton;

// One player's pad of the split duel: a raised block of the player's colour
// holding the icon, the score text and the key badge, turned upside down for
// the player across the table. Every press on it (each finger on its own)
// is a tap of that player.
class PartyDuelPad : public GestureArea {
    Q_OBJECT

public:
    PartyDuelPad(const QColor& color, const QString& icon, const QString& keyLabel, bool upsideDown,
                 QWidget* parent = nullptr);

    void setScoreText(const QString& text);
    const QString& scoreText() const { return scoreText_; }
    const QString& keyLabel() const { return keyLabel_; }
    bool isUpsideDown() const { return upsideDown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    QString icon_;
    QString keyLabel_;
    bool upsideDown_;
    QString scoreText_;
};

// The party duel view. The split duel shows player 2's pad at the top (turned
// for the player opposite) and player 1's at the bottom; a tap on a pad or
// the key A (player 1) or L (player 2) counts for that player, and after
// every tap the running score (both players' taps × 10) and, once decided,
// the end (player 1's taps × 20, won or lost) go to the session. The party
// wheel shows the icon, the prompt card and the spin button; each spin
// scores 50 and the wheel never ends. In a Chinese interface the card shows
// the fixed Chinese prompts in turn (a spin still draws from the record).
class PartyDuelView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr int kRunningPoints = 10;
    static constexpr int kFinalPoints = 20;

    PartyDuelView(GameSessionController* controller, PartyDuelConfig config, QWidget* parent = nullptr);

    const PartyDuelConfig& config() const { return engine_.config(); }
    const PartyDuelEngine& engine() const { return engine_; }
    PartyDuelPad* player1Pad() const { return p1Pad_; }
    PartyDuelPad* player2Pad() const { return p2Pad_; }
    QLabel* promptLabel() const { return prompt_; }
    CartoonPillButton* spinButton() const { return spinButton_; }
    // The text the prompt card shows now.
    QString cardText() const;

    void tapPlayer1();
    void tapPlayer2();
    void spin();

protected:
    void refreshTexts() override;
    void rebuild() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildDuel();
    // A tap of player 1 or 2; its score label rises at `at` (view coordinates).
    void tapPlayer(int player, QPointF at);
    void buildWheel();
    void checkDuelEnd();

    PartyDuelEngine engine_;
    PartyDuelPad* p1Pad_ = nullptr;
    PartyDuelPad* p2Pad_ = nullptr;
    QLabel* prompt_ = nullptr;
    CartoonPillButton* spinButton_ = nullptr;
};

}  // namespace tolvaren
