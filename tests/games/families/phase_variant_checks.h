#pragma once

// Lookups into a list of family variants and the checks every variant's
// catalog entry passes, for the tests of the variant lists.

#include "core/registry/game_module.h"
#include "games/families/family_game_module.h"
#include "games/families/family_variant_table.h"
#include "shared/rendering/icon_font.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tolvaren::testing {

// The family module of `id` in a variant list; null when the list has none.
inline const FamilyGameModule* variantNamed(const std::vector<GameModulePtr>& modules, const QString& id) {
    for (const auto& module : modules) {
        if (module->metadata().id == id) {
            return dynamic_cast<const FamilyGameModule*>(module.get());
        }
    }
    return nullptr;
}

// A new view of that variant (without a session); null when there is no
// such variant or its view is of another kind.
template <class View>
std::unique_ptr<View> variantView(const std::vector<GameModulePtr>& modules, const QString& id) {
    const FamilyGameModule* module = variantNamed(modules, id);
    if (module == nullptr) {
        return nullptr;
    }
    QWidget* widget = module->buildGame(nullptr, nullptr);
    auto* view = dynamic_cast<View*>(widget);
    if (view == nullptr) {
        delete widget;
    }
    return std::unique_ptr<View>(view);
}

// The rows of one phase of the declared variant table, in list order.
inline std::vector<FamilyVariantRow> declaredVariantRows(char phase) {
    std::vector<FamilyVariantRow> rows;
    for (const FamilyVariantRow& row : familyVariantTable()) {
        if (row.phase == phase) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The three rule keys of a group: "<prefix><group>_r1" to "_r3".
inline QStringList variantRuleKeys(const QString& prefix, const QString& group) {
    return {prefix + group + QStringLiteral("_r1"), prefix + group + QStringLiteral("_r2"),
            prefix + group + QStringLiteral("_r3")};
}

// What every variant's catalog entry has: its title and description under
// `prefix`, a plain canvas, the four difficulties, daily and resumable, not
// featured, no search words, no badge, two tile colours and a glyph of the
// icon font.
inline void expectVariantEntry(const FamilyGameModule& module, const QString& prefix) {
    const GameMetadata& metadata = module.metadata();
    EXPECT_EQ(metadata.titleKey, prefix + metadata.id + QStringLiteral("_t"));
    EXPECT_EQ(metadata.descriptionKey, prefix + metadata.id + QStringLiteral("_d"));
    EXPECT_EQ(metadata.engineTier, GameEngineTier::plainCanvas);
    EXPECT_EQ(metadata.supportedDifficulties.size(), 4);
    EXPECT_TRUE(metadata.dailyEligible);
    EXPECT_TRUE(metadata.resumable);
    EXPECT_FALSE(metadata.isFeatured);
    EXPECT_TRUE(metadata.tags.isEmpty());
    EXPECT_FALSE(module.badgeText().has_value());
    EXPECT_EQ(module.gradientColors().size(), 2u);
    EXPECT_TRUE(IconFont::has(module.icon())) << module.icon().toStdString();
}

}  // namespace tolvaren::testing
