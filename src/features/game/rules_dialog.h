#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace tolvaren {

// The rules of a game: one numbered box per rule and a resume button that
// closes the dialog. Rule texts come from outside the program and are shown
// as plain text.
class RulesDialog : public QDialog {
    Q_OBJECT

public:
    RulesDialog(const QString& title, const QStringList& rules, const QString& resumeLabel, bool dark,
                QWidget* parent = nullptr);

    QStringList ruleTexts() const { return m_rules; }
    QPushButton* resumeButton() const { return m_resume; }

private:
    QStringList m_rules;
    QPushButton* m_resume;
};

}  // namespace tolvaren
