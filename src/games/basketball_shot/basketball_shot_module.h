#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// Basketball shot: ten throws at a sliding hoop with swipes and taps.
class BasketballShotModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: an orange tile with a basketball glyph.
class BasketballShotIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit BasketballShotIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
