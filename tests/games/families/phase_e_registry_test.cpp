// The word and brain variant list: its order, categories, rule groups and
// records, the word banks, and the 34 variants the shipped registry offers.
#include "phase_variant_checks.h"

#include "core/registry/game_registry.h"
#include "core/registry/game_registry_composition.h"
#include "games/families/brain/brain_grid_game.h"
#include "games/families/family_game_module.h"
#include "games/families/phase_e_registry.h"
#include "games/families/word/quiz_trivia_game.h"
#include "games/families/word/word_guess_game.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>

namespace tolvaren {
namespace {

// Takes a 1-based place, so place 1 reads index 0. A place of 0 turns into the largest size_t
// value, and at() then throws std::out_of_range.
const FamilyGameModule& moduleAt(int place) {
    return dynamic_cast<const FamilyGameModule&>(*phaseEGameModules().at(static_cast<std::size_t>(place - 1)));
}

// Returns the phase E module with this id. The last test compares it by pointer with composed
// entries.
const FamilyGameModule* moduleNamed(const QString& id) { return testing::variantNamed(phaseEGameModules(), id); }

// A view of the module (without a session), kept until the end of the test.
template <class View>
std::unique_ptr<View> viewOf(const QString& id) {
    // Ownership of the view passes to the caller through the unique_ptr.
    return testing::variantView<View>(phaseEGameModules(), id);
}

TEST(PhaseERegistryTest, HoldsTheHundredVariantsInListOrder) {
    const auto& modules = phaseEGameModules();
    ASSERT_EQ(modules.size(), 100u);
    EXPECT_EQ(&modules, &phaseEGameModules());
    // Sampled places with the id and rule group expected there, picked around the word and brain
    // boundary at places 50 and 51 and at both ends of the list.
    const struct {
        int place;
        const char* id;
        const char* group;
    } spots[] = {{1, "word_guess_5", "word"},     {5, "mini_crossword", "quiz"},  {9, "hangman_classic", "word"},
                 {50, "pattern_matrix_iq", "odd"}, {51, "schulte_grid", "schulte"}, {52, "stroop_color_test", "quiz"},
                 {65, "math_60s_sprint", "quiz"},  {98, "shortest_route_tsp", "schulte"},
                 {100, "daily_brain_fitness", "quiz"}};
    for (const auto& spot : spots) {
        const FamilyGameModule& module = moduleAt(spot.place);
        EXPECT_EQ(module.metadata().id, QLatin1String(spot.id)) << spot.place;
        const QString group = QLatin1String(spot.group);
        // The expected rule keys are built from the "pe_" prefix and the sampled group.
        EXPECT_EQ(module.ruleKeys(), testing::variantRuleKeys(QStringLiteral("pe_"), group));
    }
    QSet<QString> ids;
    int wordGroup = 0;
    int quizGroup = 0;
    int schulteGroup = 0;
    int oddGroup = 0;
    for (int place = 1; place <= 100; ++place) {
        const FamilyGameModule& module = moduleAt(place);
        const GameMetadata& metadata = module.metadata();
        SCOPED_TRACE(metadata.id.toStdString());
        ids.insert(metadata.id);
        // The category follows the place alone: places 1 to 50 are word games and 51 to 100 are
        // brain games, whatever view the builder makes.
        EXPECT_EQ(metadata.category, place <= 50 ? GameCategory::word : GameCategory::brain);
        testing::expectVariantEntry(module, QStringLiteral("pe_"));
        const QString first = module.ruleKeys().front();
        // Counts variants by their first rule key. The totals 16 + 56 + 13 + 15 make 100, so every
        // variant falls in one of the four groups.
        wordGroup += first == QLatin1String("pe_word_r1") ? 1 : 0;
        quizGroup += first == QLatin1String("pe_quiz_r1") ? 1 : 0;
        schulteGroup += first == QLatin1String("pe_schulte_r1") ? 1 : 0;
        oddGroup += first == QLatin1String("pe_odd_r1") ? 1 : 0;
    }
    // A set size of 100 means no id appears twice.
    EXPECT_EQ(ids.size(), 100);
    EXPECT_EQ(wordGroup, 16);
    EXPECT_EQ(quizGroup, 56);
    EXPECT_EQ(schulteGroup, 13);
    EXPECT_EQ(oddGroup, 15);
}

TEST(PhaseERegistryTest, BuildersMakeTheFamilyViewsWithTheVariantRecords) {
    const auto pattern = viewOf<BrainGridView>(QStringLiteral("pattern_matrix_iq"));
    ASSERT_TRUE(pattern);
    // pattern_matrix_iq sits at place 50 and so is filed as a word game, even though its builder
    // makes a brain grid view.
    EXPECT_EQ(moduleNamed(QStringLiteral("pattern_matrix_iq"))->metadata().category, GameCategory::word);
    EXPECT_EQ(pattern->engine().config().mode, BrainGridMode::oddOneOut);
    EXPECT_EQ(pattern->engine().config().size, 4);
    EXPECT_EQ(pattern->engine().config().rounds, 8);
    EXPECT_EQ(pattern->engine().config().accentColor, 0xFF7C3AEDu);
    EXPECT_EQ(pattern->engine().config().icon, "auto_awesome_mosaic_rounded");

    const auto schulte = viewOf<BrainGridView>(QStringLiteral("schulte_grid"));
    ASSERT_TRUE(schulte);
    EXPECT_EQ(schulte->engine().config().mode, BrainGridMode::schulteOrder);
    EXPECT_EQ(schulte->engine().config().size, 5);

    const auto stroop = viewOf<QuizTriviaView>(QStringLiteral("stroop_color_test"));
    ASSERT_TRUE(stroop);
    // stroop_color_test sits at place 52 and so is filed as a brain game, though it plays as a
    // quiz view.
    EXPECT_EQ(moduleNamed(QStringLiteral("stroop_color_test"))->metadata().category, GameCategory::brain);
    EXPECT_EQ(stroop->config().topic, QuizTopic::stroopColor);
    EXPECT_EQ(stroop->config().totalRounds, 10);

    const auto sprint = viewOf<QuizTriviaView>(QStringLiteral("math_60s_sprint"));
    ASSERT_TRUE(sprint);
    EXPECT_EQ(sprint->config().topic, QuizTopic::mentalMath);
    EXPECT_EQ(sprint->config().totalRounds, 12);
    EXPECT_EQ(sprint->config().accentColor, 0xFFDC2626u);
    EXPECT_EQ(sprint->config().icon, "timer_rounded");

    const auto mini = viewOf<QuizTriviaView>(QStringLiteral("mini_crossword"));
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->config().topic, QuizTopic::vocabSynonyms);

    const auto six = viewOf<WordGuessView>(QStringLiteral("word_guess_6"));
    ASSERT_TRUE(six);
    // The six-letter variant must use exactly the shared six-letter bank, compared by value.
    EXPECT_EQ(six->engine().config().wordBank, sixLetterWords());
    EXPECT_EQ(six->engine().config().maxAttempts, 6);
    EXPECT_EQ(six->engine().config().accentColor, 0xFF0EA5E9u);
    const auto five = viewOf<WordGuessView>(QStringLiteral("word_guess_5"));
    ASSERT_TRUE(five);
    EXPECT_EQ(five->engine().config().wordBank, fiveLetterWords());
    // Two calls of one builder give two views with equal records.
    const auto again = viewOf<WordGuessView>(QStringLiteral("word_guess_5"));
    ASSERT_TRUE(again);
    // Different addresses show that each call builds a new view.
    EXPECT_NE(again.get(), five.get());
    EXPECT_EQ(again->engine().config().wordBank, five->engine().config().wordBank);
}

// Builds every variant with null arguments and checks its record against the rules of its view
// type. Along the way it counts which word bank each word-guess view uses.
TEST(PhaseERegistryTest, EveryRecordFollowsItsGroupRules) {
    int fiveBank = 0;
    int sixBank = 0;
    for (int place = 1; place <= 100; ++place) {
        const FamilyGameModule& module = moduleAt(place);
        SCOPED_TRACE(module.metadata().id.toStdString());
        std::unique_ptr<QWidget> view(module.buildGame(nullptr, nullptr));
        ASSERT_TRUE(view);
        const std::uint32_t accent = module.gradientColors().front().rgba();
        if (auto* word = dynamic_cast<WordGuessView*>(view.get())) {
            EXPECT_EQ(word->engine().config().maxAttempts, 6);
            EXPECT_EQ(word->engine().config().accentColor, accent);
            fiveBank += word->engine().config().wordBank == fiveLetterWords() ? 1 : 0;
            sixBank += word->engine().config().wordBank == sixLetterWords() ? 1 : 0;
        } else if (auto* quiz = dynamic_cast<QuizTriviaView*>(view.get())) {
            // Stroop quizzes play 10 rounds, the quizzes at places 65 and 100 play 12, and all
            // other quizzes play 8. For example math_60s_sprint at place 65 gets 12, matching the
            // spot check above.
            const int rounds = quiz->config().topic == QuizTopic::stroopColor ? 10 : place == 65 || place == 100 ? 12 : 8;
            EXPECT_EQ(quiz->config().totalRounds, rounds);
            EXPECT_EQ(quiz->config().accentColor, accent);
            EXPECT_EQ(QString::fromStdString(quiz->config().icon), module.icon());
        } else if (auto* grid = dynamic_cast<BrainGridView*>(view.get())) {
            const BrainGridConfig& config = grid->engine().config();
            EXPECT_EQ(config.rounds, 8);
            EXPECT_GE(config.size, 3);
            EXPECT_LE(config.size, 5);
            // Grids whose first rule key is "pe_odd_r1" must run odd-one-out. Every other grid
            // must run the Schulte ordering.
            EXPECT_EQ(config.mode, module.ruleKeys().front() == QLatin1String("pe_odd_r1") ? BrainGridMode::oddOneOut
                                                                                          : BrainGridMode::schulteOrder);
            EXPECT_EQ(config.accentColor, accent);
            EXPECT_EQ(QString::fromStdString(config.icon), module.icon());
        } else {
            ADD_FAILURE() << "not a word or brain family view";
        }
    }
    EXPECT_EQ(fiveLetterWords().size(), 24);
    EXPECT_EQ(sixLetterWords().size(), 20);
    // Nine views use the five-letter bank and seven use the six-letter bank, together 16, as many
    // as the word group holds.
    EXPECT_EQ(fiveBank, 9);
    EXPECT_EQ(sixBank, 7);
}

TEST(PhaseERegistryTest, TheShippedRegistryOffersThirtyFourOfThem) {
    GameModuleSources sources = shippedGameModules();
    // Composes once for the size, then composes again with the same sources to collect the offered
    // phase E ids.
    const std::size_t with = composeGameModules(sources, RemoteCatalogSnapshot{}, {}).size();
    std::vector<QString> offered;
    for (const auto& module : composeGameModules(sources, RemoteCatalogSnapshot{}, {})) {
        if (moduleNamed(module->metadata().id) == module.get()) {
            offered.push_back(module->metadata().id);
        }
    }
    // The phase E list is found by its first module and removed, so the difference in size is what
    // phase E adds to the catalog.
    std::erase_if(sources.phaseLists, [](const std::vector<GameModulePtr>& phase) {
        return !phase.empty() && phase.front() == phaseEGameModules().front();
    });
    const std::size_t without = composeGameModules(sources, RemoteCatalogSnapshot{}, {}).size();
    EXPECT_EQ(with - without, 34u);
    ASSERT_EQ(offered.size(), 34u);
    EXPECT_EQ(offered.front(), QStringLiteral("word_guess_5"));
    // Indices 17 and 18 straddle the boundary between place 50 and place 51, so 18 offered
    // variants come from the word half and the rest from the brain half.
    EXPECT_EQ(offered[17], QStringLiteral("pattern_matrix_iq"));
    EXPECT_EQ(offered[18], QStringLiteral("schulte_grid"));
    EXPECT_EQ(offered.back(), QStringLiteral("odd_one_out"));
    // The ids the built-in games hold are left out.
    for (const char* id : {"hangman_classic", "idiom_chain", "simon_sequence", "chimp_memory_test"}) {
        EXPECT_EQ(std::count(offered.begin(), offered.end(), QLatin1String(id)), 0) << id;
    }
}

}  // namespace
}  // namespace tolvaren
