#pragma once

#include "shared/widgets/game_card_actions.h"

namespace tolvaren {

class ProviderContainer;

// The actions of the game cards of a screen: a tap opens the game's page
// through the router, the heart toggles the favourite in the storage and
// follows the favourite-id stream, the share button opens the share sheet.
// The container outlives the cards.
GameCardActions gameCardActions(ProviderContainer& container);

}  // namespace tolvaren
