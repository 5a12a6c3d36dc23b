#pragma once

// Reads the rows of a tube rack back from the tubes' places, for the tests
// of the shared rack and of the views that use it. Header-only, so that each
// game's test folder can include it.

#include "core/registry/game_difficulty.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace tolvaren::testing {

// The number of tubes in each row, from the top: tubes sharing a top share a row.
inline std::vector<int> tubeRowLengths(const std::vector<QRect>& places) {
    std::map<int, int> rows;
    for (const QRect& place : places) {
        ++rows[place.top()];
    }
    std::vector<int> lengths;
    for (const auto& [top, count] : rows) {
        lengths.push_back(count);
    }
    return lengths;
}

inline std::vector<int> tubeRowLengths(const std::vector<QWidget*>& tubes) {
    std::vector<QRect> places;
    for (const QWidget* tube : tubes) {
        places.push_back(tube->geometry());
    }
    return tubeRowLengths(places);
}

// Rows are balanced when no two differ by more than one tube.
inline bool tubeRowsBalanced(const std::vector<int>& rows) {
    if (rows.empty()) {
        return true;
    }
    const auto [shortest, longest] = std::minmax_element(rows.begin(), rows.end());
    return *longest - *shortest <= 1;
}

// The tube widgets of a sorting view, in index order.
template <typename View>
std::vector<QWidget*> tubeWidgets(const View& view) {
    std::vector<QWidget*> tubes;
    for (int i = 0; i < view.tubeCount(); ++i) {
        tubes.push_back(view.tubeWidget(i));
    }
    return tubes;
}

// For every deal the sorting games make (one number of tubes per
// difficulty) in a desktop and a phone window: starts a session with
// `start()`, sets the difficulty, shows a view on it with
// `show(session, window)` and runs `check(view, difficulty, window)`.
template <typename Start, typename Show, typename Check>
void forEveryDealAndWindow(Start start, Show show, Check check) {
    for (const GameDifficulty difficulty :
         {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
        for (const QSize window : {QSize(1280, 800), QSize(390, 844)}) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << static_cast<int>(difficulty) << " at "
                                              << window.width() << " x " << window.height());
            auto session = start();
            session->setDifficulty(difficulty);
            auto view = show(*session, window);
            QApplication::processEvents();
            check(*view, difficulty, window);
        }
    }
}

}  // namespace tolvaren::testing
