/*
 * Describes the chimp memory game to the catalog and builds its widgets. The metadata is built
 * once, in a function-local static, and returned by reference on every call. The rule keys, game
 * view and icon each come from their own method; each build call creates a new widget for the
 * given parent.
 */
#include "games/chimp_memory/chimp_memory_module.h"

#include "games/chimp_memory/ui/chimp_view.h"
#include "games/chimp_memory/ui/chimp_memory_icon.h"

namespace tolvaren {

const GameMetadata& ChimpMemoryModule::metadata() const {
    // The fields are positional, so their order must match GameMetadata. Only single player is
    // offered, with all four difficulties; the flags are named in their comments.
    static const GameMetadata kMetadata{
        QStringLiteral("chimp_memory_test"),
        QStringLiteral("gameChimpTitle"),
        QStringLiteral("gameChimpDesc"),
        GameCategory::brain,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("chimp"), QStringLiteral("memory"), QStringLiteral("brain"), QStringLiteral("黑猩猩记忆")},
    };
    return kMetadata;
}

QStringList ChimpMemoryModule::ruleKeys() const {
    // These are three text keys, in the order the rules are meant to be shown.
    return {QStringLiteral("gameChimpRule1"), QStringLiteral("gameChimpRule2"), QStringLiteral("gameChimpRule3")};
}

QWidget* ChimpMemoryModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The view gets the session controller it plays under.
    return new ChimpView(controller, parent);
}

QWidget* ChimpMemoryModule::buildIcon(int size, QWidget* parent) const {
    return new ChimpMemoryIcon(size, parent);
}

}  // namespace tolvaren
