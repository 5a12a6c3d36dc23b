/*
 * Builds a column of a fixed 56 px app bar and a body in which the message sits between two
 * stretches, keeping it vertically centred. Back and action clicks only emit signals; errorPage is
 * where they get wired to the router. setAction creates its button on the first call and only
 * relabels it afterwards.
 */
#include "core/router/router_message_page.h"

#include "core/router/app_router.h"
#include "shared/rendering/icon_font.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvaren {

RouterMessagePage::RouterMessagePage(const QString& title, const QString& message, bool showBack, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QFrame(this);
    bar->setProperty("tvAppBar", true);
    bar->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 16, 0);
    row->setSpacing(8);
    if (showBack) {
        auto* back = new QToolButton(bar);
        back->setObjectName(QStringLiteral("routerBackButton"));
        back->setAutoRaise(true);
        back->setCursor(Qt::PointingHandCursor);
        back->setIcon(IconFont::icon(QStringLiteral("arrow_back"), Qt::white, 24, back->layoutDirection()));
        back->setIconSize(QSize(24, 24));
        back->setFixedSize(48, 48);
        back->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        connect(back, &QToolButton::clicked, this, &RouterMessagePage::backRequested);
        row->addWidget(back);
    } else {
        // Without a back button, a 12 px spacing keeps the title off the edge.
        row->addSpacing(12);
    }
    title_ = new QLabel(title, bar);
    title_->setProperty("tvAppBarTitle", true);
    // Plain text keeps titles and messages, such as an echoed location, from being read as rich
    // text.
    title_->setTextFormat(Qt::PlainText);
    row->addWidget(title_, 1);
    column->addWidget(bar);

    auto* body = new QVBoxLayout();
    body->setContentsMargins(24, 24, 24, 24);
    body->addStretch(1);
    message_ = new QLabel(message, this);
    message_->setTextFormat(Qt::PlainText);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    body->addWidget(message_);
    body->addStretch(1);
    column->addLayout(body, 1);
}

RouterMessagePage* RouterMessagePage::errorPage(AppRouter& router, const QString& location, QWidget* parent) {
    auto* page = new RouterMessagePage(QStringLiteral("Page Not Found"),
                                       QStringLiteral("no routes for location: ") + location, router.canPop(), parent);
    page->setObjectName(QStringLiteral("routerErrorPage"));
    page->setAction(QStringLiteral("Home"));
    QObject::connect(page, &RouterMessagePage::backRequested, &router, [&router] { router.pop(); });
    QObject::connect(page, &RouterMessagePage::actionRequested, &router,
                     [&router] { router.go(AppRouter::tabLocations().first()); });
    return page;
}

void RouterMessagePage::setAction(const QString& label) {
    if (!action_) {
        action_ = new QPushButton(this);
        action_->setCursor(Qt::PointingHandCursor);
        connect(action_, &QPushButton::clicked, this, &RouterMessagePage::actionRequested);
        // The body layout is the column's item 1, after the app bar at 0. The button goes right
        // after the message, before the trailing stretch, so the message and button are centred
        // together.
        auto* body = static_cast<QVBoxLayout*>(layout()->itemAt(1)->layout());
        body->insertWidget(body->indexOf(message_) + 1, action_, 0, Qt::AlignHCenter);
    }
    action_->setText(label);
}

QString RouterMessagePage::message() const { return message_->text(); }

QString RouterMessagePage::title() const { return title_->text(); }

}  // namespace tolvaren
