#pragma once

#include "games/spider_solitaire/logic/spider_solitaire_engine.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace tolvaren {

class CardColumnsBoard;
class CardTable3D;
class CartoonPillButton;
class CartoonSurface;
class GameSessionController;
class SessionLink;

// Spider solitaire on the card table: a centred row with the pill of the
// completed runs ("🕷️ n / 8") and the deal button (dimmed and inert below
// ten stock cards), a gap of 10 and the ten columns. A tap on a card lets the
// engine move the run from there; each move plays the tap sound and reports
// the score, and the eighth run finishes the game as won. A deal reports no
// score. A new restartNonce deals anew.
class SpiderSolitaireView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowGap = 10;
    static constexpr int kControlSpacing = 12;

    explicit SpiderSolitaireView(GameSessionController* controller, QWidget* parent = nullptr);
    ~SpiderSolitaireView() override;

    const SpiderSolitaireEngine& engine() const { return *engine_; }
    // Plays on from a layout a game can reach (tests and benchmarks);
    // false, and nothing changes, for any other.
    bool showLayout(const SpiderSolitaireEngine::Layout& layout);

    CardColumnsBoard* columnsBoard() const { return columns_; }
    CartoonPillButton* dealButton() const { return dealButton_; }
    CartoonSurface* runsPill() const { return runsPill_; }
    QString runsText() const;

    // A visible point of card `index` of `column`, in view coordinates.
    QPointF cardPoint(int column, int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initFresh();
    void onCard(int column, int index);
    void dealRow();
    void showEngine();
    void retranslate();
    void layoutContent();

    SessionLink* link_;
    std::optional<SpiderSolitaireEngine> engine_;
    QWidget* content_ = nullptr;
    CardTable3D* table_ = nullptr;
    CartoonSurface* runsPill_ = nullptr;
    QLabel* runsLabel_ = nullptr;
    CartoonPillButton* dealButton_ = nullptr;
    CardColumnsBoard* columns_ = nullptr;
};

}  // namespace tolvaren
