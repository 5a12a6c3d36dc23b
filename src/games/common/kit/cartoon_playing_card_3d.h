#pragma once

#include "games/common/rules/ddz_card.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <utility>

class QPainter;

namespace tolvaren {

// One card face of the card games: rank and suit in the top-left corner, a
// large suit (or joker sign) in the middle, a navy, amber (selected), sky
// blue (drag preview) or green (hinted) border and a hard shadow that lifts
// when selected. Views that show many cards paint them with paintFace (or a
// FaceCache) in one widget; the widget form shows a single card.
class CartoonPlayingCard3D : public QWidget {
    Q_OBJECT

public:
    struct Face {
        QString rankLabel;
        QString suitSymbol;
        bool isRed = false;
        bool isJoker = false;
        bool selected = false;
        bool dragPreview = false;
        bool hinted = false;
        double width = 62;
        double height = 92;
        bool compact = false;
        // Rank and suit on one line in the corner ("10♥"), shrunk to the
        // face's width, as the patience games show them on stacked cards.
        bool suitBesideRank = false;
        // The large suit (or joker sign) in the middle of the face.
        bool centreSign = true;
        // How much of the face, from its left edge, the next card of a fan
        // leaves uncovered; 0 when none covers it. The corner's rank and
        // suit are narrowed, then made smaller, to fit in it.
        double cornerRoom = 0;
    };

    // Room around the face for its shadow, on every side of a cached face.
    static constexpr double kShadowRoom = 8;
    // How far the next card of a fan reaches into the strip it leaves
    // uncovered (its hard shadow, 1 px to the left, and its edge's
    // antialiasing), and the corner's distance from the face's left side
    // when it is moved to the border to fit in a narrow strip.
    static constexpr double kCoveredEdge = 1.5;
    static constexpr double kTightInset = 2.5;

    // A corner label as drawn: its font, how much it is narrowed (1: not at
    // all) and the rectangle it takes on a face whose top-left corner is at
    // (0, 0).
    struct CornerLabel {
        QString text;
        QFont font;
        double squeeze = 1;
        QRectF rect;
    };

    explicit CartoonPlayingCard3D(const Face& face, QWidget* parent = nullptr);

    const Face& face() const { return face_; }
    void setFace(const Face& face);

    QSize sizeHint() const override;

    // The face of a climbing-game card by the shared display conventions.
    static Face faceOf(const DdzCard& card, bool chineseLabels, double width, double height, bool compact);
    // The border colour and width the face is drawn with.
    static QColor borderColor(const Face& face);
    static double borderWidth(const Face& face);
    // The rank and the suit below it in the corner (no suit on a joker face),
    // when the suit is not beside the rank.
    static std::pair<CornerLabel, CornerLabel> cornerLabels(const Face& face);
    // Paints the face (and its shadow) with its top-left corner at `topLeft`.
    static void paintFace(QPainter& painter, QPointF topLeft, const Face& face);

    // Each distinct face painted once into a pixmap at the target's pixel
    // ratio, then copied; cleared when the ratio changes.
    class FaceCache {
    public:
        void paint(QPainter& painter, QPointF topLeft, const Face& face);
        void clear() { pixmaps_.clear(); }
        int size() const { return static_cast<int>(pixmaps_.size()); }

    private:
        QHash<QString, QPixmap> pixmaps_;
        qreal ratio_ = 0;
    };

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Face face_;
};

// Chinese joker names when the active language is Chinese.
bool ddzUseChineseLabels();

}  // namespace tolvaren
