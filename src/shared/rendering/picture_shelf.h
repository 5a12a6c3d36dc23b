#pragma once

#include <QPixmap>
#include <QSize>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

class QPainter;

namespace tolvaren {

// The scale a painter draws at: its device's pixel ratio times any scaling
// of the painter itself.
qreal paintScale(const QPainter& painter);

// `draw` run on a transparent picture of `size` logical pixels at `ratio`.
QPixmap drawnPicture(const QSize& size, qreal ratio, const std::function<void(QPainter&)>& draw);

// Pictures shared by every widget that shows the same thing at rest (the
// buttons of one label, the tiles of one look): each is kept under a key that
// names everything its drawing depends on, size and pixel ratio included.
// Once the pictures would take more than `maxBytes`, the shelf starts again.
template <class Key, class Hash = std::hash<Key>>
class PictureShelf {
public:
    explicit PictureShelf(std::size_t maxBytes) : m_maxBytes(maxBytes) {}

    const QPixmap& picture(const Key& key, const QSize& size, qreal ratio,
                           const std::function<void(QPainter&)>& draw) {
        auto found = m_pictures.find(key);
        if (found != m_pictures.end()) {
            return found->second;
        }
        QPixmap picture = drawnPicture(size, ratio, draw);
        const std::size_t bytes = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4;
        if (m_bytes + bytes > m_maxBytes) {
            m_pictures.clear();
            m_bytes = 0;
        }
        m_bytes += bytes;
        return m_pictures.emplace(key, std::move(picture)).first->second;
    }

private:
    std::unordered_map<Key, QPixmap, Hash> m_pictures;
    std::size_t m_maxBytes;
    std::size_t m_bytes = 0;
};

}  // namespace tolvaren
