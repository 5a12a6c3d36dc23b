/*
 * Registers number connect with the game catalog: its metadata entry, three rule text keys, the
 * view that plays a session and its own icon widget.
 */
#include "games/number_connect/number_connect_module.h"

#include "games/number_connect/ui/number_connect_icon.h"
#include "games/number_connect/ui/number_connect_view.h"

namespace tolvaren {

const GameMetadata& NumberConnectModule::metadata() const {
    // Built once on the first call and returned by reference after that; the fields are positional
    // in GameMetadata order.
    static const GameMetadata kMetadata{
        QStringLiteral("number_connect"),
        QStringLiteral("gameNumberConnectTitle"),
        QStringLiteral("gameNumberConnectDesc"),
        GameCategory::puzzle,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("connect"), QStringLiteral("flow"), QStringLiteral("pipes"), QStringLiteral("numbers"),
         QStringLiteral("puzzle")},
    };
    return kMetadata;
}

QStringList NumberConnectModule::ruleKeys() const {
    return {QStringLiteral("gameNumberConnectRule1"), QStringLiteral("gameNumberConnectRule2"),
            QStringLiteral("gameNumberConnectRule3")};
}

QWidget* NumberConnectModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // A new view on each call; when a parent is given, Qt parenting owns and deletes it.
    return new NumberConnectView(controller, parent);
}

QWidget* NumberConnectModule::buildIcon(int size, QWidget* parent) const {
    // Ownership works the same way; the icon widget fixes its own size from size.
    return new NumberConnectIcon(size, parent);
}

}  // namespace tolvaren
