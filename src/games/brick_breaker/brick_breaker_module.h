#pragma once

#include "core/registry/game_module.h"

#include <QWidget>

namespace tolvaren {

// Brick breaker: break every brick with the ball, three balls to lose.
class BrickBreakerModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a red-to-orange tile with two bricks, a ball and a
// paddle in white and pale yellow. Drawn for a side of `size`.
class BrickBreakerIcon : public QWidget {
    Q_OBJECT

public:
    explicit BrickBreakerIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
