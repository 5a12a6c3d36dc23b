#pragma once

#include "games/common/rules/climbing_turns.h"
#include "games/common/rules/ddz_card.h"

#include <QWidget>

#include <optional>
#include <set>
#include <vector>

class QVBoxLayout;
class QLabel;

namespace tolvaren {

class CardRuleHintBanner;
class CardTable3D;
class CartoonPillButton;
class CartoonPlayerAvatar;
class FrameTicker;
class OverlappingCardHand;
class PlayedCards3DStack;

// The table of a shedding game without a human seat (run fast, big two): on
// the felt, a row of computer seats along the top, in the middle the last
// play (or a pill when the table is clear) with the feedback banner under
// it, then the Pass / Hint / Play pills and the human's fanned hand. It only
// draws and forwards taps; the game view fills it from its engine.
class SheddingTable : public QWidget {
    Q_OBJECT

public:
    // How the seats share the top row: two seats at either end, or all of
    // them centred. Both wrap onto more lines when the row is too narrow.
    enum class SeatRow { atTheEnds, centred };
    static constexpr quint32 kPlayGreen = 0xFF22C55E;
    static constexpr quint32 kPlayOrange = 0xFFF97316;

    SheddingTable(int seats, SeatRow row, quint32 feltColor, quint32 feltEdgeColor, QWidget* parent = nullptr,
                  FrameTicker* ticker = nullptr);

    // Seat `index` of the top row, from the left.
    CartoonPlayerAvatar* seat(int index) const;
    int seatCount() const { return static_cast<int>(seats_.size()); }
    QLabel* tablePill() const { return tablePill_; }
    PlayedCards3DStack* playedStack() const { return stack_; }
    CardRuleHintBanner* banner() const { return banner_; }
    CartoonPillButton* passButton() const { return passButton_; }
    CartoonPillButton* hintButton() const { return hintButton_; }
    CartoonPillButton* playButton() const { return playButton_; }
    OverlappingCardHand* hand() const { return hand_; }
    CardTable3D* table() const { return table_; }

    // The pill with its text when `play` is empty, else the play (no badge).
    void showPlay(const std::vector<DdzCard>& play, const QString& clearTableText, bool chineseLabels);
    void showFeedback(const std::optional<QString>& feedback, bool isError);
    void setPlayLooksLegal(bool legal);
    // Whether Play shows green.
    bool playLooksLegal() const { return playLegal_; }

    // "10♠ J♥", each card's rank label and suit symbol.
    static QString cardsText(const std::vector<DdzCard>& cards);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSeats();

    SeatRow row_;
    std::vector<CartoonPlayerAvatar*> seats_;
    QVBoxLayout* seatLines_ = nullptr;
    int seatsPerLine_ = -1;
    bool playLegal_ = false;
    CardTable3D* table_ = nullptr;
    QLabel* tablePill_ = nullptr;
    PlayedCards3DStack* stack_ = nullptr;
    CardRuleHintBanner* banner_ = nullptr;
    CartoonPillButton* passButton_ = nullptr;
    CartoonPillButton* hintButton_ = nullptr;
    CartoonPillButton* playButton_ = nullptr;
    OverlappingCardHand* hand_ = nullptr;
};

}  // namespace tolvaren
