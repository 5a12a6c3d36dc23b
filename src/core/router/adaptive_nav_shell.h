#pragma once

#include "core/router/nav_shell_style.h"
#include "core/router/router_page_factories.h"

#include <QWidget>

#include <array>

class QBoxLayout;
class QStackedWidget;

namespace tolvaren {

class AppRouter;
class LocationStackView;
class NavBottomBar;
class NavRail;
class ProviderContainer;

// The navigation shell around the five tabs: a wide side rail from 1000 px,
// a compact rail from 720 px and a bottom bar below that, next to (or above)
// the current tab. Each tab keeps its own stack of pages, made when the tab
// is first shown and kept for the shell's life. Tapping a destination
// switches tab; tapping the tab already shown returns its stack to its root.
class AdaptiveNavShell : public QWidget {
    Q_OBJECT

public:
    AdaptiveNavShell(AppRouter& router, ProviderContainer& container, const RouterPageFactories& factories,
                     QWidget* parent = nullptr);

    NavShellStyle::Layout layoutMode() const { return layout_; }
    NavRail* rail() const { return rail_; }
    NavBottomBar* bottomBar() const { return bottomBar_; }
    // The stack of tab `index` (its pages are made on its first visit).
    LocationStackView* branch(int index) const { return branches_.at(static_cast<std::size_t>(index)); }
    // What a tap on destination `index` does.
    void selectDestination(int index);

    // The shell lays itself out for the width it gets, so it can be as
    // narrow as its narrowest layout (the tab above the bottom bar), whatever
    // layout it shows now: a rail's width never holds the window wide.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLayout(int width, bool force = false);
    void followRouter();
    QWidget* buildBranchPage(int index, const QString& location, QWidget* parent);

    AppRouter& router_;
    ProviderContainer& container_;
    RouterPageFactories factories_;
    NavShellStyle::Layout layout_ = NavShellStyle::Layout::wideRail;
    QBoxLayout* box_;
    NavRail* rail_;
    NavBottomBar* bottomBar_;
    QStackedWidget* branchStack_;
    std::array<LocationStackView*, 5> branches_{};
    std::array<bool, 5> visited_{};
};

}  // namespace tolvaren
