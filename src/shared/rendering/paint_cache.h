#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace tolvaren {

// Keeps the last drawing of a view that repaints the same picture most of
// the time (cards, banner slides): the drawing runs again only when the key,
// the size or the target's pixel ratio changes, otherwise the stored pixmap
// is copied.
class PaintCache {
public:
    void paint(QPainter& target, const QSize& size, const QString& key,
               const std::function<void(QPainter&)>& draw);
    // The stored drawing itself, drawn again first when the key, the size or
    // the pixel ratio changed: for callers that draw it in pieces (as a
    // brush, say) rather than whole at the origin. Null for an empty size.
    const QPixmap& pixmap(const QSize& size, const QString& key, qreal pixelRatio,
                          const std::function<void(QPainter&)>& draw);
    void invalidate() { m_pixmap = QPixmap(); }
    bool isValid() const { return !m_pixmap.isNull(); }

private:
    QPixmap m_pixmap;
    QString m_key;
    QSize m_size;
    qreal m_ratio = 0;
};

}  // namespace tolvaren
