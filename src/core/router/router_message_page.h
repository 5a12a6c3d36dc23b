#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace tolvaren {

class AppRouter;

// A page of the router itself: a plain app bar (a back button when the
// router can go back, an optional title) and one centred line of plain text,
// optionally with a button below it. Used for an unregistered game id and as
// the error page of a location that no route matches.
class RouterMessagePage : public QWidget {
    Q_OBJECT

public:
    RouterMessagePage(const QString& title, const QString& message, bool showBack, QWidget* parent = nullptr);

    // The router's page for a location that no route matches: the title
    // "Page Not Found", the message and a "Home" button that goes to "/home".
    static RouterMessagePage* errorPage(AppRouter& router, const QString& location, QWidget* parent = nullptr);

    // Adds a button under the message; its click emits `actionRequested()`.
    void setAction(const QString& label);

    QString message() const;
    QString title() const;

signals:
    void backRequested();
    void actionRequested();

private:
    QLabel* title_;
    QLabel* message_;
    QPushButton* action_ = nullptr;
};

}  // namespace tolvaren
