#pragma once

#include "games/solitaire/logic/solitaire_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class CardColumnsBoard;
class CardTable3D;
class GameSessionController;
class SessionLink;
class SolitaireTopRow;

// Klondike on the card table: the top row (stock, waste, foundations), a
// 12-pixel gap and the seven columns. A tap on the stock draws; a tap on the
// waste or on a face-up card lets the engine move it to the first place that
// takes it. Every move plays the tap sound and reports the score; the fourth
// full foundation finishes the game as won. A new restartNonce deals anew.
class SolitaireView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowGap = 12;

    explicit SolitaireView(GameSessionController* controller, QWidget* parent = nullptr);
    ~SolitaireView() override;

    const SolitaireEngine& engine() const { return *engine_; }
    // Plays on from a layout a game can reach (tests and benchmarks set up
    // positions this way); false, and nothing changes, for any other.
    bool showLayout(const SolitaireEngine::Layout& layout);

    CardTable3D* table() const { return table_; }
    SolitaireTopRow* topRow() const { return topRow_; }
    CardColumnsBoard* columnsBoard() const { return columns_; }

    // Where to tap, in view coordinates.
    QPointF stockPoint() const;
    QPointF wastePoint() const;
    // A visible point of card `index` of `column` (its uncovered strip).
    QPointF cardPoint(int column, int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initFresh();
    void drawFromStock();
    void afterAction(bool moved);
    void showEngine();
    void layoutContent();

    SessionLink* link_;
    std::optional<SolitaireEngine> engine_;
    QWidget* content_ = nullptr;
    CardTable3D* table_ = nullptr;
    SolitaireTopRow* topRow_ = nullptr;
    CardColumnsBoard* columns_ = nullptr;
};

}  // namespace tolvaren
