#include "shared/rendering/emoji_font.h"

#include <QFontInfo>
#include <QStringList>

namespace tolvaren {

QFont withEmojiFallback(QFont font) {
    // The resolved family, not a generic alias, so that letters and digits
    // never come from the emoji font.
    const QString base = QFontInfo(font).family();
    font.setFamilies(QStringList{base, QStringLiteral("Noto Color Emoji")});
    return font;
}

}  // namespace tolvaren
