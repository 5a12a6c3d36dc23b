#pragma once

#include "shared/rendering/paint_cache.h"
#include "shared/widgets/elided_label.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace tolvaren {

// The top bar of the main screens: an indigo-to-violet gradient with a navy
// bottom border, a 56 px title row (optional logo, white heavy title cut with
// an ellipsis, actions at the end) and an optional tab bar below.
// Preferred height: 56 + the tab bar's preferred height + 3.
class CartoonAppBar : public QWidget {
    Q_OBJECT

public:
    explicit CartoonAppBar(const QString& title = QString(), QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    void setShowLogo(bool show);
    bool showsLogo() const { return m_showLogo; }
    QWidget* logoView() const { return m_logo; }
    ElidedLabel* titleLabel() const { return m_title; }
    // Appends a widget to the actions at the end of the title row (owned by the bar).
    void addAction(QWidget* action);
    // The tab bar below the title row, or none (owned by the bar).
    void setBottom(QWidget* bottom);
    QWidget* bottom() const { return m_bottom; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kToolbarHeight = 56;
    static constexpr double kBottomBorder = 2.6;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class LogoView;

    QVBoxLayout* m_column;
    QHBoxLayout* m_row;
    QHBoxLayout* m_actions;
    QWidget* m_logo;
    ElidedLabel* m_title;
    QPointer<QWidget> m_bottom;
    bool m_showLogo = false;
    PaintCache m_background;
};

}  // namespace tolvaren
