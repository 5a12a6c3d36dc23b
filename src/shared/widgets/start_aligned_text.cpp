/*
 * Keeps a label's or line edit's alignment absolute for its layout direction. apply attaches a
 * named child watcher to the widget. The watcher sets the alignment at once and again on each
 * LayoutDirectionChange. forDirection turns leading and trailing sides into left and right.
 */
#include "shared/widgets/start_aligned_text.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <functional>

namespace tolvaren {

namespace {

// Lives as a child of its widget and aligns it again on a change of direction.
class DirectionWatcher : public QObject {
public:
    static constexpr const char* kName = "tvStartAlignedText";

    // Parented to the widget, the watcher is deleted with it; the first alignment is made here in
    // the constructor.
    DirectionWatcher(QWidget* widget, std::function<void()> align) : QObject(widget), m_align(std::move(align)) {
        setObjectName(QLatin1String(kName));
        widget->installEventFilter(this);
        m_align();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutDirectionChange) {
            m_align();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_align;
};

template <typename TextWidget>
void watch(TextWidget* widget, Qt::Alignment alignment) {
    if (widget == nullptr) {
        return;
    }
    // A second call replaces the first.
    delete widget->template findChild<QObject*>(QLatin1String(DirectionWatcher::kName), Qt::FindDirectChildrenOnly);
    new DirectionWatcher(widget, [widget, alignment] {
        widget->setAlignment(StartAlignedText::forDirection(alignment, widget->layoutDirection()));
    });
}

}  // namespace

Qt::Alignment StartAlignedText::forDirection(Qt::Alignment alignment, Qt::LayoutDirection direction) {
    // With no horizontal side, as in AlignHCenter | AlignVCenter, there is nothing to mirror.
    // AlignLeading and AlignTrailing share the values of left and right, so this mask catches them
    // too.
    if ((alignment & (Qt::AlignLeft | Qt::AlignRight)) == 0) {
        return alignment;
    }
    return QStyle::visualAlignment(direction, alignment);
}

void StartAlignedText::apply(QLabel* label, Qt::Alignment alignment) {
    watch(label, alignment);
}

void StartAlignedText::apply(QLineEdit* edit, Qt::Alignment alignment) {
    watch(edit, alignment);
}

}  // namespace tolvaren
