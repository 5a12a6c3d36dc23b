#pragma once

#include "core/router/router_page_factories.h"

#include <QWidget>

#include <memory>

namespace tolvaren {

class AdaptiveNavShell;
class AppRouter;
class LocationStackView;
class ProviderContainer;

// Shows what the router holds: the navigation shell with its tabs, and over
// the whole shell the pushed pages (games, or the error page of a location
// that no route matches). The router comes from the container and is the
// same for the container's life, so the shell and every page keep their
// state across theme and language changes.
class AppRouterView : public QWidget {
    Q_OBJECT

public:
    AppRouterView(ProviderContainer& container, RouterPageFactories factories, QWidget* parent = nullptr);

    AppRouter& router() const { return *router_; }
    AdaptiveNavShell* shell() const { return shell_; }
    // The shell at the bottom, then the pages over it.
    LocationStackView* stack() const { return stack_; }
    // The page shown (the shell when no page is pushed).
    QWidget* currentPage() const;

private:
    QWidget* buildPage(const QString& location, QWidget* parent);

    ProviderContainer& container_;
    RouterPageFactories factories_;
    std::shared_ptr<AppRouter> router_;
    LocationStackView* stack_;
    AdaptiveNavShell* shell_;
};

}  // namespace tolvaren
