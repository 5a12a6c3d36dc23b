#include "games/families/phase_e_registry.h"

#include "games/families/brain/brain_grid_game.h"
#include "games/families/family_game_module.h"
#include "games/families/word/quiz_trivia_game.h"
#include "games/families/word/word_guess_game.h"

#include <QFile>
#include <QTextStream>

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

// One row of the variant table: place, id, rule group, the two colours, the
// icon and two values of the family's record (word bank and attempts, topic
// and questions, or grid size and rounds).
struct VariantRow {
    int place = 0;
    QString id;
    QString group;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    QString icon;
    QString first;
    int second = 0;
};

std::vector<VariantRow> readVariantRows() {
    registerPhaseEResources();
    std::vector<VariantRow> rows;
    QFile file(QStringLiteral(":/games/phase_e_variants.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return rows;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 8) {
            continue;
        }
        bool ok[5] = {};
        VariantRow row;
        row.place = cells[0].toInt(&ok[0]);
        row.id = cells[1];
        row.group = cells[2];
        row.from = cells[3].toUInt(&ok[1], 16);
        row.to = cells[4].toUInt(&ok[2], 16);
        row.icon = cells[5];
        row.first = cells[6];
        row.second = cells[7].toInt(&ok[3]);
        if (ok[0] && ok[1] && ok[2] && ok[3]) {
            rows.push_back(row);
        }
    }
    return rows;
}

GameModulePtr moduleOf(const VariantRow& row) {
    GameMetadata metadata;
    metadata.id = row.id;
    metadata.titleKey = QStringLiteral("pe_") + row.id + QStringLiteral("_t");
    metadata.descriptionKey = QStringLiteral("pe_") + row.id + QStringLiteral("_d");
    metadata.category = row.place <= kWordPlaces ? GameCategory::word : GameCategory::brain;
    metadata.engineTier = GameEngineTier::plainCanvas;
    metadata.supportedModes = {GameMode::singlePlayer};
    metadata.dailyEligible = true;
    metadata.resumable = true;
    metadata.isFeatured = false;
    const QString rulePrefix = QStringLiteral("pe_") + row.group + QStringLiteral("_r");
    const QStringList ruleKeys{rulePrefix + QLatin1Char('1'), rulePrefix + QLatin1Char('2'),
                               rulePrefix + QLatin1Char('3')};
    const std::uint32_t accent = row.from;
    const std::string icon = row.icon.toStdString();

    FamilyGameModule::ViewBuilder builder;
    if (row.group == QLatin1String("word")) {
        const QStringList& bank =
            row.first == QLatin1String("sixLetterWords") ? sixLetterWords() : fiveLetterWords();
        const int attempts = row.second;
        builder = [bank, attempts, accent](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new WordGuessView(controller, WordGuessConfig{bank, attempts, accent}, parent);
        };
    } else if (row.group == QLatin1String("quiz")) {
        const QuizTopic topic = topicNamed(row.first).value_or(QuizTopic::mentalMath);
        const int rounds = row.second;
        builder = [topic, rounds, accent, icon](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new QuizTriviaView(controller, QuizTriviaConfig{topic, rounds, accent, icon}, parent);
        };
    } else {
        const BrainGridMode mode =
            row.group == QLatin1String("odd") ? BrainGridMode::oddOneOut : BrainGridMode::schulteOrder;
        const int size = row.first.toInt();
        const int rounds = row.second;
        builder = [size, mode, accent, icon, rounds](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new BrainGridView(controller, BrainGridConfig{size, mode, accent, icon, rounds}, parent);
        };
    }
    return std::make_shared<FamilyGameModule>(metadata, ruleKeys,
                                              std::vector<QColor>{QColor::fromRgba(row.from), QColor::fromRgba(row.to)},
                                              row.icon, std::nullopt, std::move(builder));
}

std::vector<GameModulePtr> buildPhaseE() {
    std::vector<GameModulePtr> modules;
    for (const VariantRow& row : readVariantRows()) {
        modules.push_back(moduleOf(row));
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
