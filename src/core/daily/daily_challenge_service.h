#pragma once

#include "core/daily/daily_challenge_descriptor.h"

#include <QDate>
#include <QStringList>
#include <QStringView>

namespace tolvaren {

// Picks the game and seed of a calendar day from the date and the ordered
// list of eligible game ids alone: every device with the same list deals the
// same challenge on the same day. Stateless.
class DailyChallengeService {
public:
    static constexpr const char* kNoEligibleGamesMessage =
        "No eligible games available for daily challenge.";

    // Throws DailyChallengeError when eligibleGameIds is empty.
    DailyChallengeDescriptor forDate(const QDate& date, const QStringList& eligibleGameIds) const;

    // FNV-1a over the UTF-16 code units of "tolvaren:<dateKey>:<discriminator>",
    // cut to 31 bits after every unit; 0 comes out as 1.
    static int computeSeed(QStringView dateKey, QStringView discriminator);

    // yyyy-MM-dd, the year padded to at least four digits.
    static QString formatDateKey(const QDate& date);
};

}  // namespace tolvaren
