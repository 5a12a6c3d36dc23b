/*
 * Paints one level node of the level selector and turns a left-button press and release on an
 * unlocked node into chosen(level). fillColor(), borderColor(), borderWidth(), radius() and
 * badge() pick the look, which paintEvent() hands to CartoonBox before drawing either the number
 * over three stars or a lock. m_pressed is set on press and cleared on release; it both shifts the
 * drawn box down and marks that a release may emit.
 */
#include "features/game/level_node.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/emoji_font.h"
#include "shared/rendering/icon_font.h"

#include <QMouseEvent>
#include <QPainter>

namespace tolvaren {

namespace {
// Shadow depth of an unlocked node at rest; a pressed node drops to 2 while its box moves 2 px
// down, so the box seems to sink onto its shadow.
constexpr double kShadow = 4;
constexpr double kStarSize = 12;
const QColor kNavy = QColor::fromRgba(0xFF1E293B);
const QColor kPurple = QColor::fromRgba(0xFF7C3AED);
}  // namespace

LevelNode::LevelNode(int level, int stars, bool unlocked, bool current, QWidget* parent)
    : QWidget(parent), m_level(level), m_stars(stars), m_unlocked(unlocked), m_current(current) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_unlocked) {
        setCursor(Qt::PointingHandCursor);
    }
}

// The checks run in priority order: a locked node is grey whatever else holds, the current level
// wins over the final and boss looks, and only a plain unlocked level looks at its stars, where
// zero or fewer means white.
QColor LevelNode::fillColor() const {
    if (!m_unlocked) {
        return QColor::fromRgba(0xFFE2E8F0);
    }
    if (m_current) {
        return QColor::fromRgba(0xFFFACC15);
    }
    if (isFinal()) {
        return QColor::fromRgba(0xFFFDE047);
    }
    if (isBoss()) {
        return QColor::fromRgba(0xFFEDE9FE);
    }
    return m_stars <= 0 ? QColor(Qt::white) : QColor::fromRgba(0xFFDCFCE7);
}

QColor LevelNode::borderColor() const {
    if (!m_unlocked) {
        return QColor::fromRgba(0xFF94A3B8);
    }
    return isBoss() ? kPurple : kNavy;
}

double LevelNode::borderWidth() const { return m_current || isFinal() ? 2.8 : 2.1; }

double LevelNode::radius() const { return isFinal() || isBoss() ? 18 : 14; }

QString LevelNode::badge() const {
    if (isFinal()) {
        return QStringLiteral("\U0001F3C6");
    }
    return isBoss() ? QStringLiteral("\U0001F451") : QString();
}

void LevelNode::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The box is kHeight tall whatever the widget's height; sizeHint() adds 4 px below it.
    const QRectF box = QRectF(0, 0, width(), kHeight).translated(0, m_pressed ? 2 : 0);
    CartoonBox::paint(painter, box,
                      {.radius = radius(),
                       .fill = fillColor(),
                       .border = borderColor(),
                       .borderWidth = borderWidth(),
                       .shadow = isBoss() ? kPurple : kNavy,
                       .shadowDepth = hasShadow() ? (m_pressed ? 2 : kShadow) : 0});
    if (m_unlocked) {
        const QFont number = AppFonts::font(isFinal() ? 18 : 16, 900);
        const double numberHeight = QFontMetricsF(number).height();
        // Centres the number and the star row as one block with a 2 px gap; with a 20 px number
        // height the block is 34 px tall and starts 17 px above the box centre.
        const double top = box.center().y() - (numberHeight + 2 + kStarSize) / 2;
        painter.setFont(number);
        painter.setPen(kNavy);
        painter.drawText(QRectF(box.left(), top, box.width(), numberHeight), Qt::AlignCenter,
                         QString::number(m_level));
        QColor empty = QColor::fromRgba(0xFF475569);
        empty.setAlphaF(0.4);
        // Three 12 px stars centred on the box, so the first starts 18 px left of the centre.
        const double starsLeft = box.center().x() - 1.5 * kStarSize;
        for (int k = 1; k <= 3; ++k) {
            const QRectF star(starsLeft + (k - 1) * kStarSize, top + numberHeight + 2, kStarSize, kStarSize);
            // More than 3 stars still fills only three slots, and zero or negative stars leave all
            // three empty.
            if (k <= m_stars) {
                IconFont::paint(painter, star, QStringLiteral("star_rounded"), QColor::fromRgba(0xFFFF6B00));
            } else {
                IconFont::paint(painter, star, QStringLiteral("star_border_rounded"), empty);
            }
        }
    } else {
        IconFont::paint(painter, QRectF(box.center().x() - 9, box.center().y() - 9, 18, 18),
                        QStringLiteral("lock_rounded"), QColor::fromRgba(0xFF475569));
    }
    const QString mark = badge();
    if (!mark.isEmpty()) {
        QFont font = withEmojiFallback(AppFonts::font(11, 400));
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        const double w = metrics.horizontalAdvance(mark);
        painter.drawText(QRectF(box.right() - 4 - w, box.top() + 2, w, metrics.height()), Qt::AlignCenter, mark);
    }
}

void LevelNode::mousePressEvent(QMouseEvent* event) {
    // An ignored press goes on to the parent and leaves m_pressed false, so the matching release
    // is ignored too.
    if (!m_unlocked || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
}

void LevelNode::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    update();
    // Releasing outside the node cancels the tap: the pressed look is cleared but nothing is
    // emitted.
    if (rect().contains(event->position().toPoint())) {
        emit chosen(m_level);
    }
}

}  // namespace tolvaren
