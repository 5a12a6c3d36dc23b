/*
 * Shows a game's numbered rules as an overlay that fills its host: the dialog paints the scrim and
 * the card's box, while the card's column (heading, scrolling rule boxes, resume button) is placed
 * by hand in placeCard on every resize. An event filter keeps the dialog the size of the host.
 * open remembers the focus inside the host, shows the dialog and takes the focus; done runs once
 * only, hides the dialog, gives the focus back, emits finished and deletes the dialog later. While
 * open, keys, pointer events and Tab focus stay inside the dialog, and the theme follows palette
 * changes through m_dark.
 */
#include "features/game/rules_dialog.h"

#include "core/theme/theme_spec.h"
#include "features/game/frame_box_style.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/emoji_font.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/start_aligned_text.h"
#include "shared/widgets/tab_page_parts.h"
#include "shared/widgets/wrapped_label.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

namespace {
constexpr int kPadding = 24;
constexpr int kNumberSize = 24;
constexpr int kRuleGap = 10;
constexpr int kButtonHeight = 44;
// Lowest height the rule list gives way to before scrolling, unless the rules themselves are
// shorter.
constexpr int kSmallestList = 48;

// The rule list: as tall as its rules at the card's width while there is
// room, and willing to shrink (and scroll) when there is not. The height it
// asks for is set by the dialog, which knows the card's width.
class RuleScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // The layout is asked to recompute only when the height really changes.
    void setNaturalHeight(int height) {
        if (height != m_natural) {
            m_natural = height;
            updateGeometry();
        }
    }

    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), m_natural}; }
    // Example: rules 30 high ask for at least 30 rather than 48; a long list may shrink to 48 and
    // scroll.
    QSize minimumSizeHint() const override { return {0, std::min(m_natural, kSmallestList)}; }

private:
    int m_natural = 0;
};
}  // namespace

RulesDialog::RulesDialog(const QString& title, const QStringList& rules, const QString& resumeLabel, bool dark,
                         QWidget* host)
    : QWidget(host), m_rules(rules), m_dark(dark), m_card(new QWidget(this)) {
    setObjectName(QStringLiteral("rulesDialog"));
    // Strong focus lets open() give the dialog the focus so it receives the keys.
    setFocusPolicy(Qt::StrongFocus);
    // The whole surface is painted in paintEvent with the scrim, so no system background is needed
    // beneath it.
    setAttribute(Qt::WA_NoSystemBackground);

    auto* column = new QVBoxLayout(m_card);
    // The card is placed by hand; its layout must not impose a size on it.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    // The inset adds the border to the padding, so the content clears the border painted around
    // the card.
    const int inset = kPadding + static_cast<int>(kModalCardBorder);
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto* book = new QLabel(m_card);
    book->setPixmap(IconFont::pixmap(QStringLiteral("menu_book_rounded"), 24, QColor::fromRgba(0xFF2563EB),
                                     devicePixelRatioF()));
    titleRow->addWidget(book, 0, Qt::AlignVCenter);
    m_heading = new WrappedLabel(title, m_card);
    StartAlignedText::apply(m_heading);
    m_heading->setFont(withEmojiFallback(AppFonts::font(20, 900)));
    titleRow->addWidget(m_heading, 1);
    column->addLayout(titleRow);
    column->addSpacing(16);

    auto* list = new QWidget;
    auto* ruleColumn = new QVBoxLayout(list);
    ruleColumn->setContentsMargins(0, 0, 0, 0);
    ruleColumn->setSpacing(kRuleGap);
    // Rules are numbered from 1 in the order given.
    for (int i = 0; i < rules.size(); ++i) {
        auto* box = new QFrame(list);
        box->setObjectName(QStringLiteral("ruleBox"));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(10);
        auto* number = new QLabel(QString::number(i + 1), box);
        number->setAlignment(Qt::AlignCenter);
        number->setFixedSize(kNumberSize, kNumberSize);
        number->setFont(AppFonts::font(12, 900));
        // A 24-pixel badge with a 12-pixel radius is drawn as a circle.
        number->setStyleSheet(QStringLiteral("background: #FACC15; border: 2px solid #1E293B; border-radius: 12px; "
                                             "color: #1E293B;"));
        row->addWidget(number, 0, Qt::AlignTop);
        // A rule may be in Latin letters in a right-to-left interface (a game
        // without a translation): it still starts beside its number.
        auto* text = new WrappedLabel(rules.at(i), box);
        StartAlignedText::apply(text);
        text->setFont(withEmojiFallback(AppFonts::font(14, 700)));
        row->addWidget(text, 1);
        ruleColumn->addWidget(box);
        m_ruleBoxes.append(box);
        m_ruleLabels.append(text);
    }
    // The stretch keeps the boxes packed at the top when the list is taller than its rules.
    ruleColumn->addStretch(1);

    auto* scroller = new RuleScroller(m_card);
    scroller->setFrameShape(QFrame::NoFrame);
    // A resizable widget follows the viewport's width, so the rules wrap to the card instead of
    // scrolling sideways.
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area and its viewport are see-through, so the card's box painted by the dialog
    // shows beneath the rules.
    scroller->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }") +
        TabPageParts::slimScrollBarStyle());
    scroller->setWidget(list);
    m_ruleList = scroller;
    column->addWidget(scroller, 1);

    column->addSpacing(16);
    m_resume = new QPushButton(resumeLabel, m_card);
    m_resume->setFont(withEmojiFallback(AppFonts::font(15, 900)));
    m_resume->setMinimumHeight(kButtonHeight);
    m_resume->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_resume, 0, Qt::AlignRight);
    connect(m_resume, &QPushButton::clicked, this, &RulesDialog::accept);

    applyTheme();
    // With a host the dialog covers it at once and follows its resizes through eventFilter.
    if (host) {
        host->installEventFilter(this);
        setGeometry(host->rect());
    }
    placeCard();
}

QRect RulesDialog::cardGeometry() const { return m_card->geometry(); }

void RulesDialog::open() {
    if (QWidget* host = parentWidget()) {
        QWidget* focus = host->window()->focusWidget();
        // Only a focus inside the host is remembered, to be given back by done.
        if (focus && (focus == host || host->isAncestorOf(focus))) {
            m_previousFocus = focus;
        }
        setGeometry(host->rect());
    }
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void RulesDialog::done(int result) {
    // m_closing makes done run once, even when closeEvent or a second accept or reject arrives
    // after it.
    if (m_closing) {
        return;
    }
    m_closing = true;
    hide();
    // The earlier focus is given back only if it can still take it; otherwise the host gets the
    // focus.
    if (m_previousFocus && m_previousFocus->isVisible() && m_previousFocus->isEnabled()) {
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    } else if (parentWidget()) {
        parentWidget()->setFocus(Qt::OtherFocusReason);
    }
    emit finished(result);
    // The dialog is deleted once control returns to the event loop, so no pointer to it is kept
    // after finished.
    deleteLater();
}

void RulesDialog::applyTheme() {
    m_heading->setStyleSheet(m_dark ? QStringLiteral("color: white;") : QStringLiteral("color: #1E293B;"));
    const QString box = m_dark ? QStringLiteral("QFrame#ruleBox { background: #0F172A; border: 2px solid #475569; "
                                                "border-radius: 14px; }")
                               : QStringLiteral("QFrame#ruleBox { background: #FEF9C3; border: 2px solid #1E293B; "
                                                "border-radius: 14px; }");
    for (QWidget* ruleBox : std::as_const(m_ruleBoxes)) {
        ruleBox->setStyleSheet(box);
    }
    const QString text = m_dark ? QStringLiteral("color: #F1F5F9; background: transparent; border: none;")
                                : QStringLiteral("color: #1E293B; background: transparent; border: none;");
    for (QLabel* label : std::as_const(m_ruleLabels)) {
        label->setStyleSheet(text);
    }
    update();
}

void RulesDialog::placeCard() {
    const int cardWidth = std::clamp(width() - 2 * kMargin, 0, kMaxCardWidth);
    QLayout* column = m_card->layout();
    const QMargins margins = column->contentsMargins();
    const int listWidth = std::max(0, cardWidth - margins.left() - margins.right());
    QWidget* list = m_ruleList->widget();
    // The list's natural height is set first, because the column's height below is built from the
    // scroller's size hint.
    static_cast<RuleScroller*>(m_ruleList)->setNaturalHeight(list->hasHeightForWidth() ? list->heightForWidth(listWidth)
                                                                                       : list->sizeHint().height());
    // The card's natural height comes from its layout at the card's width, or from the layout's
    // size hint when the height does not depend on the width.
    const int natural = column->hasHeightForWidth() ? column->totalHeightForWidth(cardWidth)
                                                    : column->totalSizeHint().height();
    // The room for the card leaves a margin above and below and the shadow's depth.
    const int room = std::max(0, height() - 2 * kMargin - kModalCardShadow);
    const int cardHeight = std::min(natural, room);
    // Rules that fit show whole, without a scroll bar. A bar that showed
    // while the card was still being laid out would narrow the rules, wrap
    // them onto more lines and so keep itself needed: only rules taller
    // than the room may scroll.
    m_ruleList->setVerticalScrollBarPolicy(natural > room ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The shadow is counted into the vertical centring, so card and shadow together sit in the
    // middle.
    m_card->setGeometry((width() - cardWidth) / 2, (height() - cardHeight - kModalCardShadow) / 2, cardWidth, cardHeight);
    update();
}

bool RulesDialog::accepts(const QWidget* widget) const {
    // A widget is accepted if it lies in the dialog, takes Tab focus, is visible within the dialog
    // and is enabled.
    return (widget == this || isAncestorOf(widget)) && (widget->focusPolicy() & Qt::TabFocus) &&
           widget->isVisibleTo(this) && widget->isEnabled();
}

// Tab and Backtab go round the dialog's own widgets only: nothing under the
// scrim takes the focus while the dialog is open.
bool RulesDialog::focusNextPrevChild(bool next) {
    // Once the dialog is closing or hidden, Tab follows the normal focus chain again.
    if (m_closing || !isVisible()) {
        return QWidget::focusNextPrevChild(next);
    }
    // The walk starts at the current focus when it lies in the dialog, and at the dialog itself
    // otherwise.
    QWidget* start = window()->focusWidget();
    if (!start || !(start == this || isAncestorOf(start))) {
        start = this;
    }
    QWidget* widget = start;
    do {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (accepts(widget)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (widget != start);
    // true is returned even when no widget was accepted, so the focus never leaves for the widgets
    // under the scrim.
    return true;
}

bool RulesDialog::eventFilter(QObject* watched, QEvent* event) {
    // The dialog keeps covering its host whenever the host is resized.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

// Nothing under the scrim sees the pointer: presses, releases, moves and the
// wheel stop here instead of going on to the frame.
bool RulesDialog::event(QEvent* event) {
    // Mouse presses are not caught here: they go on through QWidget::event to mousePressEvent,
    // which decides on taps outside the card.
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void RulesDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        const bool dark = ThemeSpec::isDarkPalette(palette());
        // The theme is reapplied only when the palette really switches between light and dark.
        if (dark != m_dark) {
            m_dark = dark;
            applyTheme();
        }
    }
    QWidget::changeEvent(event);
}

void RulesDialog::closeEvent(QCloseEvent* event) {
    // The close is accepted and treated as a rejection, so closing the window ends the dialog the
    // same way Escape does.
    event->accept();
    done(Rejected);
}

void RulesDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    default:
        break;
    }
    // Keys never reach the frame or the game while the dialog is open.
    event->accept();
}

void RulesDialog::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A press inside the card but not on a child is taken by the dialog and does nothing; only a
    // press outside the card rejects.
    if (!m_card->geometry().contains(event->position().toPoint())) {
        reject();
    }
}

void RulesDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), modalScrimColor(m_dark));
    // The card's box is painted here, beneath the card widget, which has no background of its own.
    CartoonBox::paint(painter, QRectF(m_card->geometry()),
                      frameBoxStyle(m_dark, QColor(Qt::white), kModalCardRadius, kModalCardBorder, kModalCardShadow));
}

void RulesDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCard();
}

}  // namespace tolvaren
