#pragma once

#include "core/registry/game_module.h"
#include "core/router/app_route.h"
#include "core/router/router_page_factories.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace tolvaren {

class ProviderContainer;

// The page of "/g/<id>" and "/play/<id>": the game frame of the registered
// module with the route's daily parameters, or the page "404: <id>" when no
// module is registered under the id. It follows the registry: a frame stays
// open while its id is still registered after a rebuild and turns into the
// not-registered page when the id is gone.
class GameRoutePage : public QWidget {
    Q_OBJECT

public:
    GameRoutePage(AppRoute route, ProviderContainer& container, GameFrameFactory frameFactory,
                  QWidget* parent = nullptr);

    const AppRoute& route() const { return route_; }
    // The game frame, or null while the not-registered page is shown.
    QWidget* frame() const { return frame_; }
    // The module the frame was built for, or null.
    GameModulePtr module() const { return module_; }

signals:
    // The frame asked to close, or the back button of the not-registered page.
    void exitRequested();

private:
    void rebuild();

    AppRoute route_;
    ProviderContainer& container_;
    GameFrameFactory frameFactory_;
    QVBoxLayout* layout_;
    QPointer<QWidget> content_;
    QPointer<QWidget> frame_;
    GameModulePtr module_;
};

}  // namespace tolvaren
