#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// Pong against a computer paddle; first to 7 points.
class PongModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a navy tile with a sky-blue tennis glyph.
class PongIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit PongIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
