#pragma once

#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/rules/playing_card.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QPainter;

namespace tolvaren {

// The cards of the patience games as they are drawn: each distinct face,
// back and empty slot painted once into a pixmap at the target's pixel
// ratio and then copied. Cleared by its owner on resize and palette change.
class PatienceCardCache {
public:
    struct Card {
        QString rankLabel;
        QString suitSymbol;
        bool isRed = false;
        bool faceUp = false;
    };

    // A face-up card: a white face with the rank and suit in its corner and,
    // when `centreSign`, a large suit in the middle.
    void paintFace(QPainter& painter, const QRectF& rect, const Card& card, bool centreSign);
    // A face-down card: a raised block of `color` with a pale inner frame.
    void paintBack(QPainter& painter, const QRectF& rect, const QColor& color);
    // An empty place: a translucent dark rounded rectangle with a pale yellow
    // outline and `text` centred in pale yellow.
    void paintSlot(QPainter& painter, const QRectF& rect, const QString& text);
    void clear();

    static void paintBackDirect(QPainter& painter, const QRectF& rect, const QColor& color);
    static void paintSlotDirect(QPainter& painter, const QRectF& rect, const QString& text);

private:
    const QPixmap& cached(const QString& key, QSizeF size, qreal ratio, double room,
                          const std::function<void(QPainter&, const QRectF&)>& paint);

    CartoonPlayingCard3D::FaceCache faces_;
    QHash<QString, QPixmap> others_;
    qreal ratio_ = 0;
};

// A card as the patience views draw it.
PatienceCardCache::Card patienceCard(const PlayingCard& card);

// The columns of a patience game in one widget: equal-width columns side by
// side, aligned to the top, each holding its cards from the deepest down, a
// fixed step apart and each drawn over the one before it. A column's area is
// as high as the game's formula for its number of cards (never more than the
// widget); what does not fit scrolls with the wheel or a vertical drag in
// that column, and what lies outside the area is cut off and cannot be
// tapped. A tap on a card reports its column and index.
class CardColumnsBoard : public QWidget {
    Q_OBJECT

public:
    struct Style {
        int columns = 7;
        double step = 20;            // distance between the tops of two cards
        double faceUpHeight = 64;
        double faceDownHeight = 58;
        double heightPerCard = 22;   // area height = cards x this + base, clamped
        double heightBase = 70;
        double minHeight = 80;
        double maxHeight = 420;
        double columnPadding = 2;    // on each side of a column
        QColor backColor;
        bool centreSign = true;
        QString emptyText;           // empty text: an empty column shows nothing
        double emptyHeight = 64;
    };
    using Card = PatienceCardCache::Card;

    // Movement (px) after which a press becomes a scroll drag.
    static constexpr double kDragSlop = 10;

    explicit CardColumnsBoard(const Style& style, QWidget* parent = nullptr);

    const Style& style() const { return style_; }
    // A column whose number of cards changed scrolls to show its top card.
    void setColumns(std::vector<std::vector<Card>> columns);
    // The columns of a game's tableau, each card drawn as patienceCard does.
    void showPiles(std::span<const std::vector<PlayingCard>> piles);
    const std::vector<std::vector<Card>>& columns() const { return columns_; }

    // The area height of a column with `cards` cards.
    static double areaHeight(const Style& style, int cards);
    // The tallest column area: the height the board asks for.
    double neededHeight() const;
    // The area of a column, in widget coordinates.
    QRectF columnRect(int column) const;
    // A card's rectangle in widget coordinates at the current scroll.
    QRectF cardRect(int column, int index) const;
    // A visible point of card `index` of `column`: the middle of its strip
    // left uncovered when `covered`, else of the card; in widget coordinates.
    QPointF visiblePoint(int column, int index, bool covered) const;
    // The topmost card under the point inside its column's area.
    std::optional<std::pair<int, int>> cardAt(QPointF point) const;

    double scrollOffset(int column) const;
    double maxScroll(int column) const;
    void scrollColumn(int column, double by);

signals:
    void cardTapped(int column, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int columnAtX(double x) const;
    double contentHeight(int column) const;

    Style style_;
    std::vector<std::vector<Card>> columns_;
    std::vector<double> scroll_;
    PatienceCardCache cache_;
    std::optional<QPointF> pressAt_;
    int pressColumn_ = -1;
    double lastDragY_ = 0;
    bool dragging_ = false;
};

}  // namespace tolvaren
