/*
 * Registers the tower of Hanoi with the game catalog: a fixed metadata record, three rule text
 * keys, and two factories, one for the playable view bound to a session controller and one for the
 * catalog icon.
 */
#include "games/tower_of_hanoi/tower_of_hanoi_module.h"

#include "games/tower_of_hanoi/ui/tower_of_hanoi_icon.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_view.h"

namespace tolvaren {

const GameMetadata& TowerOfHanoiModule::metadata() const {
    // Built once, on the first call, and returned by reference, so every caller sees the same
    // record for the life of the program.
    static const GameMetadata kMetadata{
        QStringLiteral("tower_of_hanoi"),
        QStringLiteral("gameHanoiTitle"),
        QStringLiteral("gameHanoiDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("hanoi"), QStringLiteral("tower"), QStringLiteral("disks"), QStringLiteral("logic"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList TowerOfHanoiModule::ruleKeys() const {
    return {QStringLiteral("gameHanoiRule1"), QStringLiteral("gameHanoiRule2"), QStringLiteral("gameHanoiRule3")};
}

// The new view is parented to `parent`, so Qt deletes it with that widget; the module keeps no
// pointer to it.
QWidget* TowerOfHanoiModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new TowerOfHanoiView(controller, parent);
}

// Like the game view, the icon belongs to its Qt parent.
QWidget* TowerOfHanoiModule::buildIcon(int size, QWidget* parent) const {
    return new TowerOfHanoiIcon(size, parent);
}

}  // namespace tolvaren
