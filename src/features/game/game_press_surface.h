#pragma once

#include "shared/widgets/tap_tracker.h"

#include <QColor>
#include <QMarginsF>
#include <QSizeF>
#include <QWidget>

#include <functional>

namespace tolvaren {

class AnimatedValue;

// The pressable pill of the game frame (top-bar icon buttons, level chip,
// quick guide button): a box with a navy border and a hard shadow that
// rises 1 px under the hovering pointer and sinks 2.5 px while pressed.
// Emits tapped() on the release of a completed tap. Its content is painted
// by a function into the content rectangle, so the content follows the box.
class GamePressSurface : public QWidget {
    Q_OBJECT

public:
    using ContentPainter = std::function<void(QPainter&, const QRectF&)>;

    GamePressSurface(QSizeF contentSize, QColor color, double radius, QMarginsF padding, ContentPainter content,
                     QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setContentSize(QSizeF size);
    void setContentPainter(ContentPainter content);
    const QColor& color() const { return m_color; }
    bool isPressed() const { return m_tap.isDown(); }
    bool isHovered() const { return m_hovered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double kBorderWidth = 2.2;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateLook();

    QSizeF m_contentSize;
    QColor m_color;
    double m_radius;
    QMarginsF m_padding;
    ContentPainter m_content;
    TapTracker m_tap;
    bool m_hovered = false;
    AnimatedValue* m_offset;
    AnimatedValue* m_shadow;
};

}  // namespace tolvaren
