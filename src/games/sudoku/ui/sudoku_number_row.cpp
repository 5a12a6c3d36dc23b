/*
 * Lays out and draws nine digit keys in one row and turns taps on them into digitTapped. keyRect
 * is the single source of geometry: painting, hit testing and the size of each cached face all
 * come from it, and it mirrors the row for right-to-left layouts. Faces are cached per digit and
 * highlight state, and dropped when the width or the device pixel ratio changes. A tap counts only
 * when press and release land on the same key.
 */
#include "games/sudoku/ui/sudoku_number_row.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvaren {

SudokuNumberRow::SudokuNumberRow(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

// Repaints only on a real change.
void SudokuNumberRow::setHighlightedDigit(int digit) {
    if (digit == highlighted_) {
        return;
    }
    highlighted_ = digit;
    update();
}

QSize SudokuNumberRow::sizeHint() const {
    return QSize(kMaxWidth, static_cast<int>(kFaceHeight + kDepth));
}

QRect SudokuNumberRow::keyRect(int digit) const {
    const int rowWidth = std::min(width(), kMaxWidth);
    // Nine keys share the row width, capped at kMaxWidth, after eight gaps. At the 440 cap that is
    // (440 - 48) / 9 = 43 px per key.
    const int key = std::max(0, (rowWidth - 8 * kGap) / 9);
    const int used = key * 9 + 8 * kGap;
    // left is taken from the full width, so the run of keys stays centred when the widget is wider
    // than kMaxWidth.
    const int left = (width() - used) / 2;
    // Right to left, 1 is the rightmost key.
    return QStyle::visualRect(layoutDirection(), rect(), QRect(left + (digit - 1) * (key + kGap), 0, key, height()));
}

std::optional<int> SudokuNumberRow::digitAt(QPoint point) const {
    for (int digit = 1; digit <= 9; ++digit) {
        if (keyRect(digit).contains(point)) return digit;
    }
    return std::nullopt;
}

const QPixmap& SudokuNumberRow::keyFace(int digit, bool highlighted, qreal pixelRatio) {
    // Each pixmap is sized in device pixels, so a new ratio invalidates every face.
    if (pixelRatio != facesRatio_) {
        faces_.clear();
        facesRatio_ = pixelRatio;
    }
    // Cache keys 1 to 9 hold plain faces and 11 to 19 hold highlighted ones.
    const int key = digit + (highlighted ? 10 : 0);
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    const QSize size = keyRect(digit).size();
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The bottom kDepth pixels are left free for the tile's raised side.
    const QRectF face(0, 0, size.width(), size.height() - kDepth);
    // The corner radius is a quarter of the key width, kept between 6 and 12. A 43 px key gets
    // 10.75.
    const double radius = std::clamp(size.width() * 0.25, 6.0, 12.0);
    CartoonBlock3D::paintTile(painter, face,
                              CartoonBlock3D::Look{ColorShading::argb(highlighted ? kHighlighted : kPlain), radius,
                                                   kDepth, 2.0});
    painter.setFont(AppFonts::font(std::min(20.0, face.height() * 0.5), 900));
    painter.setPen(ColorShading::argb(0xFF0F172A));
    painter.drawText(face, Qt::AlignCenter, QString::number(digit));
    painter.end();
    return *faces_.insert(key, pixmap);
}

void SudokuNumberRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    for (int digit = 1; digit <= 9; ++digit) {
        const QRect rect = keyRect(digit);
        // All keys share one width, so a zero width at the first key means the row is too narrow
        // and nothing is drawn.
        if (rect.width() <= 0) {
            return;
        }
        painter.drawPixmap(rect.topLeft(), keyFace(digit, digit == highlighted_, pixelRatio));
    }
}

void SudokuNumberRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = digitAt(event->position().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SudokuNumberRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The press is cleared on every left release, so a later release cannot match an old press.
    const auto pressed = std::exchange(pressed_, std::nullopt);
    event->accept();
    if (pressed && pressed == digitAt(event->position().toPoint())) {
        emit digitTapped(*pressed);
    }
}

void SudokuNumberRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Key sizes follow the width, so the cached faces are stale after a resize.
    faces_.clear();
}

}  // namespace tolvaren
