/*
 * Shows a sheet over the host's window: a dimmed backdrop with a centred card holding a heading, a
 * sideways-scrolling row of exclusive format chips, a poster preview, share and copy-link buttons,
 * and a message label that hides itself again. Choosing a chip updates the poster and lays the
 * card out again through placeOverHost(), which also runs when the host resizes (seen through an
 * event filter) and whenever the message shows or hides. Sharing captures the poster as a PNG and
 * hands it to a ShareTarget; a failed outcome copies the link instead. The busy flag blocks a
 * second share while one is pending. The close button, Escape or a click outside the card all end
 * in closeSheet(), which emits closed() once and deletes the sheet later.
 */
#include "features/share/share_poster_sheet.h"

#include "features/share/desktop_share_target.h"
#include "features/share/share_poster_widget.h"
#include "shared/rendering/emoji_font.h"
#include "shared/rendering/widget_png_capture.h"
#include "shared/widgets/sideways_scroll.h"
#include "shared/widgets/wrapped_label.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

constexpr int kCardPadding = 16;
constexpr int kCardRadius = 22;
constexpr int kHostMargin = 12;
constexpr int kPortraitPreviewHeight = 320;
constexpr int kLandscapePreviewHeight = 210;
// How long a message from showMessage() stays visible.
constexpr int kMessageMilliseconds = 2500;
constexpr int kIconSize = 16;
constexpr int kIconGap = 8;
constexpr int kButtonPaddingV = 8;
constexpr int kButtonPaddingH = 10;
constexpr int kButtonBorder = 2;
// Smallest label pixel size a sheet button shrinks to before it breaks an overlong word.
constexpr int kMinLabelPixelSize = 11;

const QColor kNavy = QColor::fromRgba(0xFF0F172A);
constexpr qsizetype kMaxFileNameSubject = 64;

// Uses the injected callback when there is one, otherwise the application clipboard; with neither,
// nothing is copied.
void copyLinkText(const std::function<void(const QString&)>& copyText, const QString& url) {
    if (copyText) {
        copyText(url);
    } else if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(url);
    }
}
const QColor kDarkCard = QColor::fromRgba(0xFF1E293B);

// The pixmap is 32×32 device pixels at ratio 2, so the draw callback works in a 16×16 logical box
// with a 1.8-wide round-capped pen and no fill.
QIcon paintedIcon(const QColor& color, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kIconSize * 2, kIconSize * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return QIcon(pixmap);
}

// Two lines meet at b; the brush is set only after them, so just the three dots at a, b and c are
// filled.
QIcon shareIcon(const QColor& color) {
    return paintedIcon(color, [&](QPainter& p) {
        const QPointF a(12, 3.5), b(4, 8), c(12, 12.5);
        p.drawLine(a, b);
        p.drawLine(b, c);
        p.setBrush(color);
        for (const QPointF& point : {a, b, c}) {
            p.drawEllipse(point, 2.2, 2.2);
        }
    });
}

// Two overlapping rounded bars, rotated −45° about the icon's centre (8, 8).
QIcon linkIcon(const QColor& color) {
    return paintedIcon(color, [&](QPainter& p) {
        p.translate(8, 8);
        p.rotate(-45);
        p.drawRoundedRect(QRectF(-7, -2.8, 8, 5.6), 2.8, 2.8);
        p.drawRoundedRect(QRectF(-1, -2.8, 8, 5.6), 2.8, 2.8);
    });
}

// Qt angles are in sixteenths of a degree: the arc starts at the top (90°) and runs 270°
// clockwise, leaving a quarter of the ring open.
QIcon progressRingIcon(const QColor& color) {
    return paintedIcon(color, [&](QPainter& p) { p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, -270 * 16); });
}

// The bottom row's buttons share their box; each adds its colours. The
// minimum height is given here, not with setMinimumHeight(): a style sheet's
// min-height (the application's button rule has one) replaces that when the
// style polishes the button.
QString sheetButtonRule(const QString& objectName, const QString& look) {
    // min-height counts only the content box, so padding and border on both sides come off: with 8
    // px padding and a 2 px border the content minimum is kMinHeight − 20, and the whole button
    // reaches kMinHeight.
    return QStringLiteral("QPushButton#%1 { border-width: %2px; border-style: solid; border-radius: 12px;"
                          " padding: %3px %4px; min-height: %5px; %6 }")
        .arg(objectName)
        .arg(kButtonBorder)
        .arg(kButtonPaddingV)
        .arg(kButtonPaddingH)
        .arg(ShareSheetButton::kMinHeight - 2 * (kButtonPaddingV + kButtonBorder))
        .arg(look);
}

}  // namespace

ShareSheetButton::ShareSheetButton(const QIcon& icon, const QString& text, QWidget* parent)
    : IconLabelButton(icon, text, parent) {
    // The icon painters draw in a 16-unit box, so this size shows them at one logical pixel per
    // unit.
    setIconSize(QSize(kIconSize, kIconSize));
    // A word longer than a line first gets a smaller type; only a word too
    // long even then breaks inside itself.
    GiveWay giveWay;
    giveWay.gap = kIconGap;
    giveWay.smallestPixelSize = kMinLabelPixelSize;
    giveWay.overlongWord = OverlongWord::breakAnywhere;
    setGiveWay(giveWay);
    // The row shares its width out by stretch alone; the height follows the width.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Never shorter than kMinHeight, even when the label fits on one short line.
int ShareSheetButton::heightForWidth(int width) const {
    return std::max(IconLabelButton::heightForWidth(width), kMinHeight);
}

QSize ShareSheetButton::sizeHint() const {
    // One line when there is room for it.
    const qreal gap = icon().isNull() || text().isEmpty() ? 0 : kIconGap;
    const qreal label = QFontMetricsF(font()).horizontalAdvance(text());
    const int width = static_cast<int>(std::ceil(iconSize().width() + gap + label)) + frameWidth();
    return QSize(width, heightForWidth(width));
}

// Only the icon and the frame: narrower than that, the label shrinks or wraps as the give-way
// rules allow.
QSize ShareSheetButton::minimumSizeHint() const {
    const int width = iconSize().width() + frameWidth();
    return QSize(width, heightForWidth(width));
}

// The sheet's parent is the host's top-level window, so it covers the whole window rather than
// just the host. The first preset in the locale's order starts selected. buildUi() has to run
// before placeOverHost(), which sizes card_ and poster_.
SharePosterSheet::SharePosterSheet(const SharePayload& payload, ShareSheetOptions options, QWidget* host)
    : QWidget(host ? host->window() : nullptr),
      payload_(payload),
      options_(std::move(options)),
      copy_(ShareCopy::of(options_.locale)),
      selectedPreset_(SharePlatformPresets::orderedFor(options_.locale).front()) {
    // With no target given, the sheet makes a desktop one; the shared pointer lets a pending share
    // keep it alive.
    if (!options_.target) {
        options_.target = std::make_shared<DesktopShareTarget>(this);
    }
    setFocusPolicy(Qt::StrongFocus);
    buildUi();
    // Without a host there is no parent; the sheet is then a window of its own, sized in
    // placeOverHost().
    if (parentWidget()) {
        parentWidget()->installEventFilter(this);
    }
    placeOverHost();
}

SharePosterSheet::~SharePosterSheet() = default;

void SharePosterSheet::buildUi() {
    // This one colour serves the palette, the close button, the chips' text and border, and the
    // copy button.
    const QColor text = options_.darkTheme ? QColor(Qt::white) : kNavy;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    setPalette(palette);

    card_ = new QWidget(this);
    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* headings = new QVBoxLayout;
    headings->setSpacing(2);
    auto* title = new QLabel(copy_.sheetTitle, card_);
    title->setTextFormat(Qt::PlainText);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setWeight(QFont::Black);
    title->setFont(titleFont);
    auto* subtitle = new WrappedLabel(copy_.sheetSubtitle, card_);
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPixelSize(12);
    subtitle->setFont(subtitleFont);
    QPalette dimmed = subtitle->palette();
    QColor dim = text;
    // The subtitle is drawn in the text colour at 72% opacity.
    dim.setAlphaF(0.72f);
    dimmed.setColor(QPalette::WindowText, dim);
    subtitle->setPalette(dimmed);
    headings->addWidget(title);
    headings->addWidget(subtitle);
    header->addLayout(headings, 1);
    auto* close = new QPushButton(QStringLiteral("\u2715"), card_);
    close->setObjectName(QStringLiteral("shareSheetClose"));
    close->setFlat(true);
    // Its size is kept square so that the radius of half kCloseSize set below makes it a circle.
    close->setFixedSize(kCloseSize, kCloseSize);
    // A round button of its own. Its own rule also sets its size: the
    // application's button rule would otherwise stretch it to a button's
    // minimum height when the style polishes it.
    close->setStyleSheet(QStringLiteral("QPushButton#shareSheetClose { background: %1; color: %2; border: 2px solid %3;"
                                        " border-radius: %4px; padding: 0px; margin: 0px; font-size: 14px;"
                                        " font-weight: 900; min-width: %5px; max-width: %5px; min-height: %5px;"
                                        " max-height: %5px; }"
                                        "QPushButton#shareSheetClose:hover { background: %6; }")
                             .arg(options_.darkTheme ? QStringLiteral("#334155") : QStringLiteral("#F1F5F9"),
                                  text.name(), options_.darkTheme ? QStringLiteral("#475569") : kNavy.name())
                             .arg(kCloseSize / 2)
                             .arg(kCloseSize - 4)  // inside the 2 px border
                             .arg(options_.darkTheme ? QStringLiteral("#475569") : QStringLiteral("#E2E8F0")));
    close->setCursor(Qt::PointingHandCursor);
    // Closing goes through closeSheet() like every other way out, so closed() is emitted only
    // once.
    connect(close, &QPushButton::clicked, this, [this] { closeSheet(); });
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);

    // No parent yet: the scroll area takes the strip over in setWidget() below.
    auto* chipStrip = new QWidget;
    auto* chipRow = new QHBoxLayout(chipStrip);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(8);
    // Exclusive, so checking one chip unchecks the rest. Each chip's id is its preset's integer
    // value, which the idClicked handler and selectPreset() map back.
    chips_ = new QButtonGroup(this);
    chips_->setExclusive(true);
    for (const SharePlatformPreset preset : SharePlatformPresets::orderedFor(options_.locale)) {
        // The label reads emoji, space, localized name, then the ratio in parentheses.
        auto* chip = new QPushButton(SharePlatformPresets::emoji(preset) + u' ' +
                                         SharePlatformPresets::labelFor(preset, options_.locale) +
                                         QStringLiteral(" (") + SharePlatformPresets::ratioLabel(preset) + u')',
                                     chipStrip);
        chip->setCheckable(true);
        chip->setStyleSheet(QStringLiteral(
            "QPushButton { background: %1; color: %2; border: 2px solid %3; border-radius: 14px;"
            " padding: 5px 10px; }"
            "QPushButton:checked { background: #6366F1; color: white; border-color: #0F172A; }")
                                .arg(options_.darkTheme ? QStringLiteral("#334155") : QStringLiteral("white"),
                                     text.name(), options_.darkTheme ? QStringLiteral("#475569") : kNavy.name()));
        chip->setChecked(preset == selectedPreset_);
        chip->setCursor(Qt::PointingHandCursor);
        // The emoji fallback lets the emoji at the front of each label render with the chip's
        // font.
        QFont chipFont = withEmojiFallback(chip->font());
        chipFont.setPixelSize(12);
        chipFont.setWeight(QFont::DemiBold);
        chip->setFont(chipFont);
        chips_->addButton(chip, static_cast<int>(preset));
        chipRow->addWidget(chip);
    }
    // The stretch keeps the chips packed to the left when they all fit.
    chipRow->addStretch(1);
    connect(chips_, &QButtonGroup::idClicked, this,
            [this](int id) { selectPreset(static_cast<SharePlatformPreset>(id)); });
    auto* scroller = new QScrollArea(card_);
    chipScroller_ = scroller;
    scroller->setWidget(chipStrip);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip is only scrolled sideways; the extra 10 px leave room for the 6 px horizontal
    // scroll bar styled below.
    scroller->setFixedHeight(chipStrip->sizeHint().height() + 10);
    // Both backgrounds are left unfilled so the card drawn in paintEvent() shows through.
    scroller->viewport()->setAutoFillBackground(false);
    chipStrip->setAutoFillBackground(false);
    scroller->horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { height: 6px; background: transparent; }"
        "QScrollBar::handle:horizontal { background: rgba(100, 116, 139, 140); border-radius: 3px; min-width: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"));
    column->addWidget(scroller);

    // Stretches on both sides keep the fixed-size poster centred in the card.
    previewRow_ = new QHBoxLayout;
    poster_ = new SharePosterWidget(payload_, selectedPreset_, options_.locale, card_);
    previewRow_->addStretch(1);
    previewRow_->addWidget(poster_);
    previewRow_->addStretch(1);
    column->addLayout(previewRow_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    shareButton_ = new ShareSheetButton(shareIcon(Qt::white), copy_.shareImage, card_);
    shareButton_->setObjectName(QStringLiteral("shareSheetShare"));
    shareButton_->setCursor(Qt::PointingHandCursor);
    shareButton_->setStyleSheet(
        sheetButtonRule(shareButton_->objectName(),
                        QStringLiteral("background: #6366F1; color: white; border-color: #0F172A; font-weight: 800;")) +
        QStringLiteral("QPushButton#shareSheetShare:disabled { background: #A5B4FC; }"));
    // The button shares only through shareImage(), whose busy check ignores clicks while a share
    // is pending.
    connect(shareButton_, &QPushButton::clicked, this, [this] { shareImage(); });
    copyButton_ = new ShareSheetButton(linkIcon(text), copy_.copyLink, card_);
    copyButton_->setObjectName(QStringLiteral("shareSheetCopy"));
    copyButton_->setCursor(Qt::PointingHandCursor);
    copyButton_->setStyleSheet(sheetButtonRule(
        copyButton_->objectName(),
        QStringLiteral("background: transparent; border-color: %1; font-weight: 700; color: %1;").arg(text.name())));
    connect(copyButton_, &QPushButton::clicked, this, [this] { copyLink(); });
    // With the Ignored horizontal policy, the 3:2 stretch alone shares out the width: 300 px less
    // the 10 px spacing leaves 174 px for share and 116 px for copy.
    buttons->addWidget(shareButton_, 3);
    buttons->addWidget(copyButton_, 2);
    column->addLayout(buttons);

    // Hidden until showMessage(), so it takes no height in the card until then.
    message_ = new QLabel(card_);
    message_->setTextFormat(Qt::PlainText);
    message_->setAlignment(Qt::AlignCenter);
    message_->setStyleSheet(QStringLiteral(
        "QLabel { background: #0F172A; color: white; border-radius: 10px; padding: 8px; font-weight: 600; }"));
    message_->hide();
    column->addWidget(message_);
}

// With a parent, the sheet takes the parent's whole rect; without one, it gets a default size, but
// only while it has none. The card is then as wide as the sheet less the margins, held between 200
// and kMaxCardWidth: a 400 px host gives 376. The preview is sized before adjustSize() so the
// card's height includes it.
void SharePosterSheet::placeOverHost() {
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
    } else if (size().isEmpty()) {
        resize(kMaxCardWidth + 2 * kHostMargin, 720);
    }
    const int cardWidth = std::max(200, std::min(kMaxCardWidth, width() - 2 * kHostMargin));
    card_->setFixedWidth(cardWidth);
    updatePreviewSize();
    card_->adjustSize();
    // The wrapped texts (the buttons' labels among them) are as tall as the
    // card's width makes them.
    const int cardHeight = std::max(card_->sizeHint().height(), card_->heightForWidth(cardWidth));
    // The card is centred but never starts higher than kHostMargin from the top.
    card_->setGeometry((width() - cardWidth) / 2, std::max(kHostMargin, (height() - cardHeight) / 2), cardWidth,
                       cardHeight);
    // The backdrop and the card's shape are painted by paintEvent(), not by card_, so they are
    // redrawn here too.
    update();
}

// The poster fills the card's inner width unless that would make it taller than the format's cap.
// With ratio 0.5625 and 300 px available, 300 / 0.5625 ≈ 533 exceeds 320, so the poster is
// 180×320. With ratio 2, 150 is under 210, so it is 300×150.
void SharePosterSheet::updatePreviewSize() {
    const double ratio = SharePlatformPresets::aspectRatio(selectedPreset_);
    const int maxHeight =
        SharePlatformPresets::isLandscape(selectedPreset_) ? kLandscapePreviewHeight : kPortraitPreviewHeight;
    const int available = card_->width() - 2 * kCardPadding;
    const double height = std::min<double>(maxHeight, available / ratio);
    poster_->setFixedSize(static_cast<int>(std::lround(height * ratio)), static_cast<int>(std::lround(height)));
}

// The chip is checked here too, so a call from code matches a click. The card is laid out again
// because the preview's size depends on the format.
void SharePosterSheet::selectPreset(SharePlatformPreset preset) {
    selectedPreset_ = preset;
    if (QAbstractButton* chip = chips_->button(static_cast<int>(preset))) {
        chip->setChecked(true);
    }
    poster_->setPreset(preset);
    placeOverHost();
    if (QAbstractButton* chip = chips_->button(static_cast<int>(preset))) {
        // Runs after the layout, so the chip's position is current when the scroller brings it
        // into view with 8 px to spare.
        SidewaysScroll::reveal(*chipScroller_, *chip, 8);
    }
}

QPushButton* SharePosterSheet::closeButton() const {
    return card_->findChild<QPushButton*>(QStringLiteral("shareSheetClose"));
}

// The cast holds because only QPushButtons are added to the group.
QList<QPushButton*> SharePosterSheet::presetChips() const {
    QList<QPushButton*> chips;
    for (QAbstractButton* button : chips_->buttons()) {
        chips.append(static_cast<QPushButton*>(button));
    }
    return chips;
}

// For example, the game id "a b/c" becomes "a_b_c", giving "tolvaren_a_b_c_<preset name>.png".
// Non-ASCII letters count as unsafe too. An absent game id, or an empty one, falls back to the
// content type's name.
QString SharePosterSheet::shareFileName() const {
    // A game id may come from the remote catalog: only letters, digits, "_"
    // and "-" reach the file name.
    QString subject;
    if (payload_.gameId) {
        for (const QChar c : *payload_.gameId) {
            const bool safe = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                              c == u'_' || c == u'-';
            subject.append(safe ? c : QChar(u'_'));
        }
        subject.truncate(kMaxFileNameSubject);
    }
    if (subject.isEmpty()) {
        subject = shareContentTypeName(payload_.contentType);
    }
    return QStringLiteral("tolvaren_") + subject + u'_' + SharePlatformPresets::name(selectedPreset_) +
           QStringLiteral(".png");
}

// The title, a dash, the subtitle, then the URL on a line of its own.
QString SharePosterSheet::shareText() const {
    return payload_.title + QStringLiteral(" \u2014 ") + payload_.subtitle + u'\n' + payload_.url;
}

// Empty while the message label is hidden, even if it still holds an old text.
QString SharePosterSheet::messageText() const { return message_->isHidden() ? QString() : message_->text(); }

// Before the card has a size, a fixed 100×100 box at the origin stands in; otherwise the card's
// rect in screen coordinates.
QRect SharePosterSheet::anchorRect() const {
    if (card_->size().isEmpty()) {
        return QRect(0, 0, 100, 100);
    }
    return QRect(card_->mapToGlobal(QPoint(0, 0)), card_->size());
}

// While busy, the share button is disabled and shows the open ring instead of the share icon.
void SharePosterSheet::setBusy(bool busy) {
    busy_ = busy;
    shareButton_->setEnabled(!busy);
    shareButton_->setIcon(busy ? progressRingIcon(Qt::white) : shareIcon(Qt::white));
}

// Showing the label adds height, so the card is laid out again, and once more when the timer hides
// it. The timer is tied to message_, so it is dropped if the sheet is deleted first.
void SharePosterSheet::showMessage(const QString& text) {
    message_->setText(text);
    message_->show();
    placeOverHost();
    QTimer::singleShot(kMessageMilliseconds, message_, [this] {
        message_->hide();
        placeOverHost();
    });
}

// Everything finish needs is copied by value, and the sheet is held through a QPointer, so a
// target that answers after the sheet is closed touches nothing deleted.
void SharePosterSheet::shareImage() {
    if (busy_) {
        return;
    }
    setBusy(true);
    const QString url = payload_.url;
    const QString linkCopied = copy_.linkCopied;
    QPointer<SharePosterSheet> self(this);
    const std::function<void(const QString&)> copyText = copyText_;
    // Runs once, whether the target answers now, later, or throws. Nothing
    // leaves it: it runs inside signal handlers, where an exception would end
    // the application.
    auto finish = [self, url, linkCopied, copyText](ShareOutcome outcome) {
        try {
            if (outcome == ShareOutcome::failed) {
                copyLinkText(copyText, url);
                if (self) {
                    self->showMessage(linkCopied);
                }
            }
        } catch (...) {
            // Not even the link could be copied: the sheet just becomes idle again.
        }
        if (self) {
            self->setBusy(false);
        }
    };
    try {
        ShareRequest request;
        request.anchor = anchorRect();
        request.text = shareText();
        request.subject = payload_.title;
        // The capture may yield no bytes; the request then goes out with text only, without a MIME
        // type or file name.
        request.fileBytes = captureRepaintBoundaryPng(poster_, kCapturePixelRatio);
        if (request.fileBytes) {
            request.mimeType = QStringLiteral("image/png");
            request.fileName = shareFileName();
        }
        // A target that calls back more than once reaches finish only the first time.
        auto answered = std::make_shared<bool>(false);
        const std::shared_ptr<ShareTarget> target = options_.target;  // outlives a sheet closed meanwhile
        target->share(request, [finish, answered](ShareOutcome outcome) {
            if (*answered) {
                return;
            }
            *answered = true;
            finish(outcome);
        });
    } catch (...) {
        // A throw while building the request or inside share() counts as failure, so the link is
        // copied instead.
        finish(ShareOutcome::failed);
    }
}

// A copy that throws shows no message.
void SharePosterSheet::copyLink() {
    try {
        copyLinkText(copyText_, payload_.url);
    } catch (...) {
        return;  // runs from a button signal: nothing may leave it
    }
    showMessage(copy_.linkCopied);
}

// closing_ stops a second close, for example Escape followed by a click outside the card. closed()
// is emitted before the hide, and deleteLater() puts off the deletion until control returns to the
// event loop.
void SharePosterSheet::closeSheet() {
    if (closing_) {
        return;
    }
    closing_ = true;
    emit closed();
    hide();
    deleteLater();
}

// Only the parent's resizes are acted on; every event still goes on to QWidget.
bool SharePosterSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        placeOverHost();
    }
    return QWidget::eventFilter(watched, event);
}

// A translucent wash covers the whole sheet. Then a navy copy of the card, shifted 5 px down, and
// the card itself with a 2 px border are drawn inside the card's geometry pulled in by half a
// pixel.
void SharePosterSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(15, 23, 42, 110));
    const QRectF card = QRectF(card_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    painter.drawRoundedRect(card.translated(0, 5), kCardRadius, kCardRadius);
    painter.setPen(QPen(options_.darkTheme ? QColor::fromRgba(0xFF475569) : kNavy, 2));
    painter.setBrush(options_.darkTheme ? kDarkCard : QColor(Qt::white));
    painter.drawRoundedRect(card, kCardRadius, kCardRadius);
}

void SharePosterSheet::mousePressEvent(QMouseEvent* event) {
    // The position is in the sheet's coordinates, the same as the card's geometry, so any press
    // off the card closes the sheet.
    if (!card_->geometry().contains(event->position().toPoint())) {
        closeSheet();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SharePosterSheet::keyPressEvent(QKeyEvent* event) {
    // Escape reaches the sheet only while it has focus, which the strong focus policy and
    // setFocus() in showSharePosterSheet() provide.
    if (event->key() == Qt::Key_Escape) {
        closeSheet();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Raised above its siblings and focused so Escape works at once. The sheet deletes itself after
// closing, so the returned pointer is good only until closed() fires.
SharePosterSheet* showSharePosterSheet(QWidget* host, const SharePayload& payload, ShareSheetOptions options) {
    auto* sheet = new SharePosterSheet(payload, std::move(options), host);
    sheet->show();
    sheet->raise();
    sheet->setFocus();
    return sheet;
}

}  // namespace tolvaren
