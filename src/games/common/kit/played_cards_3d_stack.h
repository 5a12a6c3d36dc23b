#pragma once

#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/rules/ddz_card.h"

#include <QTransform>
#include <QWidget>

#include <vector>

namespace tolvaren {

// The cards of the last play as a row of compact faces, 24 px apart and
// tilted back in perspective, under an optional badge (the combination's
// name). It only draws.
class PlayedCards3DStack : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCardWidth = 46;
    static constexpr double kCardHeight = 66;
    static constexpr double kStep = 24;
    static constexpr double kBadgeGap = 6;
    static constexpr double kPerspective = 0.0014;
    static constexpr double kTilt = -0.14;

    explicit PlayedCards3DStack(QWidget* parent = nullptr);

    void setPlay(std::vector<DdzCard> cards, bool chineseLabels, const QString& label = QString());

    const std::vector<DdzCard>& cards() const { return cards_; }
    const QString& label() const { return label_; }
    // max(46, 46 + 24 (n − 1)) by 66.
    static QSizeF rowSize(int count);
    // The perspective of the row about its centre.
    static QTransform rowTransform(QPointF centre);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF badgeSize() const;

    std::vector<DdzCard> cards_;
    bool chineseLabels_ = false;
    QString label_;
    CartoonPlayingCard3D::FaceCache faces_;
};

}  // namespace tolvaren
