#pragma once

#include <QPixmap>

#include <functional>

class QPainter;
class QWidget;

namespace tolvaren {

// Keeps a widget's drawing as a pixmap: drawn again only after invalidate()
// or when the size or pixel ratio changed, otherwise blitted.
class CardPixmapCache {
public:
    void invalidate() { m_valid = false; }
    void paint(QPainter& painter, const QWidget& widget, const std::function<void(QPainter&)>& draw);

private:
    QPixmap m_pixmap;
    bool m_valid = false;
};

}  // namespace tolvaren
