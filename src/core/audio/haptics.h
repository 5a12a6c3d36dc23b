#pragma once

namespace tolvaren {

// Haptic feedback pulses. A failure may be thrown; the sound service ignores it.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void selectionClick() = 0;
    virtual void lightImpact() = 0;
    virtual void mediumImpact() = 0;
    virtual void heavyImpact() = 0;
};

}  // namespace tolvaren
