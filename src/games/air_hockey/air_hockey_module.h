#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// Air hockey against a chasing computer mallet; first to 5 goals.
class AirHockeyModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a blue tile with a white hockey glyph.
class AirHockeyIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit AirHockeyIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
