#pragma once

#include <QChar>
#include <QString>

namespace tolvaren {

// Helpers for text that mixes the directions of writing.
class BidiText {
public:
    // `text` as one left-to-right unit inside a paragraph of either direction:
    // wrapped in a left-to-right isolate (U+2066 … U+2069), so that its parts
    // keep their order and the words around it keep theirs. A date key such
    // as "2026-12-17" after Arabic words would otherwise read "17-12-2026":
    // the digits take the direction of the letters before them.
    static QString leftToRightUnit(const QString& text) {
        return QChar(0x2066) + text + QChar(0x2069);
    }
};

}  // namespace tolvaren
