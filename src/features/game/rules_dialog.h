#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace tolvaren {

// The rules of a game, shown as a modal card inside the game frame: a scrim
// over the whole frame (top bar included, so nothing under it takes clicks)
// with a centred card holding a title row, one numbered box per rule and a
// resume button. When the rules are taller than the frame allows, the rule
// list scrolls inside the card. The button and the Return key accept; Escape
// and a click on the scrim outside the card reject. Either way it emits
// finished(), gives the keyboard focus back to the frame and deletes itself.
// Rule texts come from outside the program and are shown as plain text.
class RulesDialog : public QWidget {
    Q_OBJECT

public:
    enum Result { Rejected = 0, Accepted = 1 };

    static constexpr int kMaxCardWidth = 460;
    static constexpr int kMargin = 16;

    RulesDialog(const QString& title, const QStringList& rules, const QString& resumeLabel, bool dark,
                QWidget* host);

    QStringList ruleTexts() const { return m_rules; }
    QPushButton* resumeButton() const { return m_resume; }
    // The card in the dialog's coordinates (its hard shadow lies below it).
    QRect cardGeometry() const;
    QScrollArea* ruleList() const { return m_ruleList; }

    // Shows the dialog over its host and takes the keyboard focus.
    void open();

public slots:
    void accept() { done(Accepted); }
    void reject() { done(Rejected); }
    void done(int result);

signals:
    void finished(int result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTheme();
    void placeCard();
    bool accepts(const QWidget* widget) const;

    QStringList m_rules;
    bool m_dark;
    bool m_closing = false;
    QWidget* m_card;
    QLabel* m_heading = nullptr;
    QScrollArea* m_ruleList = nullptr;
    QList<QWidget*> m_ruleBoxes;
    QList<QLabel*> m_ruleLabels;
    QPushButton* m_resume = nullptr;
    // Where the keyboard focus was in the frame when the dialog opened.
    QPointer<QWidget> m_previousFocus;
};

}  // namespace tolvaren
