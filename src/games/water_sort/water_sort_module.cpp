/*
 * Registers water sort with the game catalog: its fixed metadata, the keys of its three rule
 * texts, and factories for the game view and the catalog icon.
 */
#include "games/water_sort/water_sort_module.h"

#include "games/water_sort/ui/water_sort_icon.h"
#include "games/water_sort/ui/water_sort_view.h"

namespace tolvaren {

const GameMetadata& WaterSortModule::metadata() const {
    // Built once, on first call, and shared by every later caller.
    static const GameMetadata kMetadata{
        QStringLiteral("water_sort"),
        QStringLiteral("gameWaterSortTitle"),
        QStringLiteral("gameWaterSortDesc"),
        GameCategory::casual,
        GameEngineTier::plainCanvas,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/true,
        /*isFeatured=*/true,
        {QStringLiteral("water"), QStringLiteral("sort"), QStringLiteral("color"), QStringLiteral("tubes"),
         QStringLiteral("relaxing")},
    };
    return kMetadata;
}

QStringList WaterSortModule::ruleKeys() const {
    // These are text keys that are looked up in the localizations, not the texts themselves.
    return {QStringLiteral("gameWaterSortRule1"), QStringLiteral("gameWaterSortRule2"),
            QStringLiteral("gameWaterSortRule3")};
}

QWidget* WaterSortModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The view takes the parent given here.
    return new WaterSortView(controller, parent);
}

QWidget* WaterSortModule::buildIcon(int size, QWidget* parent) const {
    return new WaterSortIcon(size, parent);
}

}  // namespace tolvaren
