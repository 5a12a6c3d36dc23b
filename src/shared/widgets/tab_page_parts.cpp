#include "shared/widgets/tab_page_parts.h"

#include "shared/rendering/icon_font.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace tolvaren {

namespace {

// A vertical scroll page that lays its page out at the viewport's whole width
// and shows the scroll bar only when the page is taller there than the
// viewport. (QScrollArea goes by the page's minimum height, that of its
// wrapping texts at their narrowest, and so shows a bar, and narrows the page
// by its width, for a page that fits.) A taller page is as high as it needs
// at the width the bar leaves, so it scrolls to its last line.
class FittingScrollPage : public QScrollArea {
public:
    FittingScrollPage() { setWidgetResizable(false); }

    void fit() {
        QWidget* page = widget();
        if (page == nullptr || m_fitting) {
            return;
        }
        m_fitting = true;
        const QSize whole = contentsRect().marginsRemoved(viewportMargins()).size();
        const bool taller = neededHeight(*page, whole.width()) > whole.height();
        // Lays the viewport out again at once when shown, even without a
        // change, so the bar and the viewport follow the policy.
        setVerticalScrollBarPolicy(taller ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const QSize room = maximumViewportSize();
        const int width = std::max(room.width(), page->minimumSizeHint().width());
        page->resize(width, std::max(room.height(), neededHeight(*page, width)));
        m_fitting = false;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        fit();
    }

    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The page's layout asks to be laid out again when a text, font or
        // child changes: its height at the width may have changed.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            fit();
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // The page's height at `width`: by its texts' wrapping where it has any,
    // else its minimum.
    static int neededHeight(const QWidget& page, int width) {
        return page.hasHeightForWidth() ? page.heightForWidth(width) : page.minimumSizeHint().height();
    }

    bool m_fitting = false;
};

}  // namespace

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
    auto* scroll = new FittingScrollPage();
    scroll->setFrameShape(QFrame::NoFrame);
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
    scroll->fit();
    return scroll;
}

}  // namespace tolvaren
