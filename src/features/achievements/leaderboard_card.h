#pragma once

#include "features/achievements/achievements_model.h"
#include "shared/rendering/paint_cache.h"

#include <QWidget>

namespace tolvaren {

// One leaderboard entry: the rank mark in a round badge (yellow for the first
// three), the game's name with its play and win counts under it, and the best
// score at the end in orange. Texts are painted as plain text.
class LeaderboardCard : public QWidget {
    Q_OBJECT

public:
    explicit LeaderboardCard(AchievementsModel::LeaderboardRow row, QWidget* parent = nullptr);

    const AchievementsModel::LeaderboardRow& row() const { return m_row; }

    QSize sizeHint() const override;

    static constexpr int kHeight = 78;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The card is drawn once into a pixmap and repainted from it.
    void paintCard(QPainter& painter);
    PaintCache m_cache;

    AchievementsModel::LeaderboardRow m_row;
};

}  // namespace tolvaren
