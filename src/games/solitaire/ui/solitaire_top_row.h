#pragma once

#include "games/common/kit/card_columns_board.h"
#include "games/solitaire/logic/solitaire_engine.h"

#include <QWidget>

namespace tolvaren {

// The top row of Klondike: the stock (a raised blue block with the cards
// left, or "↻" when it is empty), the waste's top card, and at the right the
// four foundations (their top card, or an empty slot with the suit of the
// place). Reports taps on the stock and the waste; the foundations take none.
class SolitaireTopRow : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMinCardWidth = 36;
    static constexpr double kMaxCardWidth = 48;
    static constexpr double kAspect = 1.38;
    static constexpr double kWasteGap = 6;
    static constexpr double kFoundationGap = 4;

    explicit SolitaireTopRow(QWidget* parent = nullptr);

    // (W - 28) / 7 clamped to 36 .. 48 for a row W wide.
    static double cardWidthFor(double rowWidth);
    double cardWidth() const { return cardWidthFor(width()); }
    double cardHeight() const { return kAspect * cardWidth(); }
    // The height the row asks for at a given width (cards and their shadow).
    static int heightFor(int rowWidth);

    void showEngine(const SolitaireEngine& engine);
    // What the stock slot reads: the cards left or "↻".
    QString stockText() const;

    QRectF stockRect() const;
    QRectF wasteRect() const;
    QRectF foundationRect(int pile) const;

signals:
    void stockTapped();
    void wasteTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int stockCount_ = 0;
    std::optional<PatienceCardCache::Card> waste_;
    std::array<std::optional<PatienceCardCache::Card>, SolitaireEngine::kFoundations> foundations_;
    PatienceCardCache cache_;
    std::optional<QPointF> pressAt_;
};

}  // namespace tolvaren
