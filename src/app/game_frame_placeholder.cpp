/*
 * A placeholder page titled with the game's title key resolved in the current language, with an
 * empty message and a back button; pressing back is forwarded as exitRequested.
 */
#include "app/game_frame_placeholder.h"

#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"

namespace tolvaren {

GameFramePlaceholder::GameFramePlaceholder(const GameModulePtr& module, QWidget* parent)
    : RouterMessagePage(AppLocalizationsLookup::resolveKey(currentTexts(), module->metadata().titleKey), QString(),
                        true, parent) {
    setObjectName(QStringLiteral("gameFramePlaceholder"));
    connect(this, &RouterMessagePage::backRequested, this, &GameFramePlaceholder::exitRequested);
}

}  // namespace tolvaren
