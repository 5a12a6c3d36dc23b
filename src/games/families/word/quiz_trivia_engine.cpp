/*
 * Builds quiz questions for each topic and runs a round of answers with lives, a streak and a
 * score. reset() and each accepted answer() draw the next question through nextQuestion(), which
 * either generates a numeric puzzle and wraps it with numericOptions(), builds a colour-word
 * question, or picks a row from the shared bank through bankQuestion(). The bank rows are read
 * once from a tab-separated resource into quizBanks(). All randomness goes through the engine's
 * seeded generator, so a seed repeats the same questions and option orders.
 */
#include "games/families/word/quiz_trivia_engine.h"

#include "games/common/rules/tsv_rows.h"

#include <algorithm>
#include <charconv>
#include <utility>

// Resources of a static library are registered explicitly.
static void registerQuizTriviaResources() { Q_INIT_RESOURCE(quiz_trivia_banks); }

namespace tolvaren {

namespace {

// Each entry pairs a numeral with its value, for example "XLII" with 42; all twelve entries can be
// drawn.
struct RomanNumeral {
    const char* numeral;
    int value;
};

constexpr std::array<RomanNumeral, 12> kRomanNumerals{{{"IV", 4},
                                                       {"IX", 9},
                                                       {"XIV", 14},
                                                       {"XIX", 19},
                                                       {"XXIV", 24},
                                                       {"XL", 40},
                                                       {"XLII", 42},
                                                       {"L", 50},
                                                       {"LXV", 65},
                                                       {"XC", 90},
                                                       {"XCIX", 99},
                                                       {"CD", 400}}};

// Both lists name the same four colours in the same order, so an index means the same ink in
// either language.
const QStringList& stroopWords(bool chinese) {
    static const QStringList english{QStringLiteral("RED"), QStringLiteral("BLUE"), QStringLiteral("GREEN"),
                                     QStringLiteral("AMBER")};
    static const QStringList chineseWords{QStringLiteral("红色"), QStringLiteral("蓝色"), QStringLiteral("绿色"),
                                          QStringLiteral("黄色")};
    return chinese ? chineseWords : english;
}

// "a, b, c, d, ?" written straight into one buffer.
QString sequencePrompt(std::array<int, 4> terms) {
    // Four ints take at most 11 characters each plus two separators, 52 in all, so the buffer
    // fits; {3, 7, 11, 15} becomes "3, 7, 11, 15, ?".
    std::array<char, 64> buffer{};
    char* at = buffer.data();
    char* const end = buffer.data() + buffer.size();
    for (const int term : terms) {
        at = std::to_chars(at, end, term).ptr;
        *at++ = ',';
        *at++ = ' ';
    }
    *at++ = '?';
    return QString::fromLatin1(buffer.data(), at - buffer.data());
}

// A name outside the three bank topics gives no topic, so its row is skipped.
std::optional<QuizTopic> bankTopic(const QString& name) {
    if (name == QLatin1String("worldTrivia")) {
        return QuizTopic::worldTrivia;
    }
    if (name == QLatin1String("scienceSpace")) {
        return QuizTopic::scienceSpace;
    }
    if (name == QLatin1String("vocabSynonyms")) {
        return QuizTopic::vocabSynonyms;
    }
    return std::nullopt;
}

// The resource must be registered before the path can be read; Q_INIT_RESOURCE is called outside
// the namespace because the macro cannot be used inside one.
std::vector<QuizBankEntry> loadBanks() {
    registerQuizTriviaResources();
    std::vector<QuizBankEntry> entries;
    for (const QStringList& cells : tsvRows(QStringLiteral(":/games/quiz_trivia_banks.tsv"))) {
        // A row must have exactly 12 cells: the topic, a prompt with four options, a second prompt
        // with four options and the 1-based answer.
        const auto topic = cells.size() == 12 ? bankTopic(cells[0]) : std::nullopt;
        bool ok = false;
        const int right = cells.size() == 12 ? cells[11].toInt(&ok) : 0;
        if (!topic || !ok || right < 1 || right > 4) {
            continue;
        }
        // The answer is turned into a 0-based index, so "3" becomes option 2; rows whose answer is
        // not a number from 1 to 4 are already skipped.
        entries.push_back(QuizBankEntry{*topic, cells[1], cells.mid(2, 4), cells[6], cells.mid(7, 4), right - 1});
    }
    return entries;
}

}  // namespace

// The bank is loaded on the first call only and shared by every engine.
const std::vector<QuizBankEntry>& quizBanks() {
    static const std::vector<QuizBankEntry> banks = loadBanks();
    return banks;
}

QuizTriviaEngine::QuizTriviaEngine(QuizTriviaConfig config, bool useChinese, std::uint64_t seed)
    : config_(std::move(config)), totalRounds_(std::max(1, config_.totalRounds)), random_(seed), useChinese_(useChinese) {
    reset();
}

// A question is drawn at once, so current_ is valid from construction on.
void QuizTriviaEngine::reset() {
    answered_ = 0;
    score_ = 0;
    streak_ = 0;
    lives_ = kLives;
    won_ = false;
    lost_ = false;
    current_ = nextQuestion();
}

// After a win or loss the call returns false without counting the answer or drawing a question.
bool QuizTriviaEngine::answer(int index) {
    if (won_ || lost_) {
        return false;
    }
    const bool right = index == current_.correctIndex;
    ++answered_;
    if (right) {
        ++streak_;
        // The streak raises the reward: three right answers in a row score 120, 140 and 160.
        score_ += 100 + 20 * streak_;
    } else {
        streak_ = 0;
        --lives_;
    }
    // Losing the last life ends the game even on the final round; otherwise the question is
    // replaced only while rounds remain, so after the end current_ keeps the last question.
    if (lives_ <= 0) {
        lost_ = true;
    } else if (answered_ < totalRounds_) {
        current_ = nextQuestion();
    } else {
        won_ = true;
    }
    return right;
}

QuizQuestion QuizTriviaEngine::nextQuestion() {
    switch (config_.topic) {
        case QuizTopic::mentalMath: {
            const int a = draw(25);
            const int b = draw(19);
            const int op = draw(3);
            // The offsets keep the operands at least 6 and 3; for a = 4 and b = 2, m is 10 and t
            // is 5, giving 10 + 5 = 15.
            const int m = a + 6;
            const int t = b + 3;
            if (op == 0) {
                return numericOptions(QStringLiteral("%1 + %2 = ?").arg(m).arg(t), m + t);
            }
            // Subtraction is written as the sum minus t, for example 15 - 5 = 10, so the answer is
            // never negative.
            if (op == 1) {
                return numericOptions(QStringLiteral("%1 - %2 = ?").arg(m + t).arg(t), m);
            }
            // The modulo keeps the factors at 2..13 and 2..10; for m = 10 and t = 5 that is 12 × 7
            // = 84.
            const int p = m % 12 + 2;
            const int q = t % 9 + 2;
            return numericOptions(QStringLiteral("%1 × %2 = ?").arg(p).arg(q), p * q);
        }
        case QuizTopic::binaryHex: {
            // The prompt shows the value in binary and the options are decimal, so v = 13 is asked
            // as "1101".
            const int v = draw(58) + 5;
            const QString digits = QString::number(v, 2);
            return numericOptions(useChinese_ ? QStringLiteral("二进制 %1 等于十进制多少？").arg(digits)
                                              : QStringLiteral("Binary %1 in Decimal?").arg(digits),
                                  v);
        }
        case QuizTopic::romanNumerals: {
            // The numeral is asked and its value is the answer, for example "XC" for 90.
            const RomanNumeral& entry = kRomanNumerals[static_cast<std::size_t>(draw(12))];
            const QString numeral = QString::fromLatin1(entry.numeral);
            return numericOptions(useChinese_ ? QStringLiteral("罗马数字 %1 = ?").arg(numeral)
                                              : QStringLiteral("Roman numeral %1 = ?").arg(numeral),
                                  entry.value);
        }
        case QuizTopic::worldTrivia:
        case QuizTopic::scienceSpace:
        case QuizTopic::vocabSynonyms:
            return bankQuestion();
        // An arithmetic sequence with start s and step d; s = 3 and d = 4 shows 3, 7, 11, 15 with
        // the answer 19.
        case QuizTopic::logicSequence: {
            const int s = draw(9) + 2;
            const int d = draw(7) + 2;
            return numericOptions(sequencePrompt({s, s + d, s + 2 * d, s + 3 * d}), s + 4 * d);
        }
        case QuizTopic::stroopColor: {
            // Word and ink are drawn separately, so they can match or differ; the answer is always
            // the ink, not the word.
            const int w = draw(4);
            const int k = draw(4);
            const QStringList& words = stroopWords(useChinese_);
            QuizQuestion question;
            question.prompt = (useChinese_ ? QStringLiteral("点击文字的颜色：") : QStringLiteral("Tap the INK COLOR: ")) +
                              words[w];
            question.options = words;
            question.correctIndex = k;
            question.inkColor = kInks[static_cast<std::size_t>(k)];
            return question;
        }
    }
    // A topic outside the cases above gets a "?" question whose answer is 4.
    return numericOptions(QStringLiteral("?"), 4);
}

// The bank is filtered by topic on each call and a row is drawn uniformly, so a question can
// repeat.
QuizQuestion QuizTriviaEngine::bankQuestion() {
    std::vector<const QuizBankEntry*> bank;
    for (const QuizBankEntry& entry : quizBanks()) {
        if (entry.topic == config_.topic) {
            bank.push_back(&entry);
        }
    }
    // A topic with no rows gets the same "?" question as an unknown topic.
    if (bank.empty()) {
        return numericOptions(QStringLiteral("?"), 4);
    }
    const QuizBankEntry& entry = *bank[static_cast<std::size_t>(draw(static_cast<int>(bank.size())))];
    QuizQuestion question;
    question.prompt = useChinese_ ? entry.chinesePrompt : entry.englishPrompt;
    question.options = useChinese_ ? entry.chineseOptions : entry.englishOptions;
    question.correctIndex = entry.correctIndex;
    return question;
}

// The wrong options are nearby values: the answer plus a nonzero offset, kept positive and
// distinct, so for 15 the options might be 12, 15, 17 and 19.
QuizQuestion QuizTriviaEngine::numericOptions(const QString& prompt, int answer) {
    std::vector<int> numbers{answer};
    while (numbers.size() < 4) {
        const int d = draw(11) - 5;
        const int candidate = answer + d;
        // The loop ends because every answer of 1 or more has at least three positive neighbours,
        // for 1 that is 2 to 6.
        if (d != 0 && candidate > 0 && std::find(numbers.begin(), numbers.end(), candidate) == numbers.end()) {
            numbers.push_back(candidate);
        }
    }
    // After the shuffle the right option can sit at any index, so it is found by value below; the
    // values are distinct, so only one index matches.
    random_.shuffle(numbers);
    QuizQuestion question;
    question.prompt = prompt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        question.options.append(QString::number(numbers[i]));
        if (numbers[i] == answer) {
            question.correctIndex = static_cast<int>(i);
        }
    }
    return question;
}

}  // namespace tolvaren
