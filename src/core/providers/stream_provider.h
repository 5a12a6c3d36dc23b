#pragma once

#include "core/providers/async_value.h"
#include "core/providers/stream_element.h"
#include "core/providers/typed_provider.h"

namespace tolvaren {

// A stream entry: its build returns a `WatchStream<T>`; the entry's value is
// an `AsyncValue<T>` (loading until the first event, then the latest data or
// error) and watchers are notified of every event.
//
//     inline const StreamProvider<std::vector<GameStat>> allStatsProvider{
//         "allStatsProvider", [](Ref& ref) { return ref.watch(gameStorageProvider)->watchAllStats(); }};
//
// `overrideWith(build)` replaces the build in one container.
template <typename T>
class StreamProvider
    : public TypedProvider<StreamProvider<T>, StreamElement<T>, typename StreamElement<T>::Build> {
public:
    using Value = AsyncValue<T>;
    using Build = typename StreamElement<T>::Build;

    using TypedProvider<StreamProvider<T>, StreamElement<T>, Build>::TypedProvider;
};

}  // namespace tolvaren
