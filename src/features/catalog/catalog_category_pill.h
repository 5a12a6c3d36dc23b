#pragma once

#include "shared/rendering/paint_cache.h"

#include <QString>
#include <QWidget>

namespace tolvaren {

class AnimatedValue;
class FrameTicker;
class InkTap;

// One category pill of the catalog: a stadium holding its label, yellow when
// selected, otherwise the card colour; a hard shadow 3 px down when selected,
// 2 px when not. Fill and shadow move over 100 ms. A completed tap emits
// tapped() once.
class CatalogCategoryPill : public QWidget {
    Q_OBJECT

public:
    explicit CatalogCategoryPill(const QString& label = QString(), QWidget* parent = nullptr,
                                 FrameTicker* ticker = nullptr);

    void setLabel(const QString& label);
    const QString& label() const { return m_label; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // 0 unselected, 1 selected (animated).
    double selectionAmount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double kBorder = 2.2;
    static constexpr double kShadowSelected = 3;
    static constexpr double kShadowUnselected = 2;
    static constexpr int kAnimationMs = 100;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont labelFont() const;
    void draw(QPainter& painter) const;

    QString m_label;
    bool m_selected = false;
    AnimatedValue* m_selection;
    InkTap* m_tap;
    // Colour emoji are costly to draw, and a pill at rest shows the same
    // picture at every repaint.
    PaintCache m_face;
};

}  // namespace tolvaren
