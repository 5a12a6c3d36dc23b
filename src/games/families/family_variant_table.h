#pragma once

#include <cstdint>
#include <span>

namespace tolvaren {

// One declared family variant of the phase lists B to F. Every row has its
// phase, its place in that phase's list, its id and rule group, and whether
// the catalog offers it; an offered row also has its category, the two
// colours of its icon tile and its catalog icon (empty otherwise).
struct FamilyVariantRow {
    char phase;  // 'B' .. 'F'
    int place;   // 1-based place in the phase list
    const char* id;
    const char* group;
    bool offered;
    const char* category;
    std::uint32_t gradientFrom;
    std::uint32_t gradientTo;
    const char* icon;
};

// All 450 declared variants, phase by phase, each phase in list order.
std::span<const FamilyVariantRow> familyVariantTable();

}  // namespace tolvaren
