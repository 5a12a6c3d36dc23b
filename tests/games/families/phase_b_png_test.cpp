// Renders phase B variants as the catalog opens them (through their modules)
// at desktop and phone size in both themes into PNG files under
// <build>/gallery/families/ for a person to look at.
#include "games/common/game_view_harness.h"
#include "games/families/phase_b_game_modules.h"

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

class PhaseBPngTest : public testing::GameViewHarness {};

TEST_F(PhaseBPngTest, OfferedVariantsAsOpened) {
    const QStringList ids{"hexa_block_puzzle", "coin_sort",      "classic_maze",     "kenken",
                          "nonogram_picross",  "lights_out",     "shoot_merge_2048", "bubble_spinner",
                          "tile_triple_match", "card_stack_sort"};
    for (const auto& module : phaseBGameModules()) {
        const QString& id = module->metadata().id;
        if (!ids.contains(id)) continue;
        for (const auto& [size, sizeName] : {std::pair{kDesktop, "1280x800"}, std::pair{kPhone, "390x844"}}) {
            for (bool dark : {false, true}) {
                const QString name = QStringLiteral("pb_%1_%2_%3.png")
                                         .arg(id, QLatin1String(sizeName), dark ? QStringLiteral("dark")
                                                                                : QStringLiteral("light"));
                SCOPED_TRACE(name.toStdString());
                start(id);
                open(*module, size);
                frames(20);
                ASSERT_TRUE(savePng(QStringLiteral("families"), name, dark ? AppTheme::dark() : AppTheme::light()));
            }
        }
    }
}

}  // namespace
}  // namespace tolvaren
