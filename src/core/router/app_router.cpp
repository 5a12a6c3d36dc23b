#include "core/router/app_router.h"

#include <QUrl>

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
    if (!initialLocation.isEmpty() && initialLocation != QStringLiteral("/")) {
        const QString path = QUrl(initialLocation).path();
        if (tabLocations().contains(path)) {
            currentBranch_ = static_cast<int>(tabLocations().indexOf(path));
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

void AppRouter::go(const QString& location) {
    const QString path = QUrl(location).path();
    const qsizetype tab = tabLocations().indexOf(path);
    pages_.clear();
    if (tab >= 0) {
        currentBranch_ = static_cast<int>(tab);
    } else {
        pages_.append(location);
    }
    emit locationChanged();
}

void AppRouter::push(const QString& location) {
    pages_.append(location);
    emit locationChanged();
}

bool AppRouter::pop() {
    if (pages_.isEmpty()) {
        return false;
    }
    pages_.removeLast();
    emit locationChanged();
    return true;
}

void AppRouter::goBranch(int index, bool initialLocation) {
    if (index < 0 || index >= static_cast<int>(branches_.size())) {
        return;
    }
    currentBranch_ = index;
    if (initialLocation) {
        QStringList& stack = branches_[static_cast<size_t>(index)];
        stack = QStringList{stack.first()};
    }
    emit locationChanged();
}

}  // namespace tolvaren
