#pragma once

#include "games/dominoes/logic/dominoes_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class CartoonBoard3D;
class CartoonPillButton;
class DominoChainStrip;
class DominoHandStrip;
class GameSessionController;
class SessionLink;
class StatPill;

// Dominoes against the computer: chips with the computer's tile count and
// the boneyard, the chain on a green table (scrolling sideways when long),
// the player's hand (playable tiles yellow) and the draw button, which
// passes once the boneyard is empty. A tile reports the engine's score; the
// end reports its outcome and score. The engine refuses moves after the end, so the handlers need
// not look at the session. A new restartNonce deals afresh.
class DominoesView : public QWidget {
    Q_OBJECT

public:
    explicit DominoesView(GameSessionController* controller, QWidget* parent = nullptr);
    ~DominoesView() override;

    const DominoesEngine& engine() const { return *engine_; }
    QString aiChipText() const;
    QString boneyardChipText() const;
    CartoonPillButton* drawButton() const { return button_; }
    DominoHandStrip* hand() const { return hand_; }
    DominoChainStrip* chain() const { return chain_; }

private:
    void initFresh();
    void tapTile(int index);
    void drawOrPass();
    void checkEnd();
    void refresh();

    SessionLink* link_;
    std::optional<DominoesEngine> engine_;
    StatPill* aiChip_ = nullptr;
    StatPill* boneyardChip_ = nullptr;
    CartoonBoard3D* table_ = nullptr;
    DominoChainStrip* chain_ = nullptr;
    DominoHandStrip* hand_ = nullptr;
    CartoonPillButton* button_ = nullptr;
};

}  // namespace tolvaren
