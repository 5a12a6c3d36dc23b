#pragma once

#include "games/mahjong_solitaire/logic/mahjong_solitaire_engine.h"

#include <QWidget>

#include <optional>
#include <set>

namespace tolvaren {

class GameSessionController;
class SessionLink;
class GestureArea;
class MahjongSolitaireBoard;
class TonalButton;

// Mahjong solitaire: the framed stack of tiles, centred in the room above a
// centred row of the Hint and Shuffle buttons. Tapping two free tiles of
// one symbol removes them; a blocked tile answers with the error sound.
// The hint marks the first free pair; a reshuffle deals the remaining
// symbols anew and always leaves a free pair while two tiles remain (tiles
// stacked with a single free one come down to the bottom layer). The last
// pair finishes the game as won. A new restartNonce deals a fresh stack.
class MahjongSolitaireView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 16;
    static constexpr int kGap = 12;
    static constexpr int kButtonSpacing = 12;
    static constexpr int kMaxBoardWidth = 520;
    static constexpr int kMaxBoardHeight = 400;

    explicit MahjongSolitaireView(GameSessionController* controller, QWidget* parent = nullptr);
    ~MahjongSolitaireView() override;

    const MahjongSolitaireEngine& engine() const { return *engine_; }
    MahjongSolitaireBoard* board() const { return board_; }
    TonalButton* hintButton() const { return hintButton_; }
    TonalButton* shuffleButton() const { return shuffleButton_; }
    std::optional<int> selectedId() const { return selectedId_; }
    const std::set<int>& hintIds() const { return hintIds_; }
    // The box of tile `id` in view coordinates.
    QRectF tileRect(int id) const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void onTapTile(int id);
    void showHint();
    void reshuffle();
    void showEngine();
    void retranslate();
    void layoutColumn();

    SessionLink* link_;
    std::optional<MahjongSolitaireEngine> engine_;
    std::optional<int> selectedId_;
    std::set<int> hintIds_;
    MahjongSolitaireBoard* board_ = nullptr;
    GestureArea* input_ = nullptr;
    TonalButton* hintButton_ = nullptr;
    TonalButton* shuffleButton_ = nullptr;
};

}  // namespace tolvaren
