/*
 * Reads the word list once from the Qt resource and picks each secret word with the seeded
 * generator. It then scores letter guesses until the word is found or the misses run out. words()
 * and reset() share one static list, and guess() works on the state that reset() left.
 */
#include "games/hangman/logic/hangman_engine.h"

#include <QFile>

// Resources of a static library are registered explicitly.
static void registerHangmanResources() { Q_INIT_RESOURCE(hangman_words); }

namespace tolvaren {

namespace {

// Reads the file as UTF-8, trims and upper-cases each line and drops blank lines. If the file
// cannot be opened, the list stays empty.
QStringList loadWords() {
    registerHangmanResources();
    QStringList words;
    QFile file(QStringLiteral(":/games/hangman_words.txt"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QString word = line.trimmed().toUpper();
            if (!word.isEmpty()) {
                words.append(word);
            }
        }
    }
    return words;
}

}  // namespace

// The seed's bits are reinterpreted as unsigned, and reset draws the first word straight away.
HangmanEngine::HangmanEngine(std::int64_t seed) : random_(static_cast<std::uint64_t>(seed)) {
    reset();
}

const QStringList& HangmanEngine::words() {
    // The list is loaded on the first call only, and C++ makes that initialisation happen exactly
    // once.
    static const QStringList kWords = loadWords();
    return kWords;
}

void HangmanEngine::reset() {
    const QStringList& list = words();
    const auto index = random_.nextInt(list.size());
    // The list ships with the application; a missing one still gives a word.
    secret_ = list.isEmpty() ? QStringLiteral("PLANET") : list.at(static_cast<qsizetype>(index));
    guessed_.clear();
    misses_ = 0;
    score_ = 0;
    won_ = false;
    lost_ = false;
}

bool HangmanEngine::guess(const QString& letter) {
    if (won_ || lost_ || letter.size() != 1 || !letter.at(0).isLetter()) {
        return false;
    }
    const QString upper = letter.toUpper();
    // A repeated letter is refused before it is recorded, so it never costs a miss.
    if (guessed_.contains(upper)) {
        return false;
    }
    guessed_.append(upper);
    if (secret_.contains(upper)) {
        // A hit scores once, however many times the letter occurs in the word.
        score_ += kPointsPerLetter;
        bool complete = true;
        for (const QChar c : secret_) {
            if (!guessed_.contains(QString(c))) {
                complete = false;
                break;
            }
        }
        if (complete) {
            // For example, a word found with 2 misses adds 200 + 80 × 4 = 520.
            score_ += kWinBase + kPointsPerLifeLeft * (kMaxMisses - misses_);
            won_ = true;
        }
        return true;
    }
    ++misses_;
    // The comparison is >=, so the sixth miss ends the game as lost.
    if (misses_ >= kMaxMisses) {
        lost_ = true;
    }
    return true;
}

}  // namespace tolvaren
