#include "shared/widgets/tab_page_parts.h"

#include "shared/rendering/icon_font.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>

namespace tolvaren {

QToolButton* TabPageParts::shareButton() {
    auto* button = new QToolButton();
    button->setAutoRaise(true);
    button->setIcon(IconFont::icon(QStringLiteral("share"), Qt::white, 24));
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 8px; }"));
    return button;
}

QString TabPageParts::slimScrollBarStyle() {
    return QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0px; }"
        "QScrollBar::handle:vertical { background: rgba(100, 116, 139, 0.55); border-radius: 4px; min-height: 36px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
}

QScrollArea* TabPageParts::centredScrollPage(QWidget* content, int maxWidth, const QMargins& margins) {
    auto* scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }") + slimScrollBarStyle());
    auto* holder = new QWidget();
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(margins);
    row->addStretch(1);
    content->setMaximumWidth(maxWidth);
    content->setAttribute(Qt::WA_TranslucentBackground);
    row->addWidget(content, 100);
    row->addStretch(1);
    scroll->setWidget(holder);
    holder->setAutoFillBackground(false);  // the scroll area turned it on
    return scroll;
}

}  // namespace tolvaren
