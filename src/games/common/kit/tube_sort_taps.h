#pragma once

#include "games/common/kit/tube_rack_board.h"
#include "games/common/rules/saved_game_reader.h"
#include "games/common/rules/tube_sort_rules.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QObject;

namespace tolvaren {

class GameSessionController;

// A tap on tube `index` of a sorting view (water sort, ball sort), taken
// only while the session plays: with no tube picked, a tube that holds
// something is picked (tap sound); the picked tube again is put down;
// another tube takes `tryMove(picked, index)`, and when that refuses it is
// picked instead if it holds something (error sound). `select` applies each
// change of the pick. True when the move went (merge sound); the view then
// drops the pick itself.
bool tubeSortTap(GameSessionController* controller, const SortTubes& tubes, std::optional<int> picked, int index,
                 const std::function<bool(int, int)>& tryMove,
                 const std::function<void(std::optional<int>)>& select);

// Builds a sorting view's tube widgets anew when their count is not
// `count`: the old ones go, `make(index, rack)` builds each new one in the
// board's rack. True when it rebuilt them.
template <typename Tube, typename Make>
bool syncTubeWidgets(TubeRackBoard* board, std::vector<Tube*>& tubes, std::size_t count, Make make) {
    if (count == tubes.size()) {
        return false;
    }
    for (Tube* tube : tubes) {
        tube->hide();
        tube->deleteLater();
    }
    tubes.clear();
    std::vector<QWidget*> widgets;
    for (std::size_t i = 0; i < count; ++i) {
        Tube* tube = make(static_cast<int>(i), board->rack());
        tube->show();
        tubes.push_back(tube);
        widgets.push_back(tube);
    }
    board->setTubes(std::move(widgets));
    return true;
}

// Tube widget `index`, none out of range.
template <typename Tube>
QWidget* tubeWidgetAt(const std::vector<Tube*>& tubes, int index) {
    if (index < 0 || index >= static_cast<int>(tubes.size())) {
        return nullptr;
    }
    return tubes[static_cast<std::size_t>(index)];
}

}  // namespace tolvaren
