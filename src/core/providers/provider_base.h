#pragma once

#include <memory>

namespace tolvaren {

class ProviderContainer;
class ProviderElementBase;

// The declaration of one service entry. Entries are global constants and are
// identified by their address; the container keeps one element (the live
// value) per entry. Entries cannot be copied, so that an identity never
// splits.
class ProviderBase {
public:
    explicit ProviderBase(const char* name) : name_(name) {}
    virtual ~ProviderBase() = default;

    ProviderBase(const ProviderBase&) = delete;
    ProviderBase& operator=(const ProviderBase&) = delete;

    // The entry's name, used in error messages.
    const char* name() const { return name_; }

    // Creates the element that holds this entry's value in `container`. The
    // element bears `name` (an override passes the name of the entry it
    // replaces).
    virtual std::unique_ptr<ProviderElementBase> createElement(ProviderContainer& container,
                                                               const char* name) const = 0;

private:
    const char* name_;
};

}  // namespace tolvaren
