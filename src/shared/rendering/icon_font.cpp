#include "shared/rendering/icon_font.h"

#include "shared/rendering/app_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>

namespace tolvaren {

namespace {

// The package's name-to-codepoint map: a plain "codepoints" list when one is
// shipped beside the font, else the map in its SCSS variables.
constexpr const char* kCodepointFiles[] = {
    "/usr/share/fonts/truetype/material-design-icons-iconfont/codepoints",
    "/usr/share/fonts-material-design-icons-iconfont/codepoints",
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss",
};

QHash<QString, char32_t> loadCodepoints() {
    QHash<QString, char32_t> map;
    static const QRegularExpression plainLine(QStringLiteral("^([a-z0-9_]+)\\s+([0-9a-fA-F]{4,6})$"));
    static const QRegularExpression scssLine(QStringLiteral("^\\s*\"([a-z0-9_]+)\"\\s*:\\s*([0-9a-fA-F]{4,6}),?\\s*$"));
    for (const char* path : kCodepointFiles) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            QRegularExpressionMatch match = plainLine.match(line);
            if (!match.hasMatch()) {
                match = scssLine.match(line);
            }
            if (match.hasMatch()) {
                bool ok = false;
                const uint value = match.captured(2).toUInt(&ok, 16);
                if (ok) {
                    map.insert(match.captured(1), static_cast<char32_t>(value));
                }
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
    AppFonts::ensureRegistered();
    QFont font(AppFonts::iconFamily());
    font.setPixelSize(std::max(1, static_cast<int>(side + 0.5)));
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    const char32_t codepoint = glyph.codepoint;
    const QString text = QString::fromUcs4(&codepoint, 1);
    // The glyph's design box (advance by ascent plus descent) is centred in the rect.
    const QFontMetricsF metrics(font);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
    path.translate(rect.center() - box.center());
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

QPixmap IconFont::pixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio) {
    const int device = std::max(1, static_cast<int>(size * devicePixelRatio + 0.5));
    QPixmap pixmap(device, device);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QRectF(0, 0, size, size), name, color);
    return pixmap;
}

QIcon IconFont::icon(const QString& name, const QColor& color, int size) {
    QIcon icon;
    icon.addPixmap(pixmap(name, size, color, 1.0));
    icon.addPixmap(pixmap(name, size, color, 2.0));
    return icon;
}

}  // namespace tolvaren
