/*
 * Stores the shared pointer that a plain entry's build function returns, replacing it on every
 * build.
 */
#pragma once

#include "core/providers/ref.h"
#include "core/providers/value_element.h"

#include <functional>
#include <memory>
#include <utility>

namespace tolvaren {

// The element of a plain entry: the shared value its build returned.
template <typename T>
class ProviderElement : public ValueElement<std::shared_ptr<T>> {
public:
    using Build = std::function<std::shared_ptr<T>(Ref&)>;

    ProviderElement(ProviderContainer& container, const char* name, Build build)
        : ValueElement<std::shared_ptr<T>>(container, name), build_(std::move(build)) {}

protected:
    void performBuild() override {
        // The old value is dropped before the build runs, so it is not held during the build, and
        // a throwing build leaves null rather than a stale value.
        value_.reset();
        Ref ref(*this);
        value_ = build_(ref);
    }

    std::shared_ptr<T> currentValue() const override { return value_; }

private:
    Build build_;
    std::shared_ptr<T> value_;
};

}  // namespace tolvaren
