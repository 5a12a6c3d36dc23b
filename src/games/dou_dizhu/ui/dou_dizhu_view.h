#pragma once

#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/kit/shedding_hand_state.h"
#include "games/dou_dizhu/logic/dou_dizhu_engine.h"

#include <QWidget>

#include <optional>
#include <set>

class QGridLayout;
class QLabel;

namespace tolvaren {

class BottomCardsPanel;
class CardRuleHintBanner;
class CardTable3D;
class CartoonPillButton;
class CartoonPlayerAvatar;
class FrameTicker;
class GameSessionController;
class SessionLink;
class OverlappingCardHand;
class PlayedCards3DStack;

// Dou dizhu on a green felt table: the two computer seats and (after the
// bidding) the bottom cards along the top, the bidding buttons or the last
// play with its badge and the feedback banner in the middle, Pass / Hint /
// Play, the human's seat and the fanned hand at the bottom. The computers
// act inside each engine call, so after every tap it is the human's turn
// again or the game is over. Feedback clears itself after 4 s.
class DouDizhuView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFeedbackMs = 4000;
    static constexpr double kBottomCardWidth = 34;
    static constexpr double kBottomCardHeight = 48;

    explicit DouDizhuView(GameSessionController* controller, QWidget* parent = nullptr,
                          FrameTicker* ticker = nullptr);
    ~DouDizhuView() override;

    const DouDizhuEngine& engine() const { return engine_; }
    const std::set<int>& selectedIds() const { return human_.selectedIds(); }
    const std::set<int>& hintIds() const { return human_.hintIds(); }
    const std::optional<QString>& feedback() const { return human_.feedback(); }
    bool feedbackIsError() const { return human_.feedbackIsError(); }

    // The actions of the buttons.
    void callLandlord(bool humanCalls);
    void attemptPlay();
    void showHint();
    void pass();
    // The selection, as the hand reports it.
    void setSelection(const std::set<int>& ids);

    // The badge of a play on the table; empty for types without one.
    static QString comboBanner(const DdzCombo& combo);
    // "3♠ 3♥ SJ", with the Chinese joker names in Chinese.
    static QString formatCards(const std::vector<DdzCard>& cards);
    // Whether Play shows green: the human is to act and the selection beats the table.
    bool playLooksLegal() const;

    CartoonPillButton* callButton() const { return callButton_; }
    CartoonPillButton* noCallButton() const { return noCallButton_; }
    CartoonPillButton* passButton() const { return passButton_; }
    CartoonPillButton* hintButton() const { return hintButton_; }
    CartoonPillButton* playButton() const { return playButton_; }
    OverlappingCardHand* hand() const { return hand_; }
    PlayedCards3DStack* playedStack() const { return stack_; }
    CardRuleHintBanner* banner() const { return banner_; }
    QLabel* tablePill() const { return tablePill_; }
    QLabel* biddingTitle() const { return biddingTitle_; }
    BottomCardsPanel* bottomPanel() const { return bottom_; }
    // Seat 0 (the human), 1 and 2.
    CartoonPlayerAvatar* avatar(int seat) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void refreshTexts();
    void placeTopBand();
    bool syncEnd();
    bool chinese() const;

    SessionLink* link_;
    FrameTicker* ticker_;
    DouDizhuEngine engine_;
    SheddingHandState human_;

    CardTable3D* table_ = nullptr;
    QGridLayout* topBand_ = nullptr;
    int topWrap_ = -1;
    CartoonPlayerAvatar* seats_[3] = {nullptr, nullptr, nullptr};
    BottomCardsPanel* bottom_ = nullptr;
    QWidget* biddingBox_ = nullptr;
    QLabel* biddingTitle_ = nullptr;
    CartoonPillButton* callButton_ = nullptr;
    CartoonPillButton* noCallButton_ = nullptr;
    QLabel* tablePill_ = nullptr;
    PlayedCards3DStack* stack_ = nullptr;
    CardRuleHintBanner* banner_ = nullptr;
    QWidget* buttonRow_ = nullptr;
    CartoonPillButton* passButton_ = nullptr;
    CartoonPillButton* hintButton_ = nullptr;
    CartoonPillButton* playButton_ = nullptr;
    OverlappingCardHand* hand_ = nullptr;
};

// The three bottom cards as small faces on a translucent dark panel.
class BottomCardsPanel : public QWidget {
    Q_OBJECT

public:
    explicit BottomCardsPanel(QWidget* parent = nullptr);
    void setCards(std::vector<DdzCard> cards, bool chineseLabels);
    const std::vector<DdzCard>& cards() const { return cards_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DdzCard> cards_;
    bool chineseLabels_ = false;
    CartoonPlayingCard3D::FaceCache faces_;
};

}  // namespace tolvaren
