#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of Klondike: a green rounded square holding a small
// white card that reads "A♠". Always 44 by 44.
class SolitaireIcon : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 44;

    explicit SolitaireIcon(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
