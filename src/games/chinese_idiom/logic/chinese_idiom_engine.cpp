/*
 * Serves the question runs of the three Chinese word games. Each of the three tables is read once
 * from a tab-separated resource file into a function-local static. `nextQuestion` picks an entry
 * for the engine's mode, and `withShuffledOptions` shuffles its four options with the seeded
 * generator and records where the right one landed. `answer` scores the current question and
 * spends a life on a miss. It then draws the next question, fails the run, or adds the finish
 * bonus. `reset` restores the counters and draws a new chain cursor and question without
 * reseeding, so consecutive runs differ.
 */
#include "games/chinese_idiom/logic/chinese_idiom_engine.h"

#include <QFile>

#include <algorithm>

// Resources of a static library are registered explicitly.
static void registerChineseWordResources() { Q_INIT_RESOURCE(chinese_words); }

namespace tolvaren {

namespace {

// A table is used only when it holds exactly this many rows. Any other size, including zero, makes
// its mode use the built-in entry from `fallbackChain`.
constexpr int kChainEntries = 16;
constexpr int kGuessEntries = 20;
constexpr int kPoetryEntries = 16;

// The tab-separated rows of a table file, each with at least `columns` cells.
std::vector<QStringList> loadRows(const QString& name, int columns) {
    // Runs before the file is opened, so the resource path can resolve.
    registerChineseWordResources();
    std::vector<QStringList> rows;
    QFile file(QStringLiteral(":/games/chinese_words/") + name);
    // A file that cannot be opened yields no rows, which the callers handle like a table of the
    // wrong size.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return rows;
    }
    // Trimming drops a trailing carriage return and also leading or trailing tabs. The empty text
    // after the final newline becomes a single cell and is dropped whenever `columns` > 1.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList cells = line.trimmed().split(QLatin1Char('\t'));
        // Rows with extra cells are kept; the builders read only the columns they need.
        if (cells.size() >= columns) {
            rows.push_back(cells);
        }
    }
    return rows;
}

// A stand-in entry, so that a missing table still gives questions.
ChineseIdiomEngine::ChainEntry fallbackChain() {
    // The answer plus three distractors makes exactly `kOptions` = 4 options.
    return {QStringLiteral("一帆风顺"), QStringLiteral("顺理成章"),
            {QStringLiteral("画蛇添足"), QStringLiteral("守株待兔"), QStringLiteral("刻舟求剑")}};
}

}  // namespace

const std::vector<ChineseIdiomEngine::ChainEntry>& ChineseIdiomEngine::chainTable() {
    // The lambda runs on the first call only (static local initialisation), so the table is never
    // reloaded.
    static const std::vector<ChainEntry> kTable = [] {
        std::vector<ChainEntry> table;
        for (const QStringList& row : loadRows(QStringLiteral("idiom_chain.tsv"), 5)) {
            // Columns: idiom, answer, then three distractors from cells 2 to 4.
            table.push_back({row.at(0), row.at(1), row.mid(2, 3)});
        }
        return table;
    }();
    return kTable;
}

const std::vector<ChineseIdiomEngine::GuessEntry>& ChineseIdiomEngine::guessTable() {
    static const std::vector<GuessEntry> kTable = [] {
        std::vector<GuessEntry> table;
        for (const QStringList& row : loadRows(QStringLiteral("idiom_guess.tsv"), 2)) {
            // Column 0 is the definition and column 1 the idiom.
            table.push_back({row.at(0), row.at(1)});
        }
        return table;
    }();
    return kTable;
}

const std::vector<ChineseIdiomEngine::PoetryEntry>& ChineseIdiomEngine::poetryTable() {
    static const std::vector<PoetryEntry> kTable = [] {
        std::vector<PoetryEntry> table;
        for (const QStringList& row : loadRows(QStringLiteral("poetry_lines.tsv"), 6)) {
            // Columns: line, caption, answer, then three distractors from cells 3 to 5.
            table.push_back({row.at(0), row.at(1), row.at(2), row.mid(3, 3)});
        }
        return table;
    }();
    return kTable;
}

int ChineseIdiomEngine::totalQuestionsForLevel(int level) {
    // Levels 1 to 5 give 8 questions, level 6 gives 9 and level 12 gives 10. Levels below 1 count
    // as 1.
    return std::max(1, level) / 6 + 8;
}

ChineseIdiomEngine::ChineseIdiomEngine(ChineseWordMode mode, std::int64_t seed, int totalQuestions)
    : mode_(mode), totalQuestions_(std::max(1, totalQuestions)), random_(static_cast<std::uint64_t>(seed)) {
    reset();
}

void ChineseIdiomEngine::reset() {
    answered_ = 0;
    score_ = 0;
    streak_ = 0;
    lives_ = kLives;
    finished_ = false;
    failed_ = false;
    // Drawn before the first question so that question already starts from it; each reset draws a
    // new start.
    chainCursor_ = static_cast<int>(random_.nextInt(kChainEntries));
    current_ = nextQuestion();
}

bool ChineseIdiomEngine::answer(int index) {
    if (finished_ || failed_) {
        return false;
    }
    // `answered_` counts wrong answers too, so a miss does not lengthen the run.
    ++answered_;
    const bool right = index == current_.answerIndex;
    if (right) {
        // The bonus uses the streak before this answer. The third right answer in a row scores 145
        // + 25 x 2 = 195.
        score_ += kPointsPerAnswer + kPointsPerStreak * streak_;
        ++streak_;
    } else {
        streak_ = 0;
        --lives_;
    }
    // Losing the last life fails the run even on the final question, without the bonus.
    if (lives_ <= 0) {
        failed_ = true;
    } else if (answered_ < totalQuestions_) {
        current_ = nextQuestion();
    } else {
        score_ += kFinishBonus;
        finished_ = true;
    }
    return right;
}

ChineseWordQuestion ChineseIdiomEngine::withShuffledOptions(QString prompt, QString caption, QStringList options) {
    // The right option is kept by value before the shuffle, and `indexOf` finds its new place
    // afterwards.
    const QString right = options.first();
    random_.shuffle(options);
    ChineseWordQuestion question;
    question.prompt = std::move(prompt);
    question.caption = std::move(caption);
    question.answerIndex = static_cast<int>(options.indexOf(right));
    question.options = std::move(options);
    return question;
}

ChineseWordQuestion ChineseIdiomEngine::nextQuestion() {
    switch (mode_) {
    case ChineseWordMode::idiomChain: {
        const auto& table = chainTable();
        // The rows are used only when all 16 are present; the cursor is reduced modulo 16 again as
        // a guard.
        const ChainEntry entry =
            table.size() == kChainEntries ? table[static_cast<std::size_t>(chainCursor_ % kChainEntries)]
                                          : fallbackChain();
        // The cursor moves by `nextInt(3)` + 1 after the entry is picked, so the next chain
        // question comes from a later row.
        chainCursor_ += static_cast<int>(random_.nextInt(3)) + 1;
        // Kept small; the table wraps around.
        chainCursor_ %= kChainEntries;
        // The prompt shows the idiom, then the bracketed last character followed by three blanks,
        // for an idiom that starts with it.
        const QString last = entry.idiom.right(1);
        return withShuffledOptions(entry.idiom + QStringLiteral(" → 【 ") + last + QStringLiteral(" _ _ _ 】"),
                                   QStringLiteral("成语接龙 · 尾字「") + last + QStringLiteral("」"),
                                   QStringList{entry.answer} + entry.distractors);
    }
    case ChineseWordMode::idiomGuess: {
        const auto& table = guessTable();
        // With a table of the wrong size, this mode asks the built-in chain entry under the guess
        // caption.
        if (table.size() != kGuessEntries) {
            const ChainEntry entry = fallbackChain();
            return withShuffledOptions(entry.idiom, QStringLiteral("看释义猜成语"),
                                       QStringList{entry.answer} + entry.distractors);
        }
        const GuessEntry& entry = table[static_cast<std::size_t>(random_.nextInt(kGuessEntries))];
        QStringList idioms{entry.idiom};
        // Distinct idioms are drawn until there are four, with the defined idiom first as the
        // right option.
        while (idioms.size() < kOptions) {
            const QString& other = table[static_cast<std::size_t>(random_.nextInt(kGuessEntries))].idiom;
            if (!idioms.contains(other)) {
                idioms.append(other);
            }
        }
        return withShuffledOptions(entry.definition, QStringLiteral("看释义猜成语"), idioms);
    }
    // Poetry fill leaves the switch and is handled by the code after it.
    case ChineseWordMode::poetryFill:
        break;
    }
    const auto& table = poetryTable();
    if (table.size() != kPoetryEntries) {
        const ChainEntry entry = fallbackChain();
        // The poetry fallback shows the built-in chain entry with an empty caption.
        return withShuffledOptions(entry.idiom, QString(), QStringList{entry.answer} + entry.distractors);
    }
    const PoetryEntry& entry = table[static_cast<std::size_t>(random_.nextInt(kPoetryEntries))];
    return withShuffledOptions(entry.line, entry.caption, QStringList{entry.answer} + entry.distractors);
}

}  // namespace tolvaren
