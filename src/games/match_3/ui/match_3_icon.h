#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon: a purple-to-pink rounded square with a white diamond gem.
class Match3Icon : public QWidget {
    Q_OBJECT

public:
    explicit Match3Icon(int size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
