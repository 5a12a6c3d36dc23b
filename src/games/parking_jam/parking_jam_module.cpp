/*
 * Registers parking jam with the game catalog: its metadata, three rule text keys and factories
 * for the game view and the catalog icon. The metadata is built once on first use and returned by
 * reference from then on.
 */
#include "games/parking_jam/parking_jam_module.h"

#include "games/parking_jam/ui/parking_jam_icon.h"
#include "games/parking_jam/ui/parking_jam_view.h"

namespace tolvaren {

const GameMetadata& ParkingJamModule::metadata() const {
    // A function-local static, so every caller gets the same object; the strings are an id and
    // localization keys, not shown text.
    static const GameMetadata kMetadata{
        QStringLiteral("parking_jam"),
        QStringLiteral("gameParkingJamTitle"),
        QStringLiteral("gameParkingJamDesc"),
        GameCategory::casual,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("parking"), QStringLiteral("cars"), QStringLiteral("traffic"), QStringLiteral("unblock"),
         QStringLiteral("puzzle")},
    };
    return kMetadata;
}

QStringList ParkingJamModule::ruleKeys() const {
    return {QStringLiteral("gameParkingJamRule1"), QStringLiteral("gameParkingJamRule2"), QStringLiteral("gameParkingJamRule3")};
}

QWidget* ParkingJamModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The returned widget is parented to the given parent, so the caller does not delete it
    // directly.
    return new ParkingJamView(controller, parent);
}

QWidget* ParkingJamModule::buildIcon(int size, QWidget* parent) const {
    return new ParkingJamIcon(size, parent);
}

}  // namespace tolvaren
