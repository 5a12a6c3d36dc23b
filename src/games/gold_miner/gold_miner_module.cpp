/*
 * Registers the gold miner claw game in the catalog: single-player arcade metadata with four
 * difficulties, three rule text keys, a factory for GoldMinerView and a glyph tile icon.
 */
#include "games/gold_miner/gold_miner_module.h"

#include "games/common/kit/glyph_tile_icon.h"
#include "games/gold_miner/ui/gold_miner_view.h"

namespace tolvaren {

const GameMetadata& GoldMinerModule::metadata() const {
    // Built once on first call and returned by reference for the rest of the program.
    static const GameMetadata kMetadata{
        QStringLiteral("gold_miner_claw"),
        QStringLiteral("gameGoldMinerTitle"),
        QStringLiteral("gameGoldMinerDesc"),
        GameCategory::arcade,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("gold miner"), QStringLiteral("claw"), QStringLiteral("arcade"),
         QStringLiteral("黄金矿工")},
    };
    return kMetadata;
}

QStringList GoldMinerModule::ruleKeys() const {
    // These are text keys, not the displayed rule text.
    return {QStringLiteral("gameGoldMinerRule1"), QStringLiteral("gameGoldMinerRule2"),
            QStringLiteral("gameGoldMinerRule3")};
}

QWidget* GoldMinerModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new GoldMinerView(controller, parent);
}

// Unlike Go's icon, which always uses 44, this icon is built at the requested size.
QWidget* GoldMinerModule::buildIcon(int size, QWidget* parent) const {
    GlyphTileIcon::Style style;
    style.from = QColor::fromRgba(0xFFF59E0B);
    style.to = QColor::fromRgba(0xFFB45309);
    // A start of (0, 0) and an end of (1, 0) run the gradient horizontally from left to right; the
    // glyph takes 0.56 of the side.
    style.start = QPointF(0, 0);
    style.end = QPointF(1, 0);
    style.glyph = QStringLiteral("hardware_rounded");
    style.glyphScale = 0.56;
    return new GlyphTileIcon(size, style, parent);
}

}  // namespace tolvaren
