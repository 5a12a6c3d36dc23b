#pragma once

#include "games/ball_sort/logic/ball_sort_engine.h"
#include "games/common/kit/undo_pill.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace tolvaren {

class BallSortFaces;
class BallSortTube;
class GameSessionController;
class SessionLink;
class TubeRackBoard;

// The ball sort game: the tubes on a framed board above an Undo button.
// Tapping a tube that holds balls lifts its top ball into the slot above
// it; tapping another tube moves that one ball there, tapping it again puts
// the ball back. Every move reports the score and either ends the game (all
// sorted) or asks for an auto-save, as does every undo. Restores the saved
// game outside daily sessions (without reporting its score); a new
// restartNonce deals a fresh game. Nothing is animated.
class BallSortView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardWidth = 540;
    static constexpr int kButtonGap = 12;

    explicit BallSortView(GameSessionController* controller, QWidget* parent = nullptr);
    ~BallSortView() override;

    const BallSortEngine& engine() const { return *engine_; }
    std::optional<int> selectedTube() const { return selected_; }
    int tubeCount() const { return static_cast<int>(tubes_.size()); }
    // The widget that takes the taps of tube `index`.
    QWidget* tubeWidget(int index) const;
    UndoPill* undoButton() const { return undoButton_; }
    TubeRackBoard* board() const { return board_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tapTube(int index);
    void initFresh();
    void restoreSave();
    void undo();
    void select(std::optional<int> tube);
    void showEngine();
    void layoutColumn();
    void retranslate();

    SessionLink* link_;
    std::optional<BallSortEngine> engine_;
    std::optional<int> selected_;
    std::unique_ptr<BallSortFaces> faces_;
    TubeRackBoard* board_ = nullptr;
    std::vector<BallSortTube*> tubes_;
    UndoPill* undoButton_ = nullptr;
};

}  // namespace tolvaren
