/*
 * Gives a view the keyboard focus on its first Show event only, through a filter object parented
 * to the view that removes itself and is deleted once it has acted.
 */
#include "games/common/kit/focus_on_first_show.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tolvaren {
namespace {

// Watches its view for the first show, focuses it and goes away.
class FirstShowFocus final : public QObject {
public:
    // Parented to the view, so a view that is never shown takes the filter down with it.
    explicit FirstShowFocus(QWidget* view) : QObject(view), view_(view) { view->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && event->type() == QEvent::Show) {
            view_->removeEventFilter(this);
            view_->setFocus(Qt::OtherFocusReason);
            // deleteLater rather than delete, because this object is still running its own
            // eventFilter.
            deleteLater();
        }
        // The Show event is never swallowed; the view still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* view_;
};

}  // namespace

void takeFocusOnFirstShow(QWidget* view) {
    if (view != nullptr) {
        new FirstShowFocus(view);
    }
}

}  // namespace tolvaren
