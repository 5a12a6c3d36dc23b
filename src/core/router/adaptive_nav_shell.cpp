/*
 * Builds the adaptive navigation frame: a box layout holding either a side rail beside, or a
 * bottom bar under, a stacked widget of five per-tab page stacks. The router drives everything.
 * Taps on the rail or bar go to the router, and its locationChanged signal runs followRouter,
 * which syncs the visited tab stacks and moves all three selectors to the current tab. Each resize
 * re-chooses the layout from the width, and the box is rebuilt only when the layout kind changes.
 */
#include "core/router/adaptive_nav_shell.h"

#include "core/router/app_route.h"
#include "core/router/app_router.h"
#include "core/router/location_stack_view.h"
#include "core/router/nav_bottom_bar.h"
#include "core/router/nav_rail.h"
#include "core/router/router_message_page.h"
#include "core/theme/app_theme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>

#include <algorithm>

namespace tolvaren {

AdaptiveNavShell::AdaptiveNavShell(AppRouter& router, ProviderContainer& container,
                                   const RouterPageFactories& factories, QWidget* parent)
    : QWidget(parent), router_(router), container_(container), factories_(factories) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    box_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(0);

    rail_ = new NavRail(this);
    bottomBar_ = new NavBottomBar(this);
    branchStack_ = new QStackedWidget(this);
    for (int i = 0; i < 5; ++i) {
        // Each lambda captures its own tab index, so pages are built for the right tab only when
        // that stack asks for them.
        auto* branch = new LocationStackView(
            [this, i](const QString& location, QWidget* pageParent) { return buildBranchPage(i, location, pageParent); },
            branchStack_);
        branch->setObjectName(QStringLiteral("navBranch%1").arg(i));
        branches_[static_cast<std::size_t>(i)] = branch;
        branchStack_->addWidget(branch);
    }
    connect(rail_, &NavRail::itemTapped, this, &AdaptiveNavShell::selectDestination);
    connect(bottomBar_, &NavBottomBar::itemTapped, this, &AdaptiveNavShell::selectDestination);
    // Connected before the initial followRouter call, so every later router change also reaches
    // the shell.
    connect(&router_, &AppRouter::locationChanged, this, &AdaptiveNavShell::followRouter);

    // The box stays empty until a layout is applied. force makes this run even though layout_
    // already holds the same starting value.
    applyLayout(NavShellStyle::kWideRailMinWidth, true);
    followRouter();
    rail_->setCurrentIndex(router_.currentBranch(), false);
}

void AdaptiveNavShell::selectDestination(int index) {
    // The second argument is true only when the tapped tab is already current.
    router_.goBranch(index, index == router_.currentBranch());
}

QWidget* AdaptiveNavShell::buildBranchPage(int index, const QString& location, QWidget* parent) {
    const AppRoute route = AppRoute::parse(location);
    if (!route.branchRoot) {
        // No route lives under a tab.
        return RouterMessagePage::errorPage(router_, location, parent);
    }
    const TabScreenFactory& factory = factories_.tabScreens.at(static_cast<std::size_t>(index));
    // A tab without a factory gets an empty placeholder widget.
    return factory ? factory(container_, parent) : new QWidget(parent);
}

void AdaptiveNavShell::followRouter() {
    const int current = router_.currentBranch();
    // A tab is synced only after it has once been current, so tabs never opened build no pages.
    // Once visited, a tab keeps syncing on every router change.
    visited_[static_cast<std::size_t>(current)] = true;
    for (int i = 0; i < 5; ++i) {
        if (visited_[static_cast<std::size_t>(i)]) {
            branches_[static_cast<std::size_t>(i)]->sync(router_.branchStack(i));
        }
    }
    branchStack_->setCurrentIndex(current);
    rail_->setCurrentIndex(current);
    bottomBar_->setCurrentIndex(current);
}

void AdaptiveNavShell::applyLayout(int width, bool force) {
    const NavShellStyle::Layout layout = NavShellStyle::layoutForWidth(width);
    if (layout == layout_ && !force) {
        return;
    }
    layout_ = layout;
    while (box_->count() > 0) {
        // Deleting a layout item frees only the item. The rail, bar and stack widgets stay alive
        // and are re-added below.
        delete box_->takeAt(0);
    }
    if (layout == NavShellStyle::Layout::bottomBar) {
        rail_->hide();
        box_->setDirection(QBoxLayout::TopToBottom);
        box_->addWidget(branchStack_, 1);
        box_->addWidget(bottomBar_);
        bottomBar_->show();
    } else {
        bottomBar_->hide();
        rail_->setCompact(layout == NavShellStyle::Layout::compactRail);
        box_->setDirection(QBoxLayout::LeftToRight);
        box_->addWidget(rail_);
        box_->addWidget(branchStack_, 1);
        rail_->show();
    }
    // Applies the new geometry immediately instead of waiting for the next layout pass.
    box_->activate();
}

QSize AdaptiveNavShell::minimumSizeHint() const {
    const auto minimumOf = [](const QWidget* widget) {
        return widget->minimumSizeHint().expandedTo(widget->minimumSize());
    };
    const QSize tab = minimumOf(branchStack_);
    const QSize bar = minimumOf(bottomBar_);
    const QSize rail = minimumOf(rail_);
    // The width ignores the rail, because the narrowest layout is the tab over the bar. The height
    // covers both arrangements: tab plus bar, or the taller of tab and rail.
    return QSize(std::max(tab.width(), bar.width()),
                 std::max(tab.height() + bar.height(), std::max(tab.height(), rail.height())));
}

void AdaptiveNavShell::resizeEvent(QResizeEvent* event) {
    // With force left false, a resize that keeps the same layout kind changes nothing.
    applyLayout(event->size().width());
    QWidget::resizeEvent(event);
}

void AdaptiveNavShell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole rect is filled because WA_OpaquePaintEvent tells Qt that the widget paints every
    // pixel itself.
    painter.fillRect(rect(), NavShellStyle::forTheme(AppTheme::current().isDark).pageBackground);
}

void AdaptiveNavShell::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // Repaints so the background follows the theme's current colour.
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
