#include "games/game_2048/ui/game_2048_board.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace tolvaren {
namespace {

constexpr quint32 kWell = 0xFFFEF3C7;
constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kDarkText = 0xFF3F3832;
constexpr double kTileDepth = 4.0;
constexpr double kTileBorder = 2.0;
// Room kept free on each side of the value's text within a tile.
constexpr double kTextInset = 6.0;

}  // namespace

Game2048Board::Game2048Board(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Game2048Board::setBoard(const std::vector<std::int64_t>& cells, int gridSize) {
    if (cells == cells_ && gridSize == gridSize_) {
        return;
    }
    cells_ = cells;
    gridSize_ = std::max(1, gridSize);
    update();
}

QColor Game2048Board::tileBackground(std::int64_t value) {
    struct Entry {
        std::int64_t value;
        quint32 argb;
    };
    static constexpr std::array<Entry, 10> kColors{{{2, 0xFFEEE4DA},
                                                    {4, 0xFFEDE0C8},
                                                    {8, 0xFFF2B179},
                                                    {16, 0xFFF59563},
                                                    {32, 0xFFF67C5F},
                                                    {64, 0xFFF65E3B},
                                                    {128, 0xFFEDCF72},
                                                    {256, 0xFFEDCC61},
                                                    {512, 0xFFEDC850},
                                                    {1024, 0xFFEDC53F}}};
    for (const Entry& entry : kColors) {
        if (entry.value == value) {
            return ColorShading::argb(entry.argb);
        }
    }
    return ColorShading::argb(0xFFEDC22E);
}

QColor Game2048Board::tileForeground(std::int64_t value) {
    return value > 4 ? QColor(Qt::white) : ColorShading::argb(kDarkText);
}

QRectF Game2048Board::cellRect(double side, int gridSize, int row, int column) {
    const int n = std::max(1, gridSize);
    const double cell = std::max(0.0, (side - kCellGap * (n - 1)) / n);
    return QRectF(column * (cell + kCellGap), row * (cell + kCellGap), cell, cell);
}

void Game2048Board::paintEvent(QPaintEvent*) {
    const int n = gridSize_;
    const bool complete = cells_.size() == static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    const double side = std::min(width(), height());
    const QRectF first = cellRect(side, n, 0, 0);
    const double radius = std::clamp(first.width() * 0.16, 4.0, 12.0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate((width() - side) / 2.0, (height() - side) / 2.0);

    // On the dark board surface the wells keep their hue but not their glare.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    CartoonBox::Style well;
    well.radius = radius;
    well.fill = ColorShading::withAlpha(ColorShading::argb(kWell), dark ? 0.14 : 1.0);
    well.border = dark ? ColorShading::withAlpha(Qt::white, 0.12)
                       : ColorShading::withAlpha(ColorShading::argb(kNavy), 0.16);
    well.borderWidth = 1.5;

    const CartoonBlock3D::Look tileLook{QColor(), radius, kTileDepth, kTileBorder};
    const QFont baseFont = AppFonts::font(kValueTextSize, 900);
    const QFontMetricsF baseMetrics(baseFont);

    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const QRectF cell = cellRect(side, n, row, column);
            const std::int64_t value = complete ? cells_[static_cast<std::size_t>(row * n + column)] : 0;
            if (value == 0) {
                CartoonBox::paint(painter, cell, well);
                continue;
            }
            CartoonBlock3D::Look look = tileLook;
            look.color = tileBackground(value);
            const QRectF face = cell.adjusted(0, 0, 0, -kTileDepth);
            CartoonBlock3D::paintTile(painter, face, look);

            const QString text = QString::number(value);
            const double available = std::max(1.0, face.width() - 2 * (kTextInset + kTileBorder));
            const double natural = baseMetrics.horizontalAdvance(text);
            // Larger numbers and small cells shrink the type to fit the tile.
            const double scale = std::min({1.0, available / std::max(1.0, natural), face.height() / 48.0});
            if (scale < 1.0) {
                painter.setFont(AppFonts::font(std::max(6.0, kValueTextSize * scale), 900));
            } else {
                painter.setFont(baseFont);
            }
            painter.setPen(tileForeground(value));
            painter.drawText(face, Qt::AlignCenter, text);
        }
    }
}

}  // namespace tolvaren
