#pragma once

#include <QString>

namespace tolvaren {

class CardTextPairs;

// The built-in English / Chinese text pairs of dou dizhu (combination
// badges, reasons, advice and hints), read from the game's data file.
class DouDizhuTexts {
public:
    // Number of pairs in the data file.
    static int count();
    // The pair's text in the active language; empty for an unknown key.
    static QString text(const char* key);
    static QString english(const char* key);
    static QString chinese(const char* key);
    static const CardTextPairs& pairs();
};

}  // namespace tolvaren
