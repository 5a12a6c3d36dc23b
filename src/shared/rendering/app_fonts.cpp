/*
 * Registers the interface and icon fonts once per process from their package paths when the font
 * database lacks them, and builds interface fonts over the text family fallback list.
 */
#include "shared/rendering/app_fonts.h"

#include <QFile>
#include <QFontDatabase>

#include <algorithm>

namespace tolvaren {

namespace {

struct FontFile {
    const char* family;
    const char* path;
};

// Where the Debian packages put the faces; only used when fontconfig does not
// list the family.
constexpr FontFile kFontFiles[] = {
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-ExtraBold.ttf"},
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Black.ttf"},
    {"Noto Sans CJK SC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
    {"Noto Sans CJK SC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    {"Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
    {"Material Icons", "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"},
};

bool registerAll() {
    const QStringList known = QFontDatabase::families();
    for (const FontFile& file : kFontFiles) {
        const QString family = QString::fromLatin1(file.family);
        // Families other than Noto Sans are skipped once the database lists them.
        if (known.contains(family) && family != QLatin1String("Noto Sans")) {
            continue;
        }
        // Noto Sans counts as present only with its Black style; otherwise each of its four files
        // is added.
        if (family == QLatin1String("Noto Sans") && known.contains(family) &&
            QFontDatabase::styles(family).contains(QStringLiteral("Black"))) {
            continue;
        }
        // Missing files are passed over; the result below tells whether enough arrived.
        if (QFile::exists(QString::fromLatin1(file.path))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file.path));
        }
    }
    const QStringList now = QFontDatabase::families();
    // Only Noto Sans and the icon family decide the result; the CJK and emoji faces are optional.
    return now.contains(QStringLiteral("Noto Sans")) && now.contains(QStringLiteral("Material Icons"));
}

}  // namespace

bool AppFonts::ensureRegistered() {
    // A function-local static, so registration runs once and later calls return the first result.
    static const bool available = registerAll();
    return available;
}

QStringList AppFonts::textFamilies() {
    return {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Color Emoji")};
}

QFont AppFonts::font(double pixelSize, int weight) {
    ensureRegistered();
    QFont font;
    font.setFamilies(textFamilies());
    // Rounds half up with a floor of 1: 13.5 becomes 14, and 0.3 becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    // Qt's weight values follow the CSS scale, so 900 gives QFont::Black.
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString AppFonts::iconFamily() {
    return QStringLiteral("Material Icons");
}

QString AppFonts::iconFontFile() {
    // Returns the path whether or not the file exists, or an empty string when no entry names the
    // icon family.
    for (const FontFile& file : kFontFiles) {
        if (iconFamily() == QLatin1String(file.family)) {
            return QString::fromLatin1(file.path);
        }
    }
    return {};
}

}  // namespace tolvaren
