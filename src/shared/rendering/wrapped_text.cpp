#include "shared/rendering/wrapped_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace tolvaren {
namespace {

// The horizontal alignment as the layout should apply it: leading when none
// is given, leading and trailing made left or right for the direction.
Qt::Alignment visualHorizontal(Qt::Alignment alignment, Qt::LayoutDirection direction) {
    Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask & ~Qt::Alignment(Qt::AlignAbsolute);
    if (!horizontal) {
        horizontal = Qt::AlignLeading;
    }
    const bool mirrored = direction == Qt::RightToLeft && !(alignment & Qt::AlignAbsolute);
    if (mirrored && (horizontal & (Qt::AlignLeft | Qt::AlignRight))) {
        horizontal ^= (Qt::AlignLeft | Qt::AlignRight);
    }
    return horizontal | Qt::AlignAbsolute;
}

// The text laid out in lines of the rect's width, and the top of the block
// within the rect.
struct Block {
    std::unique_ptr<QTextLayout> layout;
    double top = 0;
};

Block layOut(const QFont& font, const QRectF& rect, Qt::Alignment alignment, Qt::LayoutDirection direction,
             const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    Block block;
    block.layout = std::make_unique<QTextLayout>(lines, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(visualHorizontal(alignment, direction));
    option.setWrapMode(QTextOption::WordWrap);
    block.layout->setTextOption(option);
    // The line spacing of QPainter::drawText: the font's leading between
    // lines, each line on a whole pixel.
    const double leading = QFontMetricsF(font).leading();
    double height = -leading;
    block.layout->beginLayout();
    for (QTextLine line = block.layout->createLine(); line.isValid(); line = block.layout->createLine()) {
        line.setLineWidth(std::max(0.0, rect.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    block.layout->endLayout();
    height = std::max(0.0, height);
    block.top = rect.top();
    if (alignment & Qt::AlignBottom) {
        block.top += rect.height() - height;
    } else if (alignment & Qt::AlignVCenter) {
        block.top += (rect.height() - height) / 2;
    }
    return block;
}

}  // namespace

void WrappedText::draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, Qt::LayoutDirection direction,
                       const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const Block block = layOut(painter.font(), rect, alignment, direction, text);
    block.layout->draw(&painter, QPointF(rect.left(), block.top));
}

QList<QRectF> WrappedText::lineRects(const QFont& font, const QRectF& rect, Qt::Alignment alignment,
                                     Qt::LayoutDirection direction, const QString& text) {
    QList<QRectF> rects;
    if (text.isEmpty()) {
        return rects;
    }
    const Block block = layOut(font, rect, alignment, direction, text);
    for (int i = 0; i < block.layout->lineCount(); ++i) {
        rects.append(block.layout->lineAt(i).naturalTextRect().translated(rect.left(), block.top));
    }
    return rects;
}

}  // namespace tolvaren
