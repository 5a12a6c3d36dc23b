#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace tolvaren {

// A short message at the bottom of a window that goes away by itself
// (plain text). A new message replaces the one shown.
class SnackBar : public QWidget {
    Q_OBJECT

public:
    // Shows `text` over the window of `anchor` for kDurationMs.
    static SnackBar* showMessage(QWidget* anchor, const QString& text);

    QString text() const;

    static constexpr int kDurationMs = 3000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SnackBar(QWidget* window, const QString& text);
    void place();

    QLabel* m_label;
};

}  // namespace tolvaren
