#pragma once

#include <QGraphicsEffect>
#include <QTransform>

namespace tolvaren {

// Draws a widget through a perspective homography with an opacity, leaving
// its input untouched (events still reach the widget at its real geometry).
// At the identity and full opacity it paints the widget directly; otherwise
// the widget is rendered into a pixmap each frame it changes and that pixmap
// is painted through the transform.
class StageViewEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    explicit StageViewEffect(QObject* parent = nullptr);

    // Transform in the widget's own coordinates.
    void setTransform(const QTransform& transform);
    const QTransform& transform() const { return m_transform; }
    void setViewOpacity(double opacity);
    double viewOpacity() const { return m_opacity; }
    // Whether painting goes straight through (identity, opaque).
    bool isPassThrough() const;

    QRectF boundingRectFor(const QRectF& sourceRect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QTransform m_transform;
    double m_opacity = 1.0;
};

}  // namespace tolvaren
