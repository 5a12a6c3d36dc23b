#pragma once

#include "games/common/kit/undo_pill.h"
#include "games/water_sort/logic/water_sort_engine.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace tolvaren {

class CartoonSurface;
class GameSessionController;
class SessionLink;
class TubeRackBoard;
class WaterSortFaces;
class WaterSortTube;

// The water sort game: the move counter, the tubes on a framed board and
// an Undo button, in one centred column. Tapping a tube that holds liquid
// picks it up (lifted); tapping another pours into it, tapping it again puts
// it down. Every pour reports the score and either ends the game (all
// sorted) or asks for an auto-save, as does every undo. Restores the saved
// game outside daily sessions; a new restartNonce deals a fresh game.
class WaterSortView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardWidth = 540;
    static constexpr int kCounterGap = 10;
    static constexpr int kButtonGap = 12;

    explicit WaterSortView(GameSessionController* controller, QWidget* parent = nullptr);
    ~WaterSortView() override;

    const WaterSortEngine& engine() const { return *engine_; }
    std::optional<int> selectedTube() const { return selected_; }
    int tubeCount() const { return static_cast<int>(tubes_.size()); }
    // The widget that takes the taps of tube `index`.
    QWidget* tubeWidget(int index) const;
    UndoPill* undoButton() const { return undoButton_; }
    QLabel* movesLabel() const { return movesLabel_; }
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
    // Shows the engine's tubes, moves and undo state; animated after a pour or undo.
    void showEngine(bool animate);
    void layoutColumn();
    void retranslate();
    void updateMovesText();
    void updateCounterColor();

    SessionLink* link_;
    std::optional<WaterSortEngine> engine_;
    std::optional<int> selected_;
    std::unique_ptr<WaterSortFaces> faces_;
    CartoonSurface* counter_ = nullptr;
    QLabel* movesLabel_ = nullptr;
    TubeRackBoard* board_ = nullptr;
    std::vector<WaterSortTube*> tubes_;
    UndoPill* undoButton_ = nullptr;
};

}  // namespace tolvaren
