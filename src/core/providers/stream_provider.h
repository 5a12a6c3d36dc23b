#pragma once

#include "core/providers/async_value.h"
#include "core/providers/provider_base.h"
#include "core/providers/provider_override.h"
#include "core/providers/stream_element.h"

#include <memory>
#include <utility>

namespace tolvaren {

// A stream entry: its build returns a `WatchStream<T>`; the entry's value is
// an `AsyncValue<T>` (loading until the first event, then the latest data or
// error) and watchers are notified of every event.
//
//     inline const StreamProvider<QList<GameStat>> allStatsProvider{
//         "allStatsProvider", [](Ref& ref) { return ref.watch(gameStorageProvider)->watchAllStats(); }};
template <typename T>
class StreamProvider : public ProviderBase {
public:
    using Element = StreamElement<T>;
    using Value = AsyncValue<T>;
    using Build = typename Element::Build;

    StreamProvider(const char* name, Build build) : ProviderBase(name), build_(std::move(build)) {}

    ProviderOverride overrideWith(Build build) const {
        return ProviderOverride(*this, std::make_shared<StreamProvider<T>>(name(), std::move(build)));
    }

    std::unique_ptr<ProviderElementBase> createElement(ProviderContainer& container,
                                                       const char* elementName) const override {
        return std::make_unique<Element>(container, elementName, build_);
    }

private:
    Build build_;
};

}  // namespace tolvaren
