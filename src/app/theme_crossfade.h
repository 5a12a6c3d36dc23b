#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

namespace tolvaren {

// A picture of the window in its old look laid over the window and faded out
// (linear, 200 ms) while the new look shows through; deletes itself at the end.
class ThemeCrossfade : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDurationMs = 200;

    // Covers `window` with `picture` and starts fading at once.
    ThemeCrossfade(const QPixmap& picture, QWidget* window);

    double opacity() const { return opacity_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap picture_;
    double opacity_ = 1.0;
    QVariantAnimation* animation_;
};

}  // namespace tolvaren
