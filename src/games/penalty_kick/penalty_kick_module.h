#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// Penalty kick: a five-shot shoot-out against a diving keeper; eligible as
// the daily challenge.
class PenaltyKickModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a green tile with a football glyph.
class PenaltyKickIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit PenaltyKickIcon(int size, QWidget* parent = nullptr);
};

}  // namespace tolvaren
