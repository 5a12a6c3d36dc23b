#include "shared/rendering/icon_font.h"

#include "shared/rendering/app_fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace tolvaren {

namespace {

// The package's name-to-codepoint map: a plain "codepoints" list when one is
// shipped beside the font, else the map in its SCSS variables.
constexpr const char* kCodepointFiles[] = {
    "/usr/share/fonts/truetype/material-design-icons-iconfont/codepoints",
    "/usr/share/fonts-material-design-icons-iconfont/codepoints",
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss",
};

bool isNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// Reads `[a-z0-9_]+` from `at`; empty when there is none.
QStringView takeName(QStringView line, qsizetype& at) {
    const qsizetype start = at;
    while (at < line.size() && isNameChar(line[at])) {
        ++at;
    }
    return line.sliced(start, at - start);
}

// Reads 4 to 6 hexadecimal digits from `at`.
std::optional<char32_t> takeCodepoint(QStringView line, qsizetype& at) {
    const qsizetype start = at;
    while (at < line.size() && at - start < 7 && line[at].unicode() < 128 && isxdigit(line[at].unicode()) != 0) {
        ++at;
    }
    const qsizetype digits = at - start;
    if (digits < 4 || digits > 6) {
        return std::nullopt;
    }
    bool ok = false;
    const uint value = line.sliced(start, digits).toUInt(&ok, 16);
    return ok ? std::optional<char32_t>(static_cast<char32_t>(value)) : std::nullopt;
}

void skipSpaces(QStringView line, qsizetype& at) {
    while (at < line.size() && isSpace(line[at])) {
        ++at;
    }
}

// One line of either list, without its surrounding white space: `name hex`
// (the plain list) or `"name": hex,` (the SCSS map). Read by hand: the list
// has some two thousand lines, read at the first icon of a run.
std::optional<std::pair<QString, char32_t>> codepointEntry(QStringView line) {
    qsizetype at = 0;
    const bool quoted = line.startsWith(u'"');
    if (quoted) {
        ++at;
    }
    const QStringView name = takeName(line, at);
    if (name.isEmpty()) {
        return std::nullopt;
    }
    if (quoted) {
        if (at >= line.size() || line[at] != u'"') {
            return std::nullopt;
        }
        ++at;
        skipSpaces(line, at);
        if (at >= line.size() || line[at] != u':') {
            return std::nullopt;
        }
        ++at;
        skipSpaces(line, at);
    } else {
        const qsizetype before = at;
        skipSpaces(line, at);
        if (at == before) {
            return std::nullopt;
        }
    }
    const std::optional<char32_t> codepoint = takeCodepoint(line, at);
    if (!codepoint) {
        return std::nullopt;
    }
    if (quoted && at < line.size() && line[at] == u',') {
        ++at;
    }
    skipSpaces(line, at);
    if (at != line.size()) {
        return std::nullopt;
    }
    return std::pair<QString, char32_t>(name.toString(), *codepoint);
}

QHash<QString, char32_t> loadCodepoints() {
    QHash<QString, char32_t> map;
    for (const char* path : kCodepointFiles) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (QStringView line : QStringView(text).split(u'\n')) {
            if (const auto entry = codepointEntry(line.trimmed())) {
                map.insert(entry->first, entry->second);
            }
        }
        if (!map.isEmpty()) {
            break;
        }
    }
    return map;
}

QString stripSuffix(const QString& name, QLatin1String suffix) {
    return name.endsWith(suffix) ? name.left(name.size() - suffix.size()) : name;
}

// Outlined partners that the font names differently from "<name>_outline".
struct OutlinePair {
    const char* filled;
    const char* outlined;
};
constexpr OutlinePair kOutlinePairs[] = {
    {"favorite", "favorite_border"},
    {"star", "star_border"},
    {"circle", "radio_button_unchecked"},
    {"radio_button_checked", "radio_button_unchecked"},
    {"check_box", "check_box_outline_blank"},
    {"bookmark", "bookmark_border"},
};

constexpr int kMatchedSize = 24;

// A glyph's outline at a pixel size, with the glyph at the origin of its
// baseline, and its design box: the advance by ascent plus descent.
struct GlyphOutline {
    QPainterPath path;
    QRectF box;
};

// The package's TrueType file, read once. The system's font list can also
// hold the same font as WOFF2, which the text stack may match and which is
// decompressed again at every load of a face.
const QByteArray& iconFontData() {
    static const QByteArray data = [] {
        QFile file(AppFonts::iconFontFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return data;
}

// The icon font at the matched size: from the TrueType file's data when there
// is one, else the font the text stack matches for the family.
QRawFont loadIconFont() {
    if (!iconFontData().isEmpty()) {
        QRawFont raw(iconFontData(), kMatchedSize, QFont::PreferNoHinting);
        if (raw.isValid()) {
            return raw;
        }
    }
    AppFonts::ensureRegistered();
    QFont font(AppFonts::iconFamily());
    font.setPixelSize(kMatchedSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QRawFont::fromFont(font);
}

// The GUI thread keeps its icon font until the application object goes: every
// load asks the system's font configuration for its rendering settings again.
// A font engine belongs to the thread that made it and must not outlive the
// font database, so other threads load theirs per glyph.
QRawFont* guiIconFont = nullptr;

void releaseGuiIconFont() {
    delete guiIconFont;
    guiIconFont = nullptr;
}

// The icon font at a pixel size, scaled from the matched size with the same
// settings, so that a new size does not go through font matching again.
QRawFont iconFontAt(int pixelSize) {
    QRawFont raw;
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        if (!guiIconFont) {
            guiIconFont = new QRawFont(loadIconFont());
            qAddPostRoutine(releaseGuiIconFont);
        }
        raw = *guiIconFont;
    } else {
        raw = loadIconFont();
    }
    raw.setPixelSize(pixelSize);
    return raw;
}

// Outlines are kept per codepoint and size: icons repaint at the same few
// sizes, and the outline is what the painter fills.
const GlyphOutline& outlineOf(char32_t codepoint, int pixelSize) {
    thread_local QHash<quint64, GlyphOutline> outlines;
    const quint64 key = (static_cast<quint64>(pixelSize) << 32) | codepoint;
    auto found = outlines.constFind(key);
    if (found != outlines.constEnd()) {
        return *found;
    }
    if (outlines.size() >= 4096) {
        outlines.clear();
    }
    const QRawFont raw = iconFontAt(pixelSize);
    GlyphOutline outline;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&codepoint, 1));
    if (!glyphs.isEmpty()) {
        outline.path = raw.pathForGlyph(glyphs.first());
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs.mid(0, 1));
        const double advance = advances.isEmpty() ? 0.0 : advances.first().x();
        outline.box = QRectF(0, -raw.ascent(), advance, raw.ascent() + raw.descent());
    }
    return *outlines.insert(key, outline);
}

}  // namespace

const QHash<QString, char32_t>& IconFont::codepoints() {
    static const QHash<QString, char32_t> map = loadCodepoints();
    return map;
}

IconFont::Glyph IconFont::resolve(const QString& rawName) {
    const auto& map = codepoints();
    QString name = stripSuffix(stripSuffix(rawName, QLatin1String("_rounded")), QLatin1String("_sharp"));
    const bool outlined = name.endsWith(QLatin1String("_outlined"));
    if (!outlined) {
        return Glyph{map.value(name, 0), false};
    }
    const QString base = stripSuffix(name, QLatin1String("_outlined"));
    for (const OutlinePair& pair : kOutlinePairs) {
        if (base == QLatin1String(pair.filled)) {
            return Glyph{map.value(QString::fromLatin1(pair.outlined), 0), false};
        }
    }
    for (const QLatin1String suffix : {QLatin1String("_outline"), QLatin1String("_border")}) {
        const auto it = map.constFind(base + suffix);
        if (it != map.constEnd()) {
            return Glyph{it.value(), false};
        }
    }
    // Names that already are outline glyphs ("favorite_border_outlined").
    if (base.endsWith(QLatin1String("_border")) || base.endsWith(QLatin1String("_outline")) ||
        base.endsWith(QLatin1String("_unchecked"))) {
        return Glyph{map.value(base, 0), false};
    }
    return Glyph{map.value(base, 0), true};
}

bool IconFont::paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    const Glyph glyph = resolve(name);
    const double side = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (glyph.codepoint == 0 || side <= 0) {
        if (side > 0) {
            painter.setPen(QPen(color, std::max(1.0, side / 12.0)));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(rect.center(), side * 0.3, side * 0.3);
        }
        painter.restore();
        return false;
    }
    const GlyphOutline& outline = outlineOf(glyph.codepoint, std::max(1, static_cast<int>(side + 0.5)));
    // The glyph's design box (advance by ascent plus descent) is centred in the rect.
    QPainterPath path = outline.path.translated(rect.center() - outline.box.center());
    if (glyph.strokeOutline) {
        // A hollow form: the filled glyph's contours stroked, the inside left open.
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(1.0, side / 12.0));
        stroker.setJoinStyle(Qt::RoundJoin);
        QPainterPath ring = stroker.createStroke(path);
        ring = ring.intersected(path);  // keep the stroke inside the glyph's shape
        painter.fillPath(ring, color);
    } else {
        painter.fillPath(path, color);
    }
    painter.restore();
    return true;
}

bool IconFont::followsReading(const QString& name) {
    for (const QLatin1String along : {QLatin1String("arrow_back"), QLatin1String("arrow_forward"), QLatin1String("undo"),
                                      QLatin1String("redo")}) {
        if (name == along || name.startsWith(along + QLatin1Char('_'))) {
            return true;
        }
    }
    return false;
}

bool IconFont::paintAlongReading(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color,
                                 Qt::LayoutDirection direction) {
    if (direction != Qt::RightToLeft || !followsReading(name)) {
        return paint(painter, rect, name, color);
    }
    painter.save();
    painter.translate(2 * rect.center().x(), 0);
    painter.scale(-1, 1);
    const bool known = paint(painter, rect, name, color);
    painter.restore();
    return known;
}

QPixmap IconFont::pixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio,
                         Qt::LayoutDirection direction) {
    const int device = std::max(1, static_cast<int>(size * devicePixelRatio + 0.5));
    QPixmap pixmap(device, device);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintAlongReading(painter, QRectF(0, 0, size, size), name, color, direction);
    return pixmap;
}

QIcon IconFont::icon(const QString& name, const QColor& color, int size, Qt::LayoutDirection direction) {
    QIcon icon;
    icon.addPixmap(pixmap(name, size, color, 1.0, direction));
    icon.addPixmap(pixmap(name, size, color, 2.0, direction));
    return icon;
}

}  // namespace tolvaren
