// Draws the Tolvaren logo: a rounded cartoon badge with a navy outline, a
// hard offset shadow, a bright gradient, a row of toy blocks and the word
// "Tolvaren" in Noto Sans Black. Writes a 512x512 PNG with transparency.

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// Every navy shadow, outline and stroke uses this colour, so changing it recolours all of the
// logo's dark parts together.
const QColor kNavy(0x1B, 0x24, 0x4A);
constexpr int kSize = 512;
constexpr double kOutline = 14.0;
constexpr double kShadowDrop = 16.0;

QFont heavyFont(double pixelSize) {
    // The font file is registered again on every call. If loading fails, id is negative and the
    // family stays "Noto Sans", so Qt falls back to whatever installed font matches that name with
    // Black weight.
    const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/noto/NotoSans-Black.ttf");
    QString family = QStringLiteral("Noto Sans");
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        family = QFontDatabase::applicationFontFamilies(id).first();
    }
    QFont font(family);
    font.setWeight(QFont::Black);
    // The pixel size is truncated to an int, so 112.9 would become 112.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setLetterSpacing(QFont::AbsoluteSpacing, -2);
    return font;
}

// A rounded block with the kit's look: hard shadow, navy outline, top-lit gradient.
void drawBlock(QPainter& p, const QRectF& rect, const QColor& color, double radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    // The navy shadow is drawn first, 7 px lower, so the body drawn next covers all of it except a
    // 7 px crescent along the bottom edge.
    p.drawRoundedRect(rect.translated(0, 7), radius, radius);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, color.lighter(135));
    fill.setColorAt(1, color);
    p.setBrush(fill);
    p.setPen(QPen(kNavy, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(rect, radius, radius);
    // Small shine in the top-left corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(rect.left() + rect.width() * 0.18, rect.top() + rect.height() * 0.16,
                         rect.width() * 0.26, rect.height() * 0.18));
}

void drawStar(QPainter& p, QPointF center, double outer, const QColor& color) {
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        // Even vertices sit on the outer radius and odd ones at 48% of it. With outer 22, the
        // points reach 22 px and the inner corners about 10.6 px.
        const double radius = k % 2 == 0 ? outer : outer * 0.48;
        // Vertices are 36° apart starting at -90°, which points straight up because y grows
        // downward, so the star has five tips with one at the top.
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const QPointF point(center.x() + radius * std::cos(angle), center.y() + radius * std::sin(angle));
        if (k == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    p.setPen(QPen(kNavy, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(color);
    p.drawPath(star);
}

QImage drawLogo() {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Badge: hard shadow, gradient body, outline.
    const QRectF badge(28, 28, kSize - 56, kSize - 56 - kShadowDrop);
    const double radius = 118;
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(badge.translated(0, kShadowDrop), radius, radius);

    QLinearGradient body(badge.topLeft(), badge.bottomLeft());
    body.setColorAt(0.0, QColor(0x6F, 0xE3, 0xFF));
    body.setColorAt(0.48, QColor(0x4C, 0x8D, 0xFF));
    body.setColorAt(1.0, QColor(0x8A, 0x4D, 0xFF));
    p.setBrush(body);
    p.drawRoundedRect(badge, radius, radius);

    // Gloss across the upper half.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(badge, radius, radius);
    p.setClipPath(clip);
    QRadialGradient gloss(QPointF(kSize * 0.5, badge.top() - 40), kSize * 0.62);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(0.7, QColor(255, 255, 255, 28));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(badge.left() - 60, badge.top() - 190, badge.width() + 120, 400));
    // Polka dots for a playful texture.
    p.setBrush(QColor(255, 255, 255, 34));
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            // Dots form a checkerboard. Rows start at y=300, so only the first four rows (300 to
            // 462) fall inside the badge, whose bottom edge is at 468; the clip hides the rest.
            if ((row + col) % 2 == 0) {
                p.drawEllipse(QPointF(40 + col * 54, 300 + row * 54 - (row > 3 ? 0 : 0)), 9, 9);
            }
        }
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNavy, kOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(badge, radius, radius);

    // Toy blocks above the word.
    const QColor blockColors[] = {QColor(0xFF, 0x5A, 0x5F), QColor(0xFF, 0xC8, 0x3D), QColor(0x3D, 0xD6, 0x8C),
                                  QColor(0xFF, 0x8A, 0xD8)};
    const double blockSize = 66;
    const double gap = 18;
    // rowWidth = 264 + 54 = 318, so the blocks start at x = 256 - 159 = 97 and sit at 97, 181, 265
    // and 349.
    const double rowWidth = 4 * blockSize + 3 * gap;
    for (int k = 0; k < 4; ++k) {
        // The two middle blocks are raised 14 px, to y=104, giving the row an arched look.
        const double lift = (k == 1 || k == 2) ? -14 : 0;
        const QRectF rect(kSize / 2.0 - rowWidth / 2 + k * (blockSize + gap), 118 + lift, blockSize, blockSize);
        drawBlock(p, rect, blockColors[k], 16);
    }
    drawStar(p, QPointF(kSize / 2.0 - rowWidth / 2 - 8, 104), 22, QColor(0xFF, 0xE0, 0x4D));
    drawStar(p, QPointF(kSize / 2.0 + rowWidth / 2 + 10, 96), 16, QColor(0xFF, 0xFF, 0xFF));

    // The word, fitted to the badge width: navy shadow, thick navy outline, white fill.
    QFont font = heavyFont(112);
    const QString word = QStringLiteral("Tolvaren");
    const double maxWidth = badge.width() - 64;
    // Shrinks the font 2 px at a time until "Tolvaren" fits in 392 px. It stops at 20 px even if
    // the word still does not fit.
    while (QFontMetricsF(font).horizontalAdvance(word) > maxWidth && font.pixelSize() > 20) {
        font.setPixelSize(font.pixelSize() - 2);
    }
    const QFontMetricsF metrics(font);
    QPainterPath text;
    // Centres the glyph box vertically on y=318. For example, ascent 100 and descent 30 give
    // baseline 353, with the top at 253, the bottom at 383 and the midpoint at 318.
    const double baseline = 318 + metrics.ascent() / 2 - metrics.descent() / 2;
    text.addText(QPointF(kSize / 2.0 - metrics.horizontalAdvance(word) / 2, baseline), font, word);

    // The 18 px pen spreads 9 px beyond the glyph edges. The later pen-less gradient fill covers
    // only the interior, leaving a 9 px navy rim, and the copy shifted 9 px down forms the shadow.
    p.setPen(QPen(kNavy, 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kNavy);
    p.drawPath(text.translated(0, 9));
    p.drawPath(text);
    QLinearGradient letters(QPointF(0, baseline - metrics.ascent()), QPointF(0, baseline));
    letters.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    letters.setColorAt(1, QColor(0xFF, 0xF1, 0xB8));
    p.setPen(Qt::NoPen);
    p.setBrush(letters);
    p.drawPath(text);

    // A smile under the word.
    QPainterPath smile;
    smile.moveTo(kSize / 2.0 - 70, 392);
    // The curve runs from (186,392) to (326,392). Its control point at y=440 puts its lowest point
    // at 416.
    smile.quadTo(kSize / 2.0, 440, kSize / 2.0 + 70, 392);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNavy, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(smile);
    // The thin yellow stroke over the 13 px navy stroke leaves a 4 px navy border on each side.
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x4D), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(smile);
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // The QGuiApplication must exist before any font or painting call. Exit codes are 2 for wrong
    // usage, 1 when saving fails, and 0 on success.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logo <output.png>\n");
        return 2;
    }
    // The image is painted in premultiplied ARGB and converted to straight ARGB32 before it is
    // saved as PNG.
    const QImage logo = drawLogo().convertToFormat(QImage::Format_ARGB32);
    if (!logo.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
