#pragma once

#include "core/router/nav_shell_style.h"

#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace tolvaren {

// One destination of the side rail: a rounded box that fills with the
// selection yellow (110 ms) when selected; wide, the icon beside the label;
// compact, the icon over a small label. A tap anywhere on it emits `tapped`.
class NavRailItem : public QWidget {
    Q_OBJECT

public:
    NavRailItem(int index, QWidget* parent = nullptr);

    void setCompact(bool compact);
    void setSelected(bool selected, bool animate = true);
    bool isSelected() const { return selected_; }
    void setLabel(const QString& label);
    QString label() const { return label_; }
    // The label as drawn: elided to the room the item's width leaves it.
    QString shownLabel() const;
    int index() const { return index_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kAnimationMs = 110;
    // Room below the box for its hard shadow (part of the item's height).
    static constexpr int kShadowRoom = 3;

signals:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int index_;
    QString label_;
    bool compact_ = false;
    bool selected_ = false;
    bool pressed_ = false;
    double selection_ = 0.0;  // 0 unselected .. 1 selected
    QVariantAnimation* animation_;
};

}  // namespace tolvaren
