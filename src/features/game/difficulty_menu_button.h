#pragma once

#include "core/registry/game_difficulty.h"

#include <QWidget>

class QMenu;

namespace tolvaren {

// The difficulty pill of the game frame's top bar: a tuning icon, the
// current difficulty and a chevron. A click opens a menu of the four
// difficulties (the current one highlighted); choosing one emits chosen().
class DifficultyMenuButton : public QWidget {
    Q_OBJECT

public:
    explicit DifficultyMenuButton(QWidget* parent = nullptr);

    void setDifficulty(GameDifficulty difficulty);
    GameDifficulty difficulty() const { return m_difficulty; }
    QString label() const;
    // Opens the menu 44 px below the button's top.
    void openMenu();
    // The menu, brought up to date with the current difficulty.
    QMenu* menu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void chosen(GameDifficulty difficulty);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuildMenu();

    GameDifficulty m_difficulty = GameDifficulty::normal;
    QMenu* m_menu;
    bool m_menuStale = true;
    bool m_pressed = false;
};

}  // namespace tolvaren
