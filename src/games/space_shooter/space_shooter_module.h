#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// Space shooter: steer a self-firing ship against endless enemies; eligible
// as the daily challenge.
class SpaceShooterModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a navy-to-indigo tile with a sky-blue rocket glyph.
class SpaceShooterIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit SpaceShooterIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
