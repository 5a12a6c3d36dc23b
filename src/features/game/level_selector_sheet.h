#pragma once

#include <QList>
#include <QWidget>

#include <map>

class QLabel;
class QScrollArea;

namespace tolvaren {

class LevelNode;

// The level selector: a sheet over the game frame with the player's path of
// 30 levels (five per row, winding down), the stars of each completed level
// and the total out of 90. A tap on an unlocked level closes the sheet and
// then emits levelChosen(). The sheet can be dragged between a quarter and
// nine tenths of the frame's height and deletes itself when closed.
class LevelSelectorSheet : public QWidget {
    Q_OBJECT

public:
    struct Progress {
        std::map<int, int> levelStars;  // level → stars 1 … 3
        int currentLevel = 1;
        int highestUnlockedLevel = 1;
    };

    static constexpr int kLevels = 30;
    static constexpr int kPerRow = 5;
    static constexpr int kMaxStars = 90;
    static constexpr double kInitialFraction = 0.72;
    static constexpr double kMinFraction = 0.25;
    static constexpr double kMaxFraction = 0.9;

    LevelSelectorSheet(const Progress& progress, const QString& title, QWidget* host);

    int totalStars() const { return m_totalStars; }
    QString titleText() const;
    QString totalText() const;
    double heightFraction() const { return m_fraction; }
    void setHeightFraction(double fraction);
    // The level nodes in level order (1 to 30).
    QList<LevelNode*> nodes() const { return m_nodes; }
    // Connectors in the order they are laid out: per row, the four bars
    // between its nodes from left to right, then the vertical bar below it.
    QList<QWidget*> connectors() const { return m_connectors; }
    QWidget* panel() const { return m_panel; }

    void close();

signals:
    void levelChosen(int level);
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildHeader(const QString& title);
    QWidget* buildPath(const Progress& progress);
    QWidget* connector(int width, int height, bool green);
    void place();

    int m_totalStars = 0;
    bool m_dark;
    double m_fraction = kInitialFraction;
    bool m_dragging = false;
    bool m_closing = false;
    QWidget* m_panel = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_total = nullptr;
    QList<LevelNode*> m_nodes;
    QList<QWidget*> m_connectors;
};

}  // namespace tolvaren
