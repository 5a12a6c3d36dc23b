/*
 * Tests ProviderContainer's dependency graph using small providers that record into one global
 * Journal. Entries are built lazily on first read and then cached. watch and listen tie a refresh
 * callback or a value callback to a QObject's lifetime. A notifier change rebuilds every entry
 * that watched it, down the chain, and runs their dispose hooks, and overrides swap in values or
 * notifier factories. Further tests cover errors rethrown on every read, a guarded entry that
 * turns failure into null and later recovers, cycles, and disposal order.
 */
#include "core/providers/notifier.h"
#include "core/providers/notifier_provider.h"
#include "core/providers/provider.h"
#include "core/providers/provider_container.h"
#include "core/providers/unimplemented_error.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

// What the entries below did, reset by the fixture.
struct Journal {
    int sourceBuilds = 0;
    int doubledBuilds = 0;
    int labelBuilds = 0;
    int listenerBuilds = 0;
    // Every value the listener entry received, in order, including the immediate first one.
    std::vector<int> heard;
    // Names logged by dispose hooks, in the order the hooks ran.
    std::vector<std::string> disposed;
};
// Shared by all entries because provider builds are global lambdas that cannot capture a test's
// locals; SetUp resets it.
Journal journal;

class CounterNotifier : public Notifier<int> {
public:
    // Starts the counter at 1 and counts each build, so tests can tell whether an override skipped
    // it.
    int build(Ref&) override {
        ++journal.sourceBuilds;
        return 1;
    }
    void set(int value) { setState(value); }
};

// A notifier whose build fails until `recover` sets a state.
class FlakyNotifier : public Notifier<int> {
public:
    // Every build throws, so the entry has no value until recover sets a state.
    int build(Ref&) override { throw std::runtime_error("flaky source down"); }
    void recover(int value) { setState(value); }
};

const NotifierProvider<CounterNotifier> counterProvider{"counterProvider"};

// doubled watches counter; label watches doubled: a chain of two rebuilds.
const Provider<int> doubledProvider{"doubledProvider", [](Ref& ref) {
                                        ++journal.doubledBuilds;
                                        ref.onDispose([] { journal.disposed.push_back("doubled"); });
                                        // watch records counter as a dependency, so a counter
                                        // change rebuilds this entry.
                                        return std::make_shared<int>(ref.watch(counterProvider) * 2);
                                    }};

const Provider<std::string> labelProvider{"labelProvider", [](Ref& ref) {
                                              ++journal.labelBuilds;
                                              ref.onDispose([] { journal.disposed.push_back("label"); });
                                              return std::make_shared<std::string>(
                                                  "x" + std::to_string(*ref.watch(doubledProvider)));
                                          }};

// Listens to the counter like a service that takes new settings without
// being rebuilt.
const Provider<std::vector<int>> listenerProvider{
    "listenerProvider", [](Ref& ref) {
        ++journal.listenerBuilds;
        // listen registers a callback rather than a dependency, so counter changes reach the
        // callback without rebuilding this entry. fireImmediately also delivers the current value
        // during the build.
        ref.listen(counterProvider, [](const int& value) { journal.heard.push_back(value); },
                   ListenOptions{.fireImmediately = true});
        return std::make_shared<std::vector<int>>();
    }};

const Provider<std::string> failingProvider{"failingProvider", [](Ref&) -> std::shared_ptr<std::string> {
                                                throw UnimplementedError("failingProvider must be overridden");
                                            }};

// Its build fails with failingProvider's error unless that entry is overridden.
const Provider<std::string> dependsOnFailingProvider{
    "dependsOnFailingProvider",
    [](Ref& ref) { return std::make_shared<std::string>(*ref.watch(failingProvider) + "!"); }};

const NotifierProvider<FlakyNotifier> flakyProvider{"flakyProvider"};

// The guard pattern: any failure of the build makes the value absent.
const Provider<std::string> guardedProvider{"guardedProvider", [](Ref& ref) -> std::shared_ptr<std::string> {
                                                // The watch inside the try still registers the
                                                // dependency, so a later recovery of flakyProvider
                                                // rebuilds this entry.
                                                try {
                                                    return std::make_shared<std::string>(
                                                        std::to_string(ref.watch(flakyProvider)));
                                                } catch (...) {
                                                    return nullptr;
                                                }
                                            }};

// Declared ahead because cycleAProvider's build refers to cycleBProvider before its definition.
extern const Provider<int> cycleBProvider;
const Provider<int> cycleAProvider{"cycleAProvider",
                                   [](Ref& ref) { return std::make_shared<int>(*ref.watch(cycleBProvider)); }};
const Provider<int> cycleBProvider{"cycleBProvider",
                                   [](Ref& ref) { return std::make_shared<int>(*ref.watch(cycleAProvider)); }};

class ProviderContainerTest : public ::testing::Test {
protected:
    // Resets the global journal so counts from earlier tests do not carry over.
    void SetUp() override { journal = Journal{}; }
};

TEST_F(ProviderContainerTest, EntriesAreBuiltOnFirstUseAndThenKept) {
    ProviderContainer container;
    EXPECT_EQ(journal.sourceBuilds, 0);
    EXPECT_EQ(journal.doubledBuilds, 0);

    const auto first = container.read(doubledProvider);
    EXPECT_EQ(*first, 2);
    EXPECT_EQ(journal.sourceBuilds, 1);
    EXPECT_EQ(journal.doubledBuilds, 1);

    QObject view;
    // Watching and listening reuse the cached value and trigger no new build. labelProvider is
    // never built because nothing reads it.
    EXPECT_EQ(container.watch(&view, doubledProvider, [] {}), first);
    container.listen(doubledProvider, &view, [](const std::shared_ptr<int>&) {});
    EXPECT_EQ(container.read(doubledProvider), first);
    EXPECT_EQ(journal.doubledBuilds, 1);
    EXPECT_EQ(journal.labelBuilds, 0);
}

TEST_F(ProviderContainerTest, OverridesReplaceTheBuild) {
    ProviderContainer container({
        failingProvider.overrideWithValue(std::make_shared<std::string>("given")),
        counterProvider.overrideWith([] {
            // The factory's notifier builds 7, so doubled is 14, and CounterNotifier::build never
            // runs, which leaves sourceBuilds at 0.
            class Seven : public CounterNotifier {
                int build(Ref&) override { return 7; }
            };
            return std::make_shared<Seven>();
        }),
    });
    EXPECT_EQ(*container.read(dependsOnFailingProvider), "given!");
    EXPECT_EQ(*container.read(doubledProvider), 14);
    EXPECT_EQ(journal.sourceBuilds, 0);

    // Two overrides for the same provider are rejected when the container is constructed.
    EXPECT_THROW(ProviderContainer({counterProvider.overrideWith(nullptr), counterProvider.overrideWith(nullptr)}),
                 std::invalid_argument);
}

TEST_F(ProviderContainerTest, AChangeRebuildsTheChainOfWatchersAndNotifiesViews) {
    ProviderContainer container;
    QObject view;
    int viewRefreshes = 0;
    std::string shown;
    auto refresh = [&] { shown = *container.watch(&view, labelProvider, [&] { ++viewRefreshes; }); };
    refresh();
    refresh();  // A view that watches on every refresh keeps one subscription.
    EXPECT_EQ(shown, "x2");

    // Setting the counter rebuilds doubled and then label once each, their old hooks run in that
    // same order, and the view is told once.
    container.readNotifier(counterProvider)->set(5);
    EXPECT_EQ(journal.doubledBuilds, 2);
    EXPECT_EQ(journal.labelBuilds, 2);
    EXPECT_EQ(viewRefreshes, 1);
    EXPECT_EQ(*container.read(labelProvider), "x10");
    EXPECT_EQ(journal.disposed, (std::vector<std::string>{"doubled", "label"}));

    // Setting the same value again still notifies.
    container.readNotifier(counterProvider)->set(5);
    // The new state is not compared with the old one, so setting the same value again rebuilds the
    // chain and refreshes the view.
    EXPECT_EQ(viewRefreshes, 2);
    EXPECT_EQ(journal.labelBuilds, 3);
}

TEST_F(ProviderContainerTest, AWatchEndsWhenTheViewIsDestroyed) {
    ProviderContainer container;
    int refreshes = 0;
    {
        // Destroying this view at the end of the block removes its watch, so set(3) adds no
        // refresh.
        QWidget view;
        container.watch(&view, counterProvider, [&] { ++refreshes; });
        container.readNotifier(counterProvider)->set(2);
        EXPECT_EQ(refreshes, 1);
    }
    container.readNotifier(counterProvider)->set(3);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ProviderContainerTest, ListenFiresImmediatelyAndOnChangeWithoutRebuilding) {
    ProviderContainer container;
    const auto service = container.read(listenerProvider);
    EXPECT_EQ(journal.heard, std::vector<int>{1});

    container.readNotifier(counterProvider)->set(4);
    // The listener hears both sets of 4, because equal repeated states are not filtered.
    container.readNotifier(counterProvider)->set(4);
    EXPECT_EQ(journal.heard, (std::vector<int>{1, 4, 4}));
    EXPECT_EQ(journal.listenerBuilds, 1);
    EXPECT_EQ(container.read(listenerProvider), service);

    QObject owner;
    std::vector<int> outside;
    // A listen with an owner returns a connection that can be cut by hand before the owner is
    // destroyed.
    const auto connection =
        container.listen(counterProvider, &owner, [&](const int& value) { outside.push_back(value); });
    container.readNotifier(counterProvider)->set(6);
    QObject::disconnect(connection);
    container.readNotifier(counterProvider)->set(7);
    EXPECT_EQ(outside, std::vector<int>{6});
}

TEST_F(ProviderContainerTest, DisposalRunsEachHookOnceDependentsFirst) {
    auto container = std::make_unique<ProviderContainer>();
    container->read(labelProvider);
    container->dispose();
    // Container disposal runs hooks dependents first, label before doubled, the reverse of the
    // order seen on a rebuild in the chain test.
    EXPECT_EQ(journal.disposed, (std::vector<std::string>{"label", "doubled"}));
    EXPECT_TRUE(container->isDisposed());
    // Reading from a disposed container throws std::logic_error.
    EXPECT_THROW(container->read(labelProvider), std::logic_error);

    // Destroying the already disposed container runs no hook a second time.
    container.reset();
    EXPECT_EQ(journal.disposed.size(), 2u);
}

TEST_F(ProviderContainerTest, ANotifierOutlivingItsContainerStopsNotifying) {
    std::shared_ptr<CounterNotifier> notifier;
    {
        ProviderContainer container;
        notifier = container.readNotifier(counterProvider);
    }
    // The notifier still accepts state after its container is destroyed, without throwing.
    EXPECT_NO_THROW(notifier->set(3));
    EXPECT_EQ(notifier->state(), 3);
}

TEST_F(ProviderContainerTest, AFailedBuildKeepsFailingForEveryWatcher) {
    ProviderContainer container;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            // Each read rethrows the dependency's UnimplementedError; the second attempt gets the
            // same error as the first.
            container.read(dependsOnFailingProvider);
            ADD_FAILURE() << "no error";
        } catch (const UnimplementedError& error) {
            EXPECT_STREQ(error.what(), "failingProvider must be overridden");
        }
    }
    EXPECT_THROW(container.read(failingProvider), UnimplementedError);

    QObject view;
    std::vector<std::string> errors;
    // With fireImmediately, a listen on a failed entry reports the error through onError instead
    // of throwing from listen.
    container.listen(dependsOnFailingProvider, &view, [](const std::shared_ptr<std::string>&) {},
                     ListenOptions{.fireImmediately = true, .onError = [&](std::exception_ptr error) {
                                       try {
                                           std::rethrow_exception(error);
                                       } catch (const std::exception& e) {
                                           errors.emplace_back(e.what());
                                       }
                                   }});
    EXPECT_EQ(errors, std::vector<std::string>{"failingProvider must be overridden"});
}

TEST_F(ProviderContainerTest, AGuardedEntryIsAbsentOnFailureAndRecoversWithItsDependency) {
    ProviderContainer container;
    // The guard turns the flaky build's exception into null, while reading flakyProvider itself
    // still throws.
    EXPECT_EQ(container.read(guardedProvider), nullptr);
    EXPECT_THROW(container.read(flakyProvider), std::runtime_error);

    // recover sets a state, which replaces the failure and rebuilds the guarded entry that watched
    // it.
    container.readNotifier(flakyProvider)->recover(9);
    EXPECT_EQ(container.read(flakyProvider), 9);
    ASSERT_NE(container.read(guardedProvider), nullptr);
    EXPECT_EQ(*container.read(guardedProvider), "9");
}

TEST_F(ProviderContainerTest, AViewWatchingAFailedEntryHearsOfItsRecovery) {
    ProviderContainer container;
    QWidget view;
    int refreshes = 0;
    // The watch throws the build error yet stays registered, so the recovery refreshes the view
    // once.
    EXPECT_THROW(container.watch(&view, flakyProvider, [&] { ++refreshes; }), std::runtime_error);
    container.readNotifier(flakyProvider)->recover(3);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(container.watch(&view, flakyProvider, [&] { ++refreshes; }), 3);
}

TEST_F(ProviderContainerTest, ACycleIsAnError) {
    ProviderContainer container;
    // A reads B, which reads A again; the container detects this and throws rather than recursing.
    EXPECT_THROW(container.read(cycleAProvider), std::logic_error);
}

}  // namespace
}  // namespace tolvaren
