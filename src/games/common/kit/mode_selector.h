#pragma once

#include "core/registry/game_enums.h"

#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace tolvaren {

// The two-player switch of the board games and tap battle: two segments,
// "vs computer" (modeVsAi) and "2 players" (modeLocalMultiplayer), exactly
// one selected. Choosing the other segment emits modeChosen with the new
// mode; choosing the selected one does nothing. The segments are the
// theme's (tvButton="segment") and never take the keyboard focus.
class ModeSelector : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumSegmentWidth = 120;

    explicit ModeSelector(QWidget* parent = nullptr, GameMode mode = GameMode::vsAi);

    GameMode mode() const { return mode_; }
    bool isVsAi() const { return mode_ == GameMode::vsAi; }
    // Selects without emitting; a mode other than vsAi counts as two players.
    void setMode(GameMode mode);

    QPushButton* vsAiButton() const { return vsAi_; }
    QPushButton* localMultiplayerButton() const { return localMultiplayer_; }

    // Two segments of one width, each as wide as the longer label needs in
    // the segments' own type (the theme's, which they take when first
    // polished) and at least kMinimumSegmentWidth.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void modeChosen(GameMode mode);

private:
    void choose(GameMode mode);
    void showMode();
    void retranslate();

    GameMode mode_;
    QButtonGroup* group_;
    QPushButton* vsAi_;
    QPushButton* localMultiplayer_;
};

}  // namespace tolvaren
