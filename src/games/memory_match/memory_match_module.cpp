/*
 * Registers memory match with the game catalog: fixed metadata, its rule keys, and factories for
 * the game view and the catalog icon.
 */
#include "games/memory_match/memory_match_module.h"

#include "games/memory_match/ui/memory_match_icon.h"
#include "games/memory_match/ui/memory_match_view.h"

namespace tolvaren {

const GameMetadata& MemoryMatchModule::metadata() const {
    // Built once on first call and kept for the program's life, so the returned reference stays
    // valid.
    static const GameMetadata kMetadata{
        QStringLiteral("memory_match"),
        QStringLiteral("gameMemoryMatchTitle"),
        QStringLiteral("gameMemoryMatchDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("memory"), QStringLiteral("cards"), QStringLiteral("match"), QStringLiteral("pairs"),
         QStringLiteral("brain")},
    };
    return kMetadata;
}

QStringList MemoryMatchModule::ruleKeys() const {
    return {QStringLiteral("gameMemoryMatchRule1"), QStringLiteral("gameMemoryMatchRule2"),
            QStringLiteral("gameMemoryMatchRule3")};
}

// Each call builds a new view, bound to the given controller and parented to `parent`.
QWidget* MemoryMatchModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new MemoryMatchView(controller, parent);
}

// Each call builds a new icon, `size` px square, parented to `parent`.
QWidget* MemoryMatchModule::buildIcon(int size, QWidget* parent) const {
    return new MemoryMatchIcon(size, parent);
}

}  // namespace tolvaren
