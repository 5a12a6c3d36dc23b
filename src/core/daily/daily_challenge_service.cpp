/*
 * Derives the day's game and seed from the date alone. The date becomes a yyyy-MM-dd key, a hash
 * with "selector" picks the game index, and a hash with that game's id gives the seed.
 */
#include "core/daily/daily_challenge_service.h"

#include "core/daily/daily_challenge_error.h"

#include <cstdint>

namespace tolvaren {

namespace {

constexpr std::uint32_t kFnvOffsetBasis = 0x811C9DC5u;
constexpr std::uint32_t kFnvPrime = 16777619u;
constexpr std::uint32_t kLow31Bits = 0x7FFFFFFFu;

// An FNV-1a step over UTF-16 code units, cut to the low 31 bits after each unit so the result fits
// a non-negative int.
std::uint32_t mixUnits(std::uint32_t hash, QStringView text) {
    for (const QChar unit : text) {
        hash = ((hash ^ unit.unicode()) * kFnvPrime) & kLow31Bits;
    }
    return hash;
}

}  // namespace

DailyChallengeDescriptor DailyChallengeService::forDate(const QDate& date,
                                                        const QStringList& eligibleGameIds) const {
    if (eligibleGameIds.isEmpty()) {
        throw DailyChallengeError(kNoEligibleGamesMessage);
    }
    const QString dateKey = formatDateKey(date);
    const int selector = computeSeed(dateKey, u"selector");
    // selector is at least 1, so the index lies in 0 .. size-1. For example 7 with 3 games picks
    // index 1.
    const auto index = static_cast<qsizetype>(selector % eligibleGameIds.size());
    const QString& gameId = eligibleGameIds.at(index);
    return DailyChallengeDescriptor{dateKey, gameId, computeSeed(dateKey, gameId)};
}

int DailyChallengeService::computeSeed(QStringView dateKey, QStringView discriminator) {
    std::uint32_t hash = kFnvOffsetBasis;
    hash = mixUnits(hash, u"tolvaren:");
    hash = mixUnits(hash, dateKey);
    hash = mixUnits(hash, u":");
    hash = mixUnits(hash, discriminator);
    // A hash of zero becomes 1, so the seed is never 0.
    return hash == 0 ? 1 : static_cast<int>(hash);
}

QString DailyChallengeService::formatDateKey(const QDate& date) {
    // The year is padded to four digits: year 987, month 3, day 5 give "0987-03-05".
    return QStringLiteral("%1-%2-%3")
        .arg(QString::number(date.year()).rightJustified(4, u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'));
}

}  // namespace tolvaren
