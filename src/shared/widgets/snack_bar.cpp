/*
 * Shows one short plain-text message at a time, near the bottom of a window. showMessage removes
 * the window's earlier bars and creates a new one as a direct child of the window. Each bar
 * follows the window's resizes through an event filter and deletes itself after kDurationMs.
 */
#include "shared/widgets/snack_bar.h"

#include "shared/rendering/app_fonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace tolvaren {

SnackBar* SnackBar::showMessage(QWidget* anchor, const QString& text) {
    if (anchor == nullptr) {
        return nullptr;
    }
    QWidget* window = anchor->window();
    for (SnackBar* previous : window->findChildren<SnackBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        previous->hide();
        // deleteLater defers the deletion to the event loop; hide removes the old bar from view at
        // once.
        previous->deleteLater();
    }
    auto* bar = new SnackBar(window, text);
    bar->show();
    bar->raise();
    return bar;
}

SnackBar::SnackBar(QWidget* window, const QString& text) : QWidget(window), m_label(new QLabel(this)) {
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(QStringLiteral("tvSnackBar"));
    setStyleSheet(QStringLiteral("#tvSnackBar { background: #1E293B; border: 2px solid #0F172A; border-radius: 12px; }"
                                 "QLabel { color: white; background: transparent; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(AppFonts::font(14, 700));
    m_label->setText(text);
    layout->addWidget(m_label);
    window->installEventFilter(this);
    place();
    QTimer::singleShot(kDurationMs, this, [this] {
        hide();
        deleteLater();
    });
}

QString SnackBar::text() const {
    return m_label->text();
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void SnackBar::place() {
    const QWidget* window = parentWidget();
    adjustSize();
    // The width is the size hint, capped at the window's width less 16 px a side but never below
    // 120. For example, a 300 px hint in a 200 px window gives min(300, max(120, 168)) = 168.
    const int width = std::min(sizeHint().width(), std::max(120, window->width() - 32));
    resize(width, sizeHint().height());
    // Centred horizontally, with its bottom 24 px above the window's bottom edge.
    move((window->width() - width) / 2, window->height() - height() - 24);
}

}  // namespace tolvaren
