/*
 * Reads the word and brain variant table into one PhaseEConfig per row and wraps each row in a
 * module that builds the matching view. It also owns the two word banks that the word guess
 * records use. Rows have seven fields, so a row's values hold only its record. Modules are built
 * once for phaseEGameModules, with the category chosen by place, and phaseEConfigs reads the table
 * anew on every call.
 */
#include "games/families/phase_e_registry.h"

#include "games/families/brain/brain_grid_game.h"
#include "games/families/family_game_module.h"
#include "games/families/phase_variants.h"
#include "games/families/word/quiz_trivia_game.h"
#include "games/families/word/word_guess_game.h"

#include <optional>

// Resources of a static library are registered explicitly.
static void registerPhaseEResources() { Q_INIT_RESOURCE(phase_e_variants); }

namespace tolvaren {

namespace {

// Places up to this number are word games; later ones are brain games.
constexpr int kWordPlaces = 50;

// A name's position in the list becomes the QuizTopic value, so the list must follow the enum's
// order: romanNumerals at index 2 casts to the third enumerator. An unknown name gives nullopt.
std::optional<QuizTopic> topicNamed(const QString& name) {
    static const QStringList names{QStringLiteral("mentalMath"),    QStringLiteral("binaryHex"),
                                   QStringLiteral("romanNumerals"), QStringLiteral("worldTrivia"),
                                   QStringLiteral("scienceSpace"),  QStringLiteral("logicSequence"),
                                   QStringLiteral("stroopColor"),   QStringLiteral("vocabSynonyms")};
    const auto at = names.indexOf(name);
    return at < 0 ? std::nullopt : std::optional<QuizTopic>(static_cast<QuizTopic>(at));
}

// The variant table: place, id, rule group, the two colours, the icon and
// the record's values by name (see the table's header).
constexpr int kFields = 7;

std::optional<PhaseEConfig> configOf(const PhaseVariantRow& row) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    PhaseVariantValues v(row.values[0]);
    PhaseEConfig config;
    if (row.group == QLatin1String("word")) {
        // Any bank other than sixLetterWords, even a misspelt one, picks the five letter bank. The
        // record stays complete because the key was read.
        const QString bank = v.text("bank");
        const int attempts = v.number("maxAttempts");
        config = WordGuessConfig{bank == QLatin1String("sixLetterWords") ? sixLetterWords() : fiveLetterWords(),
                                 attempts, accent};
    } else if (row.group == QLatin1String("quiz")) {
        const QString topic = v.text("topic");
        const int rounds = v.number("totalRounds");
        // An unknown topic falls back to mentalMath instead of dropping the row.
        config = QuizTriviaConfig{topicNamed(topic).value_or(QuizTopic::mentalMath), rounds, accent, icon};
    } else {
        // Only group odd plays odd one out; every other group that is neither word nor quiz plays
        // Schulte order.
        const BrainGridMode mode =
            row.group == QLatin1String("odd") ? BrainGridMode::oddOneOut : BrainGridMode::schulteOrder;
        const int size = v.number("size");
        const int rounds = v.number("rounds");
        config = BrainGridConfig{size, mode, accent, icon, rounds};
    }
    return v.complete() ? std::optional<PhaseEConfig>(std::move(config)) : std::nullopt;
}

QWidget* makeView(const WordGuessConfig& c, QWidget* parent, GameSessionController* controller) {
    return new WordGuessView(controller, c, parent);
}
QWidget* makeView(const QuizTriviaConfig& c, QWidget* parent, GameSessionController* controller) {
    return new QuizTriviaView(controller, c, parent);
}
QWidget* makeView(const BrainGridConfig& c, QWidget* parent, GameSessionController* controller) {
    return new BrainGridView(controller, c, parent);
}

constexpr auto kMakeView = [](const auto& record, QWidget* parent, GameSessionController* controller) {
    return makeView(record, parent, controller);
};

using Variant = PhaseVariantRecord<PhaseEConfig>;

std::vector<Variant> readVariants() {
    registerPhaseEResources();
    return phaseVariantRecords<PhaseEConfig>(
        phaseVariantRows(QStringLiteral(":/games/phase_e_variants.tsv"), kFields), configOf);
}

std::vector<GameModulePtr> buildPhaseE() {
    std::vector<GameModulePtr> modules;
    for (const Variant& variant : readVariants()) {
        // The variant's place alone decides the category, whatever its rule group is.
        const GameCategory category = variant.row.place <= kWordPlaces ? GameCategory::word : GameCategory::brain;
        modules.push_back(phaseVariantModule(QStringLiteral("pe_"), variant.row, category, {GameMode::singlePlayer},
                                             phaseVariantBuilder(variant.config, kMakeView)));
    }
    return modules;
}

}  // namespace

// Both banks are built on first use and kept. Their words are upper case and exactly as long as
// the bank's name says: 24 words of five letters here and 20 of six below.
const QStringList& fiveLetterWords() {
    static const QStringList words{
        QStringLiteral("APPLE"), QStringLiteral("BRAVE"), QStringLiteral("CLOUD"), QStringLiteral("DREAM"),
        QStringLiteral("EAGLE"), QStringLiteral("FLAME"), QStringLiteral("GRAPE"), QStringLiteral("HEART"),
        QStringLiteral("IVORY"), QStringLiteral("JOKER"), QStringLiteral("KNIFE"), QStringLiteral("LEMON"),
        QStringLiteral("MAGIC"), QStringLiteral("NOBLE"), QStringLiteral("OCEAN"), QStringLiteral("PEARL"),
        QStringLiteral("QUEST"), QStringLiteral("RIVER"), QStringLiteral("SOLAR"), QStringLiteral("TIGER"),
        QStringLiteral("UNITY"), QStringLiteral("VIVID"), QStringLiteral("WHALE"), QStringLiteral("ZEBRA")};
    return words;
}

const QStringList& sixLetterWords() {
    static const QStringList words{
        QStringLiteral("PLANET"), QStringLiteral("ROCKET"), QStringLiteral("SILVER"), QStringLiteral("CASTLE"),
        QStringLiteral("FOREST"), QStringLiteral("GALAXY"), QStringLiteral("ISLAND"), QStringLiteral("JUNGLE"),
        QStringLiteral("KNIGHT"), QStringLiteral("METEOR"), QStringLiteral("NEBULA"), QStringLiteral("ORACLE"),
        QStringLiteral("PUZZLE"), QStringLiteral("QUARTZ"), QStringLiteral("SHIELD"), QStringLiteral("TEMPLE"),
        QStringLiteral("VORTEX"), QStringLiteral("WIZARD"), QStringLiteral("ZENITH"), QStringLiteral("BRIGHT")};
    return words;
}

std::vector<PhaseVariantConfig<PhaseEConfig>> phaseEConfigs() { return phaseVariantConfigs(readVariants()); }

// Built on the first call and kept; phaseEConfigs reads the table separately and does not touch
// these modules.
const std::vector<GameModulePtr>& phaseEGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseE();
    return modules;
}

}  // namespace tolvaren
