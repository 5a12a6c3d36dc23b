#pragma once

#include "core/registry/game_difficulty.h"

#include <QWidget>

class QMenu;

namespace tolvaren {

// The difficulty pill of the game frame's top bar: a tuning icon, the
// current difficulty and a chevron. A click opens a menu of the four
// difficulties (the current one highlighted); choosing one emits chosen().
// Given less than its size hint (a narrow top bar), the pill narrows its
// padding, then drops the icon, and only then shortens the label.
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

    // The label as the pill shows it at its current width, and whether the
    // tuning icon has room.
    QString shownLabel() const;
    bool showsIcon() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void chosen(GameDifficulty difficulty);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What fits in a given width: the icon or not, the side padding and the
    // (possibly shortened) label.
    struct Fit {
        bool icon = true;
        double padding = 0;
        QString label;
    };
    Fit fitTo(double width) const;
    void rebuildMenu();

    GameDifficulty m_difficulty = GameDifficulty::normal;
    QMenu* m_menu;
    bool m_menuStale = true;
    bool m_pressed = false;
};

}  // namespace tolvaren
