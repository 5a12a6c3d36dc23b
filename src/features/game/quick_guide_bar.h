#pragma once

#include <QWidget>

class QLabel;

namespace tolvaren {

class GamePressSurface;

// The hint bar of a player's first visit of a game: a light bulb, the game's
// first rule and a "got it" button that emits dismissed().
class QuickGuideBar : public QWidget {
    Q_OBJECT

public:
    explicit QuickGuideBar(QWidget* parent = nullptr);

    void setTexts(const QString& rule, const QString& buttonLabel);
    QString ruleText() const;
    GamePressSurface* button() const { return m_button; }
    QWidget* bulb() const { return m_bulb; }
    QLabel* ruleLabel() const { return m_rule; }

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateColors();

    QWidget* m_bulb;
    QLabel* m_rule;
    GamePressSurface* m_button;
    QString m_buttonLabel;
};

}  // namespace tolvaren
