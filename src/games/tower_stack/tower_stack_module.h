#pragma once

#include "core/registry/game_module.h"

#include <QWidget>

namespace tolvaren {

// Tower stack: drop the sliding slabs onto the tower with the best timing.
class TowerStackModule : public GameModule {
public:
    const GameMetadata& metadata() const override;
    QStringList ruleKeys() const override;
    QWidget* buildGame(QWidget* parent, GameSessionController* controller) const override;
    QWidget* buildIcon(int size, QWidget* parent) const override;
};

// The catalog icon: a pink-to-amber tile with three stacked bars, the
// narrowest on top. Drawn for a side of `size`.
class TowerStackIcon : public QWidget {
    Q_OBJECT

public:
    explicit TowerStackIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
