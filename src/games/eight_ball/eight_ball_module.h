#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// Eight ball: a single-player pool rack shot with pull-back drags.
class EightBallModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a green tile with the black 8 ball.
class EightBallIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit EightBallIcon(int size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
