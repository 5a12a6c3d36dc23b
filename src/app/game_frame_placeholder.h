#pragma once

#include "core/registry/game_module.h"
#include "core/router/router_message_page.h"

namespace tolvaren {

// Stands in for the game frame until the frame joins the build: the game's
// title under an app bar with a back button.
class GameFramePlaceholder : public RouterMessagePage {
    Q_OBJECT

public:
    GameFramePlaceholder(const GameModulePtr& module, QWidget* parent = nullptr);

signals:
    void exitRequested();
};

}  // namespace tolvaren
