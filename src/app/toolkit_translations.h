#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

namespace tolvaren {

// The toolkit's own texts (the file dialog's buttons, labels and columns,
// the standard buttons) in the interface language: Qt's `qtbase_*.qm`
// translation of the active language, installed now and again whenever the
// active language changes, the previous one removed. A language Qt does not
// translate keeps the toolkit's English. The translation leaves with this
// object.
class ToolkitTranslations : public QObject {
    Q_OBJECT

public:
    explicit ToolkitTranslations(QObject* parent = nullptr);
    ~ToolkitTranslations() override;

private:
    void follow();

    QString wantedName_;  // of Qt's translation; empty for English
    QPointer<QTranslator> translator_;
};

}  // namespace tolvaren
