#pragma once

#include "features/achievements/achievements_model.h"
#include "shared/rendering/paint_cache.h"

#include <QWidget>

namespace tolvaren {

// One achievement on the awards page: a medallion (trophy on yellow when
// unlocked, lock on grey otherwise), title, description, a thick progress bar
// (green when unlocked, orange otherwise) and the badge at the end. An
// unlocked card is tinted pale yellow in the light theme. Texts are painted
// as plain text, the title and the description on as many lines as they
// need: the card grows for them.
class AchievementCard : public QWidget {
    Q_OBJECT

public:
    explicit AchievementCard(AchievementsModel::AwardRow row, QWidget* parent = nullptr);

    void setRow(AchievementsModel::AwardRow row);
    const AchievementsModel::AwardRow& row() const { return m_row; }

    // As tall as its title and description need at a width, at least kHeight.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The title and the description as painted, their lines joined by a
    // space.
    QString shownTitle() const;
    QString shownDescription() const;

    static constexpr int kHeight = 112;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the card's parts go at its current size, and the lines of the
    // title and the description as painted.
    struct Layout {
        QRectF box;
        QRectF medal;
        QRectF badge;
        QRectF text;  // the column of the title, the description and the bar
        QRectF track;
        double titleLine = 0;
        double descriptionLine = 0;
        QStringList title;
        QStringList description;
    };
    Layout layout() const { return layoutAt(width(), height()); }
    Layout layoutAt(double width, double height) const;

    // The card is drawn once into a pixmap and repainted from it.
    void paintCard(QPainter& painter);
    PaintCache m_cache;

    AchievementsModel::AwardRow m_row;
};

}  // namespace tolvaren
