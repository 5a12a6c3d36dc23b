#pragma once

// The harness of the family view tests that play one game id like a person:
// the scores the session went through, the match it recorded, a chip's text
// and the centre of a widget on the stage.

#include "games/common/game_view_harness.h"
#include "games/families/family_hud.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <utility>
#include <vector>

namespace tolvaren::testing {

class FamilyViewHarness : public GameViewHarness {
protected:
    explicit FamilyViewHarness(QString gameId) : gameId_(std::move(gameId)) {}

    // The scores the session went through, repeats folded.
    std::vector<qint64> distinctScores() const {
        std::vector<qint64> distinct;
        for (qint64 score : scores) {
            if (distinct.empty() || distinct.back() != score) {
                distinct.push_back(score);
            }
        }
        return distinct;
    }

    // The game's one recorded match, with its outcome and score.
    void expectMatch(const char* outcome, int score) {
        ASSERT_TRUE(waitUntil([&] { return !matches(gameId_.toStdString()).empty(); }));
        const auto rows = matches(gameId_.toStdString());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().result, outcome);
        EXPECT_EQ(rows.front().score, score);
    }

    static QString chipText(QWidget* chip) { return family_chips::chipLabel(chip)->text(); }
    QPointF centreOf(QWidget* widget) const { return widget->mapTo(view(), QRectF(widget->rect()).center()); }

private:
    QString gameId_;
};

}  // namespace tolvaren::testing
