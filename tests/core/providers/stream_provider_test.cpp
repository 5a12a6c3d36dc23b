/*
 * Tests StreamProvider, whose entry wraps a WatchStream in a value that is loading, data or error,
 * and tests WatchStream itself. Events from a StreamController are queued to the UI thread, so the
 * tests pump the event loop with waitUntil or processEvents before checking. A rebuild swaps the
 * subscription and disposal cancels it. WatchStream::fromSignals turns a QObject's value and error
 * signals into a stream.
 */
#include "core/providers/notifier.h"
#include "core/providers/notifier_provider.h"
#include "core/providers/provider_container.h"
#include "core/providers/stream_controller.h"
#include "core/providers/stream_provider.h"
#include "core/providers/watch_stream.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tolvaren {
namespace {

using ::tolvaren::testing::waitUntil;

// Recovers the message of an error passed as std::exception_ptr; only errors derived from
// std::exception are handled.
std::string messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class SourceNotifier : public Notifier<int> {
public:
    int build(Ref&) override { return 0; }
    // Raises the state by one, so every call is a change that rebuilds watchers.
    void bump() { setState(state() + 1); }
};
const NotifierProvider<SourceNotifier> sourceProvider{"sourceProvider"};

// Overridden in each test with the stream of a controller.
const StreamProvider<int> numbersProvider{"numbersProvider", [](Ref&) { return WatchStream<int>(); }};

TEST(StreamProviderTest, GoesFromLoadingToDataToErrorAndNotifiesWatchers) {
    StreamController<int> controller;
    // The override captures the local controller, which is declared first and so outlives the
    // container.
    ProviderContainer container({numbersProvider.overrideWith([&](Ref&) { return controller.stream(); })});
    QObject view;
    int refreshes = 0;
    auto value = container.watch(&view, numbersProvider, [&] { ++refreshes; });
    // Nothing has been added yet, so the first watch sees loading.
    EXPECT_TRUE(value.isLoading());

    controller.add(5);
    ASSERT_TRUE(waitUntil([&] { return container.read(numbersProvider).hasData(); }));
    // One refresh so far: only the change from loading to data notified the view.
    EXPECT_EQ(*container.read(numbersProvider).dataOrNull(), 5);
    EXPECT_EQ(refreshes, 1);

    controller.addError(std::make_exception_ptr(std::runtime_error("disk gone")));
    ASSERT_TRUE(waitUntil([&] { return container.read(numbersProvider).hasError(); }));
    EXPECT_EQ(messageOf(container.read(numbersProvider).failure()), "disk gone");
    // In the error state, requireData rethrows the stored error.
    EXPECT_THROW(container.read(numbersProvider).requireData(), std::runtime_error);
    EXPECT_EQ(refreshes, 2);

    controller.add(6);
    ASSERT_TRUE(waitUntil([&] { return container.read(numbersProvider).hasData(); }));
    // A value after an error replaces it; the stream keeps delivering.
    EXPECT_EQ(container.read(numbersProvider).requireData(), 6);
}

TEST(StreamProviderTest, AFailingBuildBecomesTheErrorValue) {
    ProviderContainer container({numbersProvider.overrideWith(
        [](Ref&) -> WatchStream<int> { throw std::runtime_error("no storage"); })});
    // The throwing build is stored as the error value, so read returns it instead of throwing.
    const auto value = container.read(numbersProvider);
    ASSERT_TRUE(value.hasError());
    EXPECT_EQ(messageOf(value.failure()), "no storage");
}

TEST(StreamProviderTest, RebuildAndDisposalEndTheSubscription) {
    StreamController<int> controller;
    int builds = 0;
    auto container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        numbersProvider.overrideWith([&](Ref& ref) {
            ++builds;
            ref.watch(sourceProvider);
            return controller.stream();
        })});
    // The first read subscribes once to the controller's stream.
    container->read(numbersProvider);
    EXPECT_EQ(controller.listenerCount(), 1);

    controller.add(1);
    // The event is still queued when bump rebuilds the entry. The old subscription is cancelled
    // and a new one made, so the count stays at 1 and the entry is loading again.
    container->readNotifier(sourceProvider)->bump();  // rebuilt before the event arrives
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(controller.listenerCount(), 1);
    EXPECT_TRUE(container->read(numbersProvider).isLoading());
    QCoreApplication::processEvents();
    // The event added before the rebuild still reaches the new subscription,
    // which is the one listening when it is delivered.
    EXPECT_EQ(container->read(numbersProvider).requireData(), 1);

    container->dispose();
    // Disposal cancels the remaining subscription.
    EXPECT_EQ(controller.listenerCount(), 0);
}

TEST(WatchStreamTest, ControllerDeliversOnTheUiThreadInOrderAndNotAfterCancel) {
    StreamController<int> controller;
    std::vector<int> received;
    bool onUiThread = true;
    auto subscription = controller.stream().listen([&](const int& value) {
        onUiThread = onUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        received.push_back(value);
    });
    // Adds come from a worker thread, and the listener checks that each delivery runs on the
    // application thread.
    std::thread producer([&] {
        for (int i = 0; i < 50; ++i) {
            controller.add(i);
        }
    });
    producer.join();
    // The 50 values arrive in the order they were added.
    ASSERT_TRUE(waitUntil([&] { return received.size() == 50; }));
    EXPECT_TRUE(onUiThread);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(received[i], i);
    }

    controller.add(99);
    // Cancelling before the event loop runs drops the 99 that is already queued.
    subscription.cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(received.size(), 50u);
    EXPECT_FALSE(subscription.isActive());
}

// A Q_OBJECT class in a test file; the moc include at the end of the file supplies its signal
// code.
class Emitter : public QObject {
    Q_OBJECT

signals:
    void valueReady(const std::string& value);
    void failed(std::exception_ptr error);
};

TEST(WatchStreamTest, FromSignalsDeliversValuesAndErrorsUntilCancelled) {
    Emitter emitter;
    const auto stream = WatchStream<std::string>::fromSignals(&emitter, &Emitter::valueReady, &Emitter::failed);
    std::vector<std::string> events;
    auto subscription = stream.listen([&](const std::string& value) { events.push_back(value); },
                                      [&](std::exception_ptr error) { events.push_back("error: " + messageOf(error)); });
    // The signals reach the listener without pumping the event loop: "a" and the error are
    // recorded, and "c", emitted after cancel, is not.
    emit emitter.valueReady("a");
    emit emitter.failed(std::make_exception_ptr(std::runtime_error("b")));
    subscription.cancel();
    emit emitter.valueReady("c");
    EXPECT_EQ(events, (std::vector<std::string>{"a", "error: b"}));
}

}  // namespace
}  // namespace tolvaren

#include "stream_provider_test.moc"
