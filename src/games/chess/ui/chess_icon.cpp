/*
 * Paints the chess catalog icon on a fixed-size widget. The widget has a transparent background,
 * and each paint fills a rounded square with a corner-to-corner gradient. It then centres the
 * black knight glyph on that square, in the first symbol font available.
 */
#include "games/chess/ui/chess_icon.h"

#include "games/chess/ui/chess_glyphs.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

ChessIcon::ChessIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    // Translucency lets the parent show through outside the rounded corners.
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void ChessIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF334155));
    fill.setColorAt(1.0, ColorShading::argb(0xFF0F172A));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The radius is 24% of the side: 10.56 / 44.
    painter.drawRoundedRect(square, 10.56, 10.56);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols2"),
                      QStringLiteral("Segoe UI Symbol"), QStringLiteral("Apple Symbols")});
    font.setPixelSize(27);
    painter.setFont(font);
    painter.setPen(ColorShading::argb(0xFFFDE047));
    // The glyph comes from the shared table; if the table lacks the black knight, only the square
    // is drawn.
    painter.drawText(square, Qt::AlignCenter, chessGlyph({ChessColor::black, ChessPieceType::knight}));
}

}  // namespace tolvaren
