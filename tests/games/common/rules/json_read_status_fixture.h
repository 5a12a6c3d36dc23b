/*
 * Lets gtest print a JsonReadStatus by its name in failure messages; it sits in the enum's own
 * namespace so that argument lookup finds it.
 */
#pragma once

#include "games/common/rules/json_reader.h"

#include <ostream>

namespace tolvaren {

// Readable read statuses in test failure messages.
inline void PrintTo(JsonReadStatus status, std::ostream* out) {
    switch (status) {
        case JsonReadStatus::ok: *out << "ok"; return;
        case JsonReadStatus::absent: *out << "absent"; return;
        case JsonReadStatus::wrongType: *out << "wrongType"; return;
        case JsonReadStatus::outOfRange: *out << "outOfRange"; return;
    }
}

}  // namespace tolvaren
