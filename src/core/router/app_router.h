#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tolvaren {

// The application's router: five tab branches, each with its own stack of
// locations kept while another branch is shown, and pages (games, or a
// location no route matches) pushed over the whole shell. The router only
// holds locations; the views follow `locationChanged`. UI thread only.
class AppRouter : public QObject {
    Q_OBJECT

public:
    // "/home", "/catalog", "/favorites", "/achievements", "/settings".
    static const QStringList& tabLocations();

    // `initialLocation`: the platform's initial route; "/" or empty means "/home".
    explicit AppRouter(const QString& initialLocation = QString(), QObject* parent = nullptr);

    // The location shown: the top page over the shell if any, else the
    // current branch's top.
    QString location() const;
    int currentBranch() const { return currentBranch_; }
    // The locations pushed over the shell, oldest first.
    const QStringList& pagesOverShell() const { return pages_; }
    // Each branch's stack, root first.
    const QStringList& branchStack(int branch) const { return branches_.at(static_cast<size_t>(branch)); }
    // Whether `pop` would close something.
    bool canPop() const;

    // Replaces the location: a tab location switches to that branch (keeping
    // its stack; a location under a tab replaces that branch's stack above
    // its root) and closes every page over the shell; any other location
    // replaces the pages over the shell.
    void go(const QString& location);
    // Pushes a location: a game (or unknown) location over the shell; a
    // location under a tab onto that tab's stack (switching to it and closing
    // the pages over the shell); a tab's own location acts as `go`.
    void push(const QString& location);
    // Pops the top page over the shell, else the current branch's top above
    // its root; false when there was nothing to pop.
    bool pop();
    // Switches branch (closing the pages over the shell); with
    // `initialLocation` its stack returns to the tab's root.
    void goBranch(int index, bool initialLocation = false);

signals:
    void locationChanged();

private:
    void showOnBranch(int branch, const QString& location, bool pushed);

    std::vector<QStringList> branches_;
    QStringList pages_;
    int currentBranch_ = 0;
};

}  // namespace tolvaren
