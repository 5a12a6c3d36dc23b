#pragma once

#include "core/registry/game_module.h"
#include "games/common/kit/glyph_tile_icon.h"

namespace tolvaren {

// Mini golf: a five-hole putting course played with pull-back drags.
class MiniGolfModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a green tile with a navy border and a golf course glyph.
class MiniGolfIcon : public GlyphTileIcon {
    Q_OBJECT

public:
    explicit MiniGolfIcon(int size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
