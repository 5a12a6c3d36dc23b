#pragma once

#include <stdexcept>

namespace tolvaren {

// Raised by a service entry that has no implementation of its own and must be
// supplied by an override when the container is created (for example the
// platform preferences instance).
class UnimplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace tolvaren
