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

constexpr int kWordPlaces = 50;

std::optional<QuizTopic> topicNamed(const QString& name) {
    static const QStringList names{QStringLiteral("mentalMath"),    QStringLiteral("binaryHex"),
                                   QStringLiteral("romanNumerals"), QStringLiteral("worldTrivia"),
                                   QStringLiteral("scienceSpace"),  QStringLiteral("logicSequence"),
                                   QStringLiteral("stroopColor"),   QStringLiteral("vocabSynonyms")};
    const auto at = names.indexOf(name);
    return at < 0 ? std::nullopt : std::optional<QuizTopic>(static_cast<QuizTopic>(at));
}

// The variant table: place, id, rule group, the two colours, the icon and
// two values of the family's record (word bank and attempts, topic and
// questions, or grid size and rounds); the second is a whole number.
constexpr int kFields = 8;

PhaseEConfig configOf(const PhaseVariantRow& row, int second) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    const QString& first = row.values[0];
    if (row.group == QLatin1String("word")) {
        const QStringList& bank = first == QLatin1String("sixLetterWords") ? sixLetterWords() : fiveLetterWords();
        return WordGuessConfig{bank, second, accent};
    }
    if (row.group == QLatin1String("quiz")) {
        return QuizTriviaConfig{topicNamed(first).value_or(QuizTopic::mentalMath), second, accent, icon};
    }
    const BrainGridMode mode = row.group == QLatin1String("odd") ? BrainGridMode::oddOneOut : BrainGridMode::schulteOrder;
    return BrainGridConfig{first.toInt(), mode, accent, icon, second};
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

struct Variant {
    PhaseVariantRow row;
    PhaseEConfig config;
};

std::vector<Variant> readVariants() {
    registerPhaseEResources();
    std::vector<Variant> variants;
    for (PhaseVariantRow& row : phaseVariantRows(QStringLiteral(":/games/phase_e_variants.tsv"), kFields)) {
        bool ok = false;
        const int second = row.values[1].toInt(&ok);
        if (!ok) {
            continue;
        }
        PhaseEConfig config = configOf(row, second);
        variants.push_back({std::move(row), std::move(config)});
    }
    return variants;
}

std::vector<GameModulePtr> buildPhaseE() {
    std::vector<GameModulePtr> modules;
    for (const Variant& variant : readVariants()) {
        const GameCategory category = variant.row.place <= kWordPlaces ? GameCategory::word : GameCategory::brain;
        modules.push_back(phaseVariantModule(QStringLiteral("pe_"), variant.row, category, {GameMode::singlePlayer},
                                             phaseVariantBuilder(variant.config, kMakeView)));
    }
    return modules;
}

}  // namespace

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

std::vector<PhaseVariantConfig<PhaseEConfig>> phaseEConfigs() {
    std::vector<PhaseVariantConfig<PhaseEConfig>> configs;
    for (Variant& variant : readVariants()) {
        configs.push_back({variant.row.id, std::move(variant.config)});
    }
    return configs;
}

const std::vector<GameModulePtr>& phaseEGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseE();
    return modules;
}

}  // namespace tolvaren
