// Renders phase B variants as the catalog opens them (through their modules)
// at desktop and phone size in both themes into PNG files under
// <build>/gallery/families/ for a person to look at.
#include "family_png_harness.h"

#include "games/families/phase_b_game_modules.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

class PhaseBPngTest : public testing::FamilyPngHarness {};

TEST_F(PhaseBPngTest, OfferedVariantsAsOpened) {
    const QStringList ids{"hexa_block_puzzle", "coin_sort",      "classic_maze",     "kenken",
                          "nonogram_picross",  "lights_out",     "shoot_merge_2048", "bubble_spinner",
                          "tile_triple_match", "card_stack_sort"};
    for (const auto& module : phaseBGameModules()) {
        const QString& id = module->metadata().id;
        if (!ids.contains(id)) continue;
        savePictures(QStringLiteral("pb_") + id, [&](QSize size) {
            start(id);
            open(*module, size);
            frames(20);
        });
    }
}

}  // namespace
}  // namespace tolvaren
