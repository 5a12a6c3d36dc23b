/*
 * Builds the widget tree that mirrors the router: a LocationStackView whose base is the navigation
 * shell and whose pages come from `buildPage`, one per location over the shell. Every
 * `locationChanged` resyncs the stack with the router's pages. The initial sync shows any pages
 * the router already holds from its initial route.
 */
#include "core/router/app_router_view.h"

#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/router/adaptive_nav_shell.h"
#include "core/router/app_route.h"
#include "core/router/app_router.h"
#include "core/router/game_route_page.h"
#include "core/router/location_stack_view.h"
#include "core/router/router_message_page.h"

#include <QAction>
#include <QKeySequence>
#include <QVBoxLayout>

namespace tolvaren {

AppRouterView::AppRouterView(ProviderContainer& container, RouterPageFactories factories, QWidget* parent)
    : QWidget(parent), container_(container), factories_(std::move(factories)) {
    router_ = container_.read(appRouterProvider);
    stack_ = new LocationStackView(
        [this](const QString& location, QWidget* pageParent) { return buildPage(location, pageParent); }, this);
    // The shell is created with the stack as its parent and then set as the stack's base, which
    // puts it at index 0 below every page.
    shell_ = new AdaptiveNavShell(*router_, container_, factories_, stack_);
    stack_->setBase(shell_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);

    // The platform's back action closes the top page.
    auto* back = new QAction(this);
    back->setShortcuts(QKeySequence::Back);
    back->setShortcutContext(Qt::WindowShortcut);
    connect(back, &QAction::triggered, this, [this] { router_->pop(); });
    addAction(back);

    connect(router_.get(), &AppRouter::locationChanged, this, [this] { stack_->sync(router_->pagesOverShell()); });
    stack_->sync(router_->pagesOverShell());
}

QWidget* AppRouterView::currentPage() const { return stack_->currentWidget(); }

QWidget* AppRouterView::buildPage(const QString& location, QWidget* parent) {
    AppRoute route = AppRoute::parse(location);
    // Pages over the shell never hold tab locations, so anything that is not a game route here is
    // a location no route matched, and it gets the error page.
    if (route.kind != AppRoute::Kind::game) {
        return RouterMessagePage::errorPage(*router_, location, parent);
    }
    auto* page = new GameRoutePage(std::move(route), container_, factories_.gameFrame, parent);
    // Only the page on top closes; a second request of a page already
    // closing pops nothing else.
    connect(page, &GameRoutePage::exitRequested, this, [this, page] {
        if (stack_->topPage() == page && !router_->pagesOverShell().isEmpty()) {
            router_->pop();
        }
    });
    return page;
}

}  // namespace tolvaren
