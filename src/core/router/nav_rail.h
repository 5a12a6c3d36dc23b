#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QScrollArea;
class QVBoxLayout;

namespace tolvaren {

class NavRailItem;

// The side rail of the navigation shell: 228 px wide (logo and product name
// in the header, labels beside the icons, the web domain badge at the foot)
// or 88 px compact (logo only, icons over labels). Tapping an item emits
// `itemTapped(index)`.
class NavRail : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWideWidth = 228;
    static constexpr int kCompactWidth = 88;

    explicit NavRail(QWidget* parent = nullptr);

    void setCompact(bool compact);
    bool isCompact() const { return compact_; }
    void setCurrentIndex(int index, bool animate = true);
    int currentIndex() const { return current_; }
    NavRailItem* item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    // The host name shown in the badge.
    static QString domain();

signals:
    void itemTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateMargins();
    QRectF headerRect() const;
    QRectF badgeRect() const;

    bool compact_ = false;
    int current_ = -1;
    std::array<NavRailItem*, 5> items_{};
    QVBoxLayout* list_;
    QScrollArea* scroll_;
};

}  // namespace tolvaren
