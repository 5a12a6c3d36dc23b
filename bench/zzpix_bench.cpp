// temporary: pixel comparisons of cached painting against direct painting
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cached_cartoon_board3d.h"
#include "shared/widgets/cached_label.h"
#include "shared/widgets/cartoon_block3d.h"
#include "core/theme/app_theme.h"
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
namespace {
using namespace tolvaren;
// Per widget kind: images compared, images that differed, differing pixels summed over them, and
// the largest channel difference seen.
struct Stat { int images = 0, differing = 0, pixels = 0, maxd = 0; };
// Equal images return early. Otherwise every pixel of a is read against b at the same spot, so b
// must be at least as large as a. A pixel's difference is its largest channel gap:
// p=(10,20,30,255), q=(12,20,27,255) gives 3.
void compare(Stat& st, const QImage& a, const QImage& b, const char* what) {
    ++st.images;
    if (a == b) return;
    ++st.differing;
    int n = 0, m = 0;
    for (int y = 0; y < a.height(); ++y) for (int x = 0; x < a.width(); ++x) {
        QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        if (p != q) { ++n; m = std::max({m, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))}); }
    }
    st.pixels += n; st.maxd = std::max(st.maxd, m);
    // Only the first five differing images of each Stat are printed; later ones still count.
    if (st.differing <= 5) fprintf(stderr, "  %s: %d px differ, max %d\n", what, n, m);
}
// The image is sized in device pixels and tagged with dpr, so a 260x30 widget at dpr 2 fills
// 520x60. Filling with bg first gives both renders the same backdrop, since only children are
// drawn and not the window background.
QImage renderOf(QWidget& w, qreal dpr, QColor bg, QImage::Format f = QImage::Format_ARGB32_Premultiplied) {
    QImage img(w.size() * dpr, f); img.setDevicePixelRatio(dpr); img.fill(bg);
    QPainter p(&img); w.render(&p, QPoint(), QRegion(), QWidget::DrawChildren); return img;
}
void BM_Pixels(benchmark::State& state) {
    // QApplication keeps argc and argv, so they are static; the application is made once and never
    // deleted.
    static int argc = 1; static char n[] = "x"; static char* argv[] = {n, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv); (void)app;
    AppFonts::ensureRegistered();
    for (auto _ : state) {
        for (bool dark : {false, true}) {
        (dark ? AppTheme::dark() : AppTheme::light()).applyTo(*qApp);
        Stat labels, boards, blocks;
        const char* texts[] = {"\xF0\x9F\xA7\xAA Moves: 12", "Hello world", "\xF0\x9F\x8E\xAF Round 3/8", "\xE2\xAD\x90 30 \xE2\x80\xA2 x", "Ein l\xC3\xA4ngerer Text, der umbrechen muss, weil er lang ist", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xF0\x9F\x8E\xB2 123"};
        // 6 texts × 3 alignments × 2 wrap × 2 ratios × 2 fonts = 144 label pairs, each compared in
        // two formats: 288 comparisons per theme.
        for (const char* t : texts) for (int align : {int(Qt::AlignLeft | Qt::AlignVCenter), int(Qt::AlignCenter), int(Qt::AlignRight | Qt::AlignBottom)})
        for (bool wrap : {false, true}) for (qreal dpr : {1.0, 2.0}) for (bool emojiFont : {false, true}) {
            QLabel a; CachedLabel b;
            // Both labels get identical settings through the QLabel interface, so only
            // CachedLabel's painting can differ.
            for (QLabel* l : {&a, static_cast<QLabel*>(&b)}) {
                l->setTextFormat(Qt::PlainText); l->setText(QString::fromUtf8(t)); l->setAlignment(Qt::Alignment(align)); l->setWordWrap(wrap);
                l->setFont(emojiFont ? withEmojiFallback(AppFonts::font(13, 900)) : AppFonts::font(15.5, 800));
                QPalette pal = l->palette(); pal.setColor(QPalette::WindowText, QColor(15, 23, 42)); l->setPalette(pal);
                l->setContentsMargins(3, 2, 5, 1); if (emojiFont) l->setStyleSheet(QStringLiteral("color: #0F172A; background: transparent;"));
                // Wrapping labels are narrower and taller so the long text breaks over lines.
                l->resize(wrap ? 160 : 260, wrap ? 70 : 30);
            }
            compare(labels, renderOf(a, dpr, QColor(224, 242, 254)), renderOf(b, dpr, QColor(224, 242, 254)), t);
            // The same pair again in non-premultiplied ARGB32.
            compare(labels, renderOf(a, dpr, QColor(224, 242, 254), QImage::Format_ARGB32), renderOf(b, dpr, QColor(224, 242, 254), QImage::Format_ARGB32), t);
        }
        // 3 sizes × 2 ratios × 2 frame colours = 12 board pairs, two formats each.
        for (QSize s : {QSize(540, 700), QSize(390, 760), QSize(300, 401)}) for (qreal dpr : {1.0, 2.0}) for (QColor fc : {QColor(2, 132, 199), QColor(79, 70, 229)}) {
            QWidget pa; QWidget pb; CartoonBoard3D a(&pa); CachedCartoonBoard3D b(&pb);
            a.setFrameColor(fc); b.setFrameColor(fc); a.setSurfaceColor(QColor(224, 242, 254)); b.setSurfaceColor(QColor(224, 242, 254));
            a.setRadius(24); b.setRadius(24); a.resize(s); b.resize(s); pa.resize(s); pb.resize(s);
            compare(boards, renderOf(a, dpr, QColor(240, 246, 255)), renderOf(b, dpr, QColor(240, 246, 255)), "board");
            compare(boards, renderOf(a, dpr, QColor(240, 246, 255), QImage::Format_ARGB32), renderOf(b, dpr, QColor(240, 246, 255), QImage::Format_ARGB32), "board argb32");
        }
        // 3 sizes × 2 ratios × 2 depths × 3 colours = 36 block cases, each compared once.
        for (QSize s : {QSize(70, 73), QSize(400, 56), QSize(31, 26)}) for (qreal dpr : {1.0, 2.0}) for (double depth : {3.0, 4.5}) for (QColor c : {QColor(239, 68, 68), QColor(Qt::white), QColor(250, 204, 21)}) {
            CartoonBlock3D b; b.setLook({c, 12, depth, 2.6}); b.resize(s);
            // The reference is painted straight through paintTile on the same backdrop.
            QImage direct(s * dpr, QImage::Format_ARGB32_Premultiplied); direct.setDevicePixelRatio(dpr); direct.fill(QColor(238, 242, 255));
            { QPainter p(&direct); CartoonBlock3D::paintTile(p, QRectF(0, 0, s.width(), s.height() - std::ceil(depth)), b.look()); }
            compare(blocks, direct, renderOf(b, dpr, QColor(238, 242, 255)), "block");
        }
        // One summary line per theme.
        fprintf(stderr, "%s labels %d/%d differ (%d px, max %d); boards %d/%d (%d px, max %d); blocks %d/%d (%d px, max %d)\n", dark ? "dark" : "light",
                labels.differing, labels.images, labels.pixels, labels.maxd, boards.differing, boards.images, boards.pixels, boards.maxd, blocks.differing, blocks.images, blocks.pixels, blocks.maxd);
        }
    }
}
// A single iteration: the result is the printed differences, not the timing.
BENCHMARK(BM_Pixels)->Iterations(1);
}
