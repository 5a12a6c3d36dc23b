#pragma once

#include "core/providers/provider_base.h"

#include <memory>
#include <utility>

namespace tolvaren {

// Replaces how one entry is built inside one container. Made by the entries'
// `overrideWith...` operations and handed to the container's constructor.
class ProviderOverride {
public:
    ProviderOverride(const ProviderBase& target, std::shared_ptr<const ProviderBase> replacement)
        : target_(&target), replacement_(std::move(replacement)) {}

    const ProviderBase& target() const { return *target_; }
    const ProviderBase& replacement() const { return *replacement_; }

private:
    const ProviderBase* target_;
    std::shared_ptr<const ProviderBase> replacement_;
};

}  // namespace tolvaren
