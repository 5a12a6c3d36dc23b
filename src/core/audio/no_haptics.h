#pragma once

#include "core/audio/haptics.h"

namespace tolvaren {

// Desktop machines have no vibration motor: every pulse does nothing.
class NoHaptics final : public Haptics {
public:
    void selectionClick() override {}
    void lightImpact() override {}
    void mediumImpact() override {}
    void heavyImpact() override {}
};

}  // namespace tolvaren
