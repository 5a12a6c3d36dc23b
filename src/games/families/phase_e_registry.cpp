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

FamilyGameModule::ViewBuilder builderOf(const PhaseVariantRow& row, int second) {
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();
    const QString& first = row.values[0];
    if (row.group == QLatin1String("word")) {
        const QStringList& bank = first == QLatin1String("sixLetterWords") ? sixLetterWords() : fiveLetterWords();
        const int attempts = second;
        return [bank, attempts, accent](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new WordGuessView(controller, WordGuessConfig{bank, attempts, accent}, parent);
        };
    }
    if (row.group == QLatin1String("quiz")) {
        const QuizTopic topic = topicNamed(first).value_or(QuizTopic::mentalMath);
        const int rounds = second;
        return [topic, rounds, accent, icon](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new QuizTriviaView(controller, QuizTriviaConfig{topic, rounds, accent, icon}, parent);
        };
    }
    const BrainGridMode mode = row.group == QLatin1String("odd") ? BrainGridMode::oddOneOut : BrainGridMode::schulteOrder;
    const int size = first.toInt();
    const int rounds = second;
    return [size, mode, accent, icon, rounds](QWidget* parent, GameSessionController* controller) -> QWidget* {
        return new BrainGridView(controller, BrainGridConfig{size, mode, accent, icon, rounds}, parent);
    };
}

std::vector<GameModulePtr> buildPhaseE() {
    registerPhaseEResources();
    std::vector<GameModulePtr> modules;
    for (const PhaseVariantRow& row : phaseVariantRows(QStringLiteral(":/games/phase_e_variants.tsv"), kFields)) {
        bool ok = false;
        const int second = row.values[1].toInt(&ok);
        if (!ok) {
            continue;
        }
        const GameCategory category = row.place <= kWordPlaces ? GameCategory::word : GameCategory::brain;
        modules.push_back(
            phaseVariantModule(QStringLiteral("pe_"), row, category, {GameMode::singlePlayer}, builderOf(row, second)));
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

const std::vector<GameModulePtr>& phaseEGameModules() {
    static const std::vector<GameModulePtr> modules = buildPhaseE();
    return modules;
}

}  // namespace tolvaren
