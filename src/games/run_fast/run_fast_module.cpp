/*
 * Registers run fast in the game catalog. It supplies the id, localisation keys, card category,
 * computer play only, four difficulties, daily eligibility, featured flag and search tags. It also
 * supplies three rule keys and factories for the game view and the icon.
 */
#include "games/run_fast/run_fast_module.h"

#include "games/run_fast/ui/run_fast_icon.h"
#include "games/run_fast/ui/run_fast_view.h"

namespace tolvaren {

const GameMetadata& RunFastModule::metadata() const {
    // Built on first use and shared for the program's life.
    static const GameMetadata kMetadata{
        QStringLiteral("run_fast_cards"),
        QStringLiteral("gameRunFastTitle"),
        QStringLiteral("gameRunFastDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("run fast"), QStringLiteral("跑得快"), QStringLiteral("card"), QStringLiteral("shedding")},
    };
    return kMetadata;
}

QStringList RunFastModule::ruleKeys() const {
    return {QStringLiteral("gameRunFastRule1"), QStringLiteral("gameRunFastRule2"), QStringLiteral("gameRunFastRule3")};
}

QWidget* RunFastModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    return new RunFastView(controller, parent);
}

// The int argument is unused; the icon has one fixed size.
QWidget* RunFastModule::buildIcon(int, QWidget* parent) const {
    return new RunFastIcon(parent);
}

}  // namespace tolvaren
