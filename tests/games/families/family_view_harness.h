#pragma once

// The harness of the family view tests that play a game like a person: the
// scores the session went through, how it ended and the match it recorded,
// a chip's text and the centre of a widget on the stage.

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
    FamilyViewHarness() = default;
    // A harness whose tests play the game `gameId` (see expectMatch).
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

    // The one match recorded for `gameId`, with its outcome and score.
    void expectMatchOf(const QString& gameId, const char* outcome, int score) {
        ASSERT_TRUE(waitUntil([&] { return !matches(gameId.toStdString()).empty(); }));
        const auto rows = matches(gameId.toStdString());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().result, outcome);
        EXPECT_EQ(rows.front().score, score);
    }

    // The one match recorded for the harness's game.
    void expectMatch(const char* outcome, int score) { expectMatchOf(gameId_, outcome, score); }

    // The session of `gameId` ended with `score` and `won`, and recorded one match.
    void expectEnd(const QString& gameId, int score, bool won) {
        EXPECT_EQ(result(), won ? GameSessionStatus::won : GameSessionStatus::lost);
        ASSERT_FALSE(scores.empty());
        EXPECT_EQ(scores.back(), score);
        expectMatchOf(gameId, won ? "won" : "lost", score);
    }

    static QString chipText(QWidget* chip) { return family_chips::chipLabel(chip)->text(); }
    QPointF centreOf(QWidget* widget) const { return widget->mapTo(view(), QRectF(widget->rect()).center()); }

private:
    QString gameId_;
};

}  // namespace tolvaren::testing
