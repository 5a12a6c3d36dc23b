/*
 * Keeps the navigation state as plain location strings: one stack per tab, each starting at its
 * tab root, plus a list of pages shown over the shell. `go`, `push`, `pop` and `goBranch` change
 * that state and then emit `locationChanged`, while `location` and `canPop` read it. Every branch
 * stack keeps its root, because `pop` stops at one entry and the other paths reset a stack to its
 * root. That is why `location` can always read the top of the current branch.
 */
#include "core/router/app_router.h"

#include "core/router/app_route.h"

namespace tolvaren {

const QStringList& AppRouter::tabLocations() {
    static const QStringList locations{QStringLiteral("/home"), QStringLiteral("/catalog"),
                                       QStringLiteral("/favorites"), QStringLiteral("/achievements"),
                                       QStringLiteral("/settings")};
    return locations;
}

AppRouter::AppRouter(const QString& initialLocation, QObject* parent) : QObject(parent) {
    for (const QString& tab : tabLocations()) {
        branches_.push_back(QStringList{tab});
    }
    // An empty or "/" initial location leaves branch 0 at its root. Anything else that is not a
    // tab, such as "/g/x" or "/nowhere", opens as a page over the shell with branch 0 under it.
    if (!initialLocation.isEmpty() && initialLocation != QStringLiteral("/")) {
        const AppRoute route = AppRoute::parse(initialLocation);
        if (route.kind == AppRoute::Kind::tab) {
            showOnBranch(route.branch, initialLocation, false);
        } else {
            pages_.append(initialLocation);
        }
    }
}

QString AppRouter::location() const {
    if (!pages_.isEmpty()) {
        return pages_.last();
    }
    return branches_.at(static_cast<size_t>(currentBranch_)).last();
}

bool AppRouter::canPop() const {
    return !pages_.isEmpty() || branches_.at(static_cast<size_t>(currentBranch_)).size() > 1;
}

void AppRouter::showOnBranch(int branch, const QString& location, bool pushed) {
    currentBranch_ = branch;
    pages_.clear();
    const AppRoute route = AppRoute::parse(location);
    QStringList& stack = branches_[static_cast<size_t>(branch)];
    // A tab's own location only switches to that tab: the branch stack, including any pages pushed
    // under it, stays as it was.
    if (route.branchRoot) {
        return;
    }
    // Example: with ["/catalog", "/catalog/a"], `go("/catalog/b")` leaves ["/catalog",
    // "/catalog/b"], while `push` keeps all three.
    if (!pushed) {
        stack = QStringList{stack.first()};
    }
    stack.append(location);
}

void AppRouter::go(const QString& location) {
    const AppRoute route = AppRoute::parse(location);
    if (route.kind == AppRoute::Kind::tab) {
        showOnBranch(route.branch, location, false);
    } else {
        pages_ = QStringList{location};
    }
    emit locationChanged();
}

void AppRouter::push(const QString& location) {
    const AppRoute route = AppRoute::parse(location);
    if (route.kind == AppRoute::Kind::tab) {
        showOnBranch(route.branch, location, true);
    } else {
        pages_.append(location);
    }
    emit locationChanged();
}

bool AppRouter::pop() {
    if (!pages_.isEmpty()) {
        pages_.removeLast();
    } else {
        QStringList& stack = branches_[static_cast<size_t>(currentBranch_)];
        // The root is never popped, and when there is nothing to pop no signal goes out.
        if (stack.size() <= 1) {
            return false;
        }
        stack.removeLast();
    }
    emit locationChanged();
    return true;
}

void AppRouter::goBranch(int index, bool initialLocation) {
    // An index out of range changes nothing and emits nothing.
    if (index < 0 || index >= static_cast<int>(branches_.size())) {
        return;
    }
    currentBranch_ = index;
    pages_.clear();
    if (initialLocation) {
        QStringList& stack = branches_[static_cast<size_t>(index)];
        stack = QStringList{stack.first()};
    }
    emit locationChanged();
}

}  // namespace tolvaren
