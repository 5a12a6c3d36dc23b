// temporary: compares IconFont::paint with the text-path drawing it replaced
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/icon_font.h"
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <benchmark/benchmark.h>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
namespace {
using namespace tolvaren;
// The glyph is drawn as a text path: the font's pixel size is the shorter side of rect rounded to
// the nearest pixel and at least 1 (side 23.76 gives 24), and the box built from ascent, descent
// and advance is centred on rect.
void oldPaint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    const IconFont::Glyph glyph = IconFont::resolve(name);
    const double side = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font(AppFonts::iconFamily());
    font.setPixelSize(std::max(1, static_cast<int>(side + 0.5)));
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    const char32_t codepoint = glyph.codepoint;
    const QString text = QString::fromUcs4(&codepoint, 1);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
    path.translate(rect.center() - box.center());
    // For outlined glyphs only a ring is filled: the stroke, side / 12 wide and at least 1, is
    // intersected with the glyph so it never reaches outside the glyph's own shape.
    if (glyph.strokeOutline) {
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(1.0, side / 12.0));
        stroker.setJoinStyle(Qt::RoundJoin);
        QPainterPath ring = stroker.createStroke(path);
        ring = ring.intersected(path);
        painter.fillPath(ring, color);
    } else {
        painter.fillPath(path, color);
    }
    painter.restore();
}
// The offscreen QApplication is static, so it is created once, and the fonts are registered before
// drawing. Each pass draws 20 names at 15 sides, 2 pixel ratios and 3 offsets, 1,800 pairs, and
// Iterations(1) keeps the printed counts to one pass.
void BM_Compare(benchmark::State& state) {
    static int argc = 1; static char n[] = "x"; static char* argv[] = {n, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv); (void)app;
    AppFonts::ensureRegistered();
    int bad = 0, total = 0;
    const char* names[] = {"home", "share_rounded", "favorite_outlined", "favorite_rounded", "star", "sports_esports_rounded", "extension_rounded", "bolt_rounded", "play_arrow_rounded", "emoji_events_rounded", "undo_rounded", "settings", "dangerous_rounded", "grid_view", "casino", "local_fire_department_rounded", "apps", "rocket_launch_outlined", "check_circle_outline", "lightbulb_outlined"};
    for (auto _ : state) {
        for (const char* nm : names) for (double side : {10.0, 13.5, 15.0, 16.0, 18.0, 22.0, 23.76, 24.0, 25.0, 33.0, 41.04, 48.0, 66.0, 76.0, 120.0})
        for (qreal dpr : {1.0, 2.0}) for (double off : {0.0, 0.3, 0.5}) {
            // Both images start identical and white, so any pixel the two painters draw
            // differently makes a != b. At the largest side, 120, the rect reaches 3.5 + 120
            // across and 4.5 + 132 down, inside the 140 × 140 logical image.
            QImage a(QSize(140, 140) * dpr, QImage::Format_ARGB32_Premultiplied), b(QSize(140, 140) * dpr, QImage::Format_ARGB32_Premultiplied);
            a.setDevicePixelRatio(dpr); b.setDevicePixelRatio(dpr); a.fill(Qt::white); b.fill(Qt::white);
            // The fractional offsets and the 1.25 shift move the glyph off whole pixels, so
            // rounding in each painter is compared too.
            const QRectF r(3 + off, 4 + off, side, side * 1.1);
            { QPainter p(&a); p.translate(1.25, 0); oldPaint(p, r, QString::fromLatin1(nm), QColor(20, 40, 200, 220)); }
            { QPainter p(&b); p.translate(1.25, 0); IconFont::paint(p, r, QString::fromLatin1(nm), QColor(20, 40, 200, 220)); }
            ++total;
            // Every mismatch is counted, but only the first nine are printed.
            if (a != b) { ++bad; if (bad < 10) fprintf(stderr, "DIFF %s side %.2f dpr %.0f off %.1f\n", nm, side, dpr, off); }
        }
    }
    fprintf(stderr, "icons compared %d, differing %d\n", total, bad);
    // The file is read line by line; a line counts if it is either a name and 4 to 6 hex digits or
    // a quoted name, a colon and the hex digits, and the map built from it is compared with
    // IconFont::codepoints().
    QHash<QString, char32_t> map;
    static const QRegularExpression plainLine(QStringLiteral("^([a-z0-9_]+)\\s+([0-9a-fA-F]{4,6})$"));
    static const QRegularExpression scssLine(QStringLiteral("^\\s*\"([a-z0-9_]+)\"\\s*:\\s*([0-9a-fA-F]{4,6}),?\\s*$"));
    QFile file(QStringLiteral("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"));
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        QRegularExpressionMatch match = plainLine.match(line);
        if (!match.hasMatch()) match = scssLine.match(line);
        if (match.hasMatch()) { bool ok = false; const uint value = match.captured(2).toUInt(&ok, 16); if (ok) map.insert(match.captured(1), value); }
    }
    fprintf(stderr, "codepoints old %lld new %lld equal %d\n", (long long)map.size(), (long long)IconFont::codepoints().size(), map == IconFont::codepoints());
}
BENCHMARK(BM_Compare)->Iterations(1);
}
