#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// Bowling: ten frames on one lane, bowled with taps and swipes.
class BowlingModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a green tile with a ball glyph.
class BowlingIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit BowlingIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
