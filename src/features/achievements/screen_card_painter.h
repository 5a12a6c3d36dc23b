#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace tolvaren {

// Drawing shared by the cards of the achievements screen: the cartoon card
// box, pills and circles with a navy outline, and plain text placed in
// rectangles that are mirrored for right-to-left layouts.
class ScreenCardPainter {
public:
    ScreenCardPainter(QPainter& painter, const QWidget& widget);

    bool dark() const { return m_dark; }
    // The card box over the widget (a hard shadow below it); `fill` replaces
    // the theme's card colour when valid. Returns the box without the shadow.
    QRectF paintCard(const QColor& fill = QColor()) const;
    void paintCircle(const QRectF& rect, const QColor& fill) const;
    void paintPill(const QRectF& rect, const QColor& fill) const;
    void paintIcon(const QRectF& rect, const QString& name, const QColor& color) const;
    // Text in a rectangle given for a left-to-right layout; `flags` are
    // Qt::AlignmentFlag/TextFlag values with "left" meaning the leading side.
    void paintText(const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
                   int flags) const;
    // `rect` mirrored in the widget when it is laid out right to left.
    QRectF place(const QRectF& rect) const;

    QColor outline() const;
    QColor primaryText() const;
    QColor secondaryText() const;
    QColor neutralFill() const;

    static constexpr double kShadow = 4.0;
    static constexpr double kRadius = 18.0;

private:
    QPainter& m_painter;
    double m_width;
    double m_height;
    bool m_dark;
    bool m_rtl;
};

}  // namespace tolvaren
