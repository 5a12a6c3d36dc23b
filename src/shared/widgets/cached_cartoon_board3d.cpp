#include "shared/widgets/cached_cartoon_board3d.h"

#include <QPainter>

namespace tolvaren {

void CachedCartoonBoard3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // What the look paints with: its colours (the surface as the palette shows it) and its radius.
    const CartoonBoardLook& shown = look();
    const QString key = QString::number(shown.frameColor().rgba()) + QLatin1Char('|') +
                        QString::number(shown.shownSurfaceColor(palette()).rgba()) + QLatin1Char('|') +
                        QString::number(shown.radius());
    m_frame.paint(painter, size(), key, [this](QPainter& target) { look().paint(target, QRectF(rect()), palette()); });
}

}  // namespace tolvaren
