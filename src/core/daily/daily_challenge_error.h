#pragma once

#include <stdexcept>

namespace tolvaren {

// Thrown when a daily challenge is asked for while no game may be one.
class DailyChallengeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace tolvaren
