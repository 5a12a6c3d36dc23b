#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <optional>
#include <vector>

namespace tolvaren {

// The application's router: five tab branches, each with its own stack of
// locations, and game pages pushed over the whole shell. UI thread only.
class AppRouter : public QObject {
    Q_OBJECT

public:
    // "/home", "/catalog", "/favorites", "/achievements", "/settings".
    static const QStringList& tabLocations();

    // `initialLocation`: the platform's initial route; "/" or empty means "/home".
    explicit AppRouter(const QString& initialLocation = QString(), QObject* parent = nullptr);

    // The location shown: the top game page if any, else the current branch's top.
    QString location() const;
    int currentBranch() const { return currentBranch_; }
    // The locations pushed over the shell, oldest first.
    const QStringList& pagesOverShell() const { return pages_; }
    // Each branch's stack, root first.
    const QStringList& branchStack(int branch) const { return branches_.at(static_cast<size_t>(branch)); }

    // Replaces the location: a tab location switches to that branch (keeping
    // its stack) and closes any pushed page.
    void go(const QString& location);
    // Pushes a page (a game location) over the shell.
    void push(const QString& location);
    // Pops the top pushed page; false when none was pushed.
    bool pop();
    // Switches branch; with `initialLocation` its stack returns to the tab's root.
    void goBranch(int index, bool initialLocation = false);

signals:
    void locationChanged();

private:
    std::vector<QStringList> branches_;
    QStringList pages_;
    int currentBranch_ = 0;
};

}  // namespace tolvaren
