#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog tile of run fast: a bolt on a diagonal orange gradient.
class RunFastIcon : public QWidget {
public:
    static constexpr int kSize = 44;

    explicit RunFastIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
