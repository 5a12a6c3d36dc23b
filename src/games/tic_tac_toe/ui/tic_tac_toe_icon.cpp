/*
 * Paints the tic-tac-toe catalog icon on a translucent, fixed-size widget: a gradient-filled
 * rounded square with white XO text centred on top.
 */
#include "games/tic_tac_toe/ui/tic_tac_toe_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

TicTacToeIcon::TicTacToeIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void TicTacToeIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF4F46E5));
    fill.setColorAt(1.0, ColorShading::argb(0xFFEC4899));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // No pen for the square, so it has no outline; the pen is set to white afterwards only for the
    // text.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 10.56, 10.56);
    painter.setPen(Qt::white);
    painter.setFont(AppFonts::font(17.6, 900));
    painter.drawText(square, Qt::AlignCenter, QStringLiteral("XO"));
}

}  // namespace tolvaren
