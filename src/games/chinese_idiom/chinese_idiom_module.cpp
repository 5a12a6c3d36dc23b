/*
 * Builds the catalog entries of the three Chinese word games from one class. Each factory fills
 * the same metadata shape and differs only in id, text keys, mode, gradient, glyph and featured
 * flag. `buildGame` hands the mode and the first gradient colour to `ChineseIdiomView`.
 * `buildIcon` draws the glyph on a `GlyphTileIcon` shaded between both colours.
 */
#include "games/chinese_idiom/chinese_idiom_module.h"

#include "games/chinese_idiom/ui/chinese_idiom_view.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "shared/rendering/color_shading.h"

namespace tolvaren {
namespace {

// For "IdiomChain" this yields `gameIdiomChainRule1`, `gameIdiomChainRule2` and
// `gameIdiomChainRule3`, so every game gets exactly three rule keys.
QStringList rulesOf(const QString& name) {
    return {QStringLiteral("game") + name + QStringLiteral("Rule1"), QStringLiteral("game") + name +
            QStringLiteral("Rule2"), QStringLiteral("game") + name + QStringLiteral("Rule3")};
}

}  // namespace

// The moved parameters are each read by only one initialiser, so no move leaves another member
// empty. Every module is a word game on a plain canvas and single player only. Each offers all
// four difficulties, is eligible for the daily challenge and is not resumable, with the same five
// search tags; only the featured flag varies.
ChineseIdiomModule::ChineseIdiomModule(QString id, QString titleKey, QString descriptionKey, QStringList ruleKeys,
                                       ChineseWordMode mode, std::array<QColor, 2> gradientColors, QString iconGlyph,
                                       bool isFeatured)
    : ruleKeys_(std::move(ruleKeys)),
      mode_(mode),
      gradientColors_(gradientColors),
      iconGlyph_(std::move(iconGlyph)),
      metadata_{std::move(id),
                std::move(titleKey),
                std::move(descriptionKey),
                GameCategory::word,
                GameEngineTier::plainCanvas,
                {GameMode::singlePlayer},
                {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
                /*dailyEligible=*/true,
                /*resumable=*/false,
                isFeatured,
                {QStringLiteral("idiom"), QStringLiteral("poetry"), QStringLiteral("chinese"), QStringLiteral("成语"),
                 QStringLiteral("唐诗")}} {}

// The idiom chain is featured; the idiom guess below is not.
ChineseIdiomModule ChineseIdiomModule::idiomChain() {
    return {QStringLiteral("idiom_chain"),
            QStringLiteral("gameIdiomChainTitle"),
            QStringLiteral("gameIdiomChainDesc"),
            rulesOf(QStringLiteral("IdiomChain")),
            ChineseWordMode::idiomChain,
            {ColorShading::argb(0xFFDC2626), ColorShading::argb(0xFF991B1B)},
            QStringLiteral("龙"),
            true};
}

ChineseIdiomModule ChineseIdiomModule::idiomGuess() {
    return {QStringLiteral("idiom_guess"),
            QStringLiteral("gameIdiomGuessTitle"),
            QStringLiteral("gameIdiomGuessDesc"),
            rulesOf(QStringLiteral("IdiomGuess")),
            ChineseWordMode::idiomGuess,
            {ColorShading::argb(0xFFD97706), ColorShading::argb(0xFF92400E)},
            QStringLiteral("猜"),
            false};
}

// The id `poetry_fill_in` differs from the stem "PoetryFill" used for the title, description and
// rule keys.
ChineseIdiomModule ChineseIdiomModule::poetryFill() {
    return {QStringLiteral("poetry_fill_in"),
            QStringLiteral("gamePoetryFillTitle"),
            QStringLiteral("gamePoetryFillDesc"),
            rulesOf(QStringLiteral("PoetryFill")),
            ChineseWordMode::poetryFill,
            {ColorShading::argb(0xFF0F766E), ColorShading::argb(0xFF115E59)},
            QStringLiteral("诗"),
            true};
}

QWidget* ChineseIdiomModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // Only the first gradient colour reaches the view, where it becomes the accent of the question
    // panel.
    return new ChineseIdiomView(controller, mode_, gradientColors_[0], parent);
}

// A new icon widget is built on each call, owned by `parent`.
QWidget* ChineseIdiomModule::buildIcon(int size, QWidget* parent) const {
    GlyphTileIcon::Style style;
    style.from = gradientColors_[0];
    style.to = gradientColors_[1];
    style.glyph = iconGlyph_;
    style.glyphScale = 0.52;
    style.textWeight = 900;
    return new GlyphTileIcon(size, style, parent);
}

}  // namespace tolvaren
