#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>

#include <exception>
#include <functional>
#include <vector>

namespace tolvaren {

class ProviderContainer;

// The live state of one entry inside a container: its value (kept by the
// typed subclasses), its failure, the entries it watches, the hooks and
// listener connections of its current build, and the `changed` signal that
// watchers follow.
//
// A build runs `performBuild`; an exception it raises becomes the element's
// failure, which every read rethrows until the next successful build. When a
// watched entry changes, the element releases its build (disconnects, runs
// its hooks) and builds again at once, then emits `changed`. All of it runs
// on the UI thread.
class ProviderElementBase : public QObject {
    Q_OBJECT

public:
    ProviderElementBase(ProviderContainer& container, const char* name);
    ~ProviderElementBase() override;

    ProviderContainer& container() const { return *container_; }
    const char* name() const { return name_; }
    bool isBuilding() const { return building_; }
    bool isDisposed() const { return disposed_; }

    // The failure of the last build, or null.
    std::exception_ptr failure() const { return failure_; }
    // Rethrows the failure of the last build, if any.
    void rethrowIfFailed() const;

    // Runs the build (first or again). Never throws: a failure is kept.
    void build();
    // Releases the current build (hooks run once) and stops every
    // notification. Called by the container once.
    void dispose();

    // Makes this element rebuild whenever `dependency` changes (for the
    // current build only; a repeated watch of the same entry is one).
    void addDependency(ProviderElementBase* dependency);
    // Runs `hook` when the current build is released: at a rebuild or at
    // the container's disposal, exactly once.
    void addHook(std::function<void()> hook);
    // Ends `connection` when the current build is released.
    void addBuildConnection(const QMetaObject::Connection& connection);

    // Calls `onChange` after every change while `context` lives. One watch
    // per context: watching again from the same context replaces the
    // callback, so a view that watches on every refresh keeps one
    // subscription.
    void watchFrom(QObject* context, std::function<void()> onChange);

    // Reports a change made outside a build (a notifier's new state, a
    // stream's event): clears the failure and emits `changed`. Ignored while
    // building (the build's end reports) and after disposal.
    void valueChanged();

signals:
    // The value or the failure changed. Emitted after a rebuild and after
    // every `valueChanged`, also when the new value equals the old one.
    void changed();

protected:
    // Produces the value; throws to fail.
    virtual void performBuild() = 0;
    // Drops what the current build holds beyond hooks (a stream
    // subscription); called before each rebuild and at disposal.
    virtual void releaseResources() {}
    // Called once at disposal after the build was released.
    virtual void detach() {}

private:
    void releaseBuild();
    void dependencyChanged();

    ProviderContainer* container_;
    const char* name_;
    bool building_ = false;
    bool disposed_ = false;
    std::exception_ptr failure_;
    std::vector<ProviderElementBase*> dependencies_;
    std::vector<QMetaObject::Connection> buildConnections_;
    std::vector<std::function<void()>> hooks_;
    QHash<QObject*, QMetaObject::Connection> contextWatches_;
};

}  // namespace tolvaren
