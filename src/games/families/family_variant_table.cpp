/*
 * Exposes the variant rows as a span over one constant array, in their listed order.
 */
#include "games/families/family_variant_table.h"

namespace tolvaren {
namespace {

constexpr FamilyVariantRow kRows[] = {
#include "games/families/family_variants.inc"
};

}  // namespace

std::span<const FamilyVariantRow> familyVariantTable() {
    return kRows;
}

}  // namespace tolvaren
