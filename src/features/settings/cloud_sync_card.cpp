/*
 * Builds the settings panel that shows this device's sync code, lets it be copied or replaced, and
 * runs a sync on demand. The constructor builds the widgets, sets their texts and then loads the
 * code. service() fetches the sync service from the container on every call and turns any
 * exception into null, which each caller handles. Every change to the code, the busy flag or the
 * status goes through updateView(), the one method that writes the labels and the sync button.
 * syncNow() sets the busy flag and finishSync() clears it, so clicks during a sync are ignored.
 * SyncTitleRow places its three children by hand rather than through a layout.
 */
#include "features/settings/cloud_sync_card.h"

#include "core/cloud/cloud_sync_service.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/share/share_payload.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_spec.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/wrapped_label.h"

#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {
namespace {

// The shortest trimmed text that applyEditedCode accepts: "ABC12" (5 characters) is ignored, while
// "ABC123" (6) is stored.
constexpr int kMinimumCodeLength = 6;

// Zero-pads to at least two decimal digits, so 7 gives "07" and 12 stays "12". Larger values are
// not cut.
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A small still progress ring for the busy sync button.
QIcon busyRing(const QColor& color) {
    // Qt angles are in sixteenths of a degree, so 90 * 16 starts the arc at twelve o'clock and the
    // negative -110 * 16 span runs 110 degrees clockwise over the faint full circle.
    QPixmap pixmap(QSize(36, 36));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor faint = color;
    faint.setAlphaF(0.3);
    painter.setPen(QPen(faint, 4));
    painter.drawEllipse(QRectF(5, 5, 26, 26));
    painter.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(5, 5, 26, 26), 90 * 16, -110 * 16);
    return QIcon(pixmap);
}

// The title row: the icon, the title and the sync button side by side while
// the title keeps its longest word whole beside the button; narrower, the
// button goes under the title at the row's end. Its minimum width is that of
// the narrower arrangement, so the row never holds the page wider.
class SyncTitleRow : public QWidget {
public:
    // The three widgets are reparented here and positioned by place() rather than by a layout.
    // Height-for-width is turned on so that the enclosing layout asks heightForWidth() for the
    // height at the width it gives.
    SyncTitleRow(QLabel* icon, QLabel* title, QPushButton* button) : m_icon(icon), m_title(title), m_button(button) {
        setAttribute(Qt::WA_TranslucentBackground);
        icon->setParent(this);
        title->setParent(this);
        button->setParent(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override {
        // The preferred width puts everything on one line, using the title's full preferred width
        // plus two gaps and the button room.
        const int width = m_icon->width() + kGap + m_title->sizeHint().width() + kGap + buttonRoom().width();
        return {width, heightForWidth(width)};
    }

    QSize minimumSizeHint() const override {
        // For example, an icon of 28, a gap of 10 and a title minimum of 80 give 118. With a
        // button room of 140 the minimum is 140, the width the stacked button needs on its own
        // line.
        const int width =
            std::max(m_icon->width() + kGap + m_title->minimumSizeHint().width(), buttonRoom().width());
        return {width, heightForWidth(width)};
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override { return placement(width).height; }

protected:
    // Every resize re-runs the placement at the new width, since no layout manager moves the
    // children.
    void resizeEvent(QResizeEvent*) override { place(); }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            // A child's size changed (the button's label, the title's text).
            updateGeometry();
            place();
        }
        return QWidget::event(event);
    }

private:
    static constexpr int kGap = 10;

    struct Placement {
        QRect icon;
        QRect title;
        QRect button;
        int height = 0;
    };

    // The button is a little larger in the dark theme; the row keeps the
    // larger room in both, so that the panel and the page keep their layout
    // when the theme changes.
    QSize buttonRoom() const { return AppTheme::filledButtonRoom(*m_button); }

    // With an icon of 28, a title minimum of 80 and a button room of 140, the threshold is
    // 28+10+80+10+140 = 268. At 267 pixels the button moves under the title.
    bool sideBySide(int width) const {
        return width >= m_icon->width() + kGap + m_title->minimumSizeHint().width() + kGap + buttonRoom().width();
    }

    // Left to right; place() mirrors it for a right-to-left interface. The
    // button stands at the end of its room, centred in its height.
    Placement placement(int width) const {
        const QSize icon = m_icon->size();
        // The button and its room are clamped to the row width, so on a very narrow row the
        // button's left edge (width minus button width) never goes below zero.
        const QSize button(std::min(width, m_button->sizeHint().width()), m_button->sizeHint().height());
        const QSize room(std::min(width, buttonRoom().width()), buttonRoom().height());
        const bool beside = sideBySide(width);
        // The title gets whatever width is left after the icon and one gap, and, when side by
        // side, after another gap and the room. The result is clamped at zero so heightForWidth
        // never receives a negative width.
        const int titleWidth = std::max(0, width - icon.width() - kGap - (beside ? kGap + room.width() : 0));
        const int titleHeight = m_title->heightForWidth(titleWidth);
        // The first row is as tall as the tallest of the icon, the wrapped title and (only when
        // side by side) the room. Each of these is then centred vertically within that height.
        const int firstRow = std::max({icon.height(), titleHeight, beside ? room.height() : 0});
        Placement place;
        place.icon = QRect(QPoint(0, (firstRow - icon.height()) / 2), icon);
        place.title = QRect(icon.width() + kGap, (firstRow - titleHeight) / 2, titleWidth, titleHeight);
        if (beside) {
            place.button = QRect(QPoint(width - button.width(), (firstRow - button.height()) / 2), button);
            place.height = firstRow;
        } else {
            // When stacked, the button sits one gap below the first row and is centred in the
            // room's height. The total height then depends on the room, not on the button's
            // current size.
            place.button =
                QRect(QPoint(width - button.width(), firstRow + kGap + (room.height() - button.height()) / 2), button);
            place.height = firstRow + kGap + room.height();
        }
        return place;
    }

    void place() {
        const Placement where = placement(width());
        // QStyle::visualRect flips a box horizontally within the row's rect for right-to-left and
        // returns it unchanged for left-to-right.
        const auto mirrored = [this](const QRect& box) { return QStyle::visualRect(layoutDirection(), rect(), box); };
        m_icon->setGeometry(mirrored(where.icon));
        m_title->setGeometry(mirrored(where.title));
        m_button->setGeometry(mirrored(where.button));
    }

    QLabel* m_icon;
    QLabel* m_title;
    QPushButton* m_button;
};

}  // namespace

CloudSyncCard::CloudSyncCard(ProviderContainer& container, QWidget* parent)
    : CartoonSurface(parent), m_container(container) {
    setPadding(QMarginsF(16, 14, 16, 14));
    // buildUi() must come first, because retranslate() and loadCode() write into the widgets it
    // creates.
    buildUi();
    retranslate();
    loadCode();
}

// The service is read anew on each call. Any exception from the container becomes nullptr:
// loadCode and applyEditedCode then do nothing, and syncNow reports the offline text.
std::shared_ptr<CloudSyncService> CloudSyncCard::service() const {
    try {
        return m_container.read(cloudSyncServiceProvider);
    } catch (...) {
        return nullptr;
    }
}

QString CloudSyncCard::titleText() const {
    return currentTexts().hudSyncTitle() + QStringLiteral(" (") + SharePayload::webHostName() + u')';
}

void CloudSyncCard::buildUi() {
    auto* content = new QWidget();
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_icon = new QLabel();
    m_icon->setFixedSize(28, 28);
    m_title = new WrappedLabel();
    m_title->setFont(AppFonts::font(16, 900));
    m_title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_syncButton = new QPushButton();
    m_syncButton->setCursor(Qt::PointingHandCursor);
    m_syncButton->setIconSize(QSize(18, 18));
    connect(m_syncButton, &QPushButton::clicked, this, [this] { syncNow(); });
    // The widgets are created without a parent; the title row takes them over by reparenting.
    column->addWidget(new SyncTitleRow(m_icon, m_title, m_syncButton));

    auto* codeRow = new QHBoxLayout();
    codeRow->setSpacing(6);
    m_codeLabel = new QLabel();
    m_codeLabel->setTextFormat(Qt::PlainText);
    m_codeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_codeLabel->setWordWrap(true);  // after the code's name, the code alone on a line when needed
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(15);
    mono.setWeight(QFont::Bold);
    m_codeLabel->setFont(mono);
    // A stretch of 1 gives the code label all spare width, so the copy and edit buttons keep their
    // natural size.
    codeRow->addWidget(m_codeLabel, 1);
    auto makeToolButton = [] {
        auto* button = new QToolButton();
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setIconSize(QSize(20, 20));
        button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 6px; }"));
        return button;
    };
    m_copyButton = makeToolButton();
    connect(m_copyButton, &QToolButton::clicked, this, [this] { copyCode(); });
    codeRow->addWidget(m_copyButton);
    m_editButton = makeToolButton();
    connect(m_editButton, &QToolButton::clicked, this, [this] { editSyncCode(); });
    codeRow->addWidget(m_editButton);
    column->addLayout(codeRow);

    m_statusLabel = new WrappedLabel();
    m_statusLabel->setFont(AppFonts::font(13, 700));
    column->addWidget(m_statusLabel);

    setChild(content);
    // restyle() runs last because it touches every label and button created above, and it ends by
    // filling in the view through updateView().
    restyle();
}

void CloudSyncCard::retranslate() {
    const AppLocalizations& texts = currentTexts();
    // The code line and the sync button also carry localized text, so updateView() runs at the end
    // to rewrite them in the new language.
    m_title->setText(titleText());
    m_copyButton->setToolTip(texts.hudSyncCode());
    m_editButton->setToolTip(texts.hudSyncCode());
    updateView();
}

void CloudSyncCard::changeEvent(QEvent* event) {
    CartoonSurface::changeEvent(event);
    // m_restyling is set while restyle() runs, so a palette change delivered during that time does
    // not start restyle() again from inside itself.
    if (event->type() == QEvent::PaletteChange && !m_restyling) {
        restyle();
    }
}

void CloudSyncCard::restyle() {
    m_restyling = true;
    // The colours follow whether the current palette is dark, so a theme switch that arrives as a
    // palette change recolours the icons and labels.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    const QColor ink = dark ? QColor(Qt::white) : ColorShading::argb(0xFF0F172A);
    const QColor accent = ColorShading::argb(dark ? 0xFFA5B4FC : 0xFF4F46E5);
    const QString inkStyle = QStringLiteral("color: %1; background: transparent;").arg(ink.name());
    m_title->setStyleSheet(inkStyle);
    m_codeLabel->setStyleSheet(inkStyle);
    m_statusLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(accent.name()));
    m_icon->setPixmap(IconFont::pixmap(QStringLiteral("cloud_sync"), 28, accent, devicePixelRatioF()));
    m_copyButton->setIcon(IconFont::icon(QStringLiteral("content_copy"), ink, 20));
    m_editButton->setIcon(IconFont::icon(QStringLiteral("edit"), ink, 20));
    m_restyling = false;
    updateView();
}

void CloudSyncCard::updateView() {
    const AppLocalizations& texts = currentTexts();
    // While m_code is empty the line shows "..." after the code's name, and the copy button stays
    // disabled.
    m_codeLabel->setText(texts.hudSyncCode() + QStringLiteral(": ") +
                         (m_code.isEmpty() ? QStringLiteral("...") : m_code));
    m_copyButton->setEnabled(!m_code.isEmpty());
    m_editButton->setEnabled(true);
    // While busy, the button shows "..." with the ring icon and is disabled. Otherwise it shows
    // the localized sync text with the sync icon.
    if (m_busy) {
        m_syncButton->setText(QStringLiteral("..."));
        m_syncButton->setIcon(busyRing(Qt::white));
    } else {
        m_syncButton->setText(texts.hudSyncNow());
        m_syncButton->setIcon(IconFont::icon(QStringLiteral("sync"), Qt::white, 18));
    }
    m_syncButton->setEnabled(!m_busy);
    // With no status, which is the case before the first sync and during each sync (syncNow resets
    // it), the status label is hidden.
    m_statusLabel->setVisible(m_status.has_value());
    m_statusLabel->setText(m_status.value_or(QString()));
}

void CloudSyncCard::loadCode() {
    const std::shared_ptr<CloudSyncService> sync = service();
    if (!sync) {
        return;
    }
    try {
        const CloudSyncResult<QString> result = sync->getOrCreateSyncCode();
        // On a failed result or an exception, m_code and the view stay as they were.
        if (result.ok()) {
            m_code = result.value();
            updateView();
        }
    } catch (...) {
        // The code stays as it was.
    }
}

void CloudSyncCard::syncNow() {
    // Guards against a second sync started by a click or by applyEditedCode while one is running.
    if (m_busy) {
        return;
    }
    // The busy state is set and shown before the service is called, so the button stays disabled
    // for the whole sync. Every path below leaves it through finishSync().
    m_busy = true;
    m_status.reset();
    updateView();
    const std::shared_ptr<CloudSyncService> sync = service();
    if (!sync) {
        finishSync(currentTexts().hudSyncOffline());
        return;
    }
    // The QPointer turns null when the card is destroyed, so the callback can tell the card is
    // gone before touching it.
    QPointer<CloudSyncCard> self(this);
    try {
        sync->syncNow(this, [self](const CloudSyncResult<QDateTime>& result) {
            if (!self) {
                return;  // the panel is gone: drop the result
            }
            try {
                const AppLocalizations& texts = currentTexts();
                if (result.ok()) {
                    // The time is converted to local time and shown as hours:minutes. For example,
                    // a result at 09:05 local time gives the title, a middle dot and "09:05".
                    const QTime time = result.value().toLocalTime().time();
                    self->finishSync(texts.hudSyncTitle() + QStringLiteral(" \u00B7 ") + twoDigits(time.hour()) +
                                     u':' + twoDigits(time.minute()));
                } else {
                    self->finishSync(texts.hudSyncOffline());
                }
            } catch (...) {
                // An exception while building the status text still ends the busy state, showing
                // the offline text.
                self->finishSync(currentTexts().hudSyncOffline());
            }
        });
    } catch (...) {
        // If starting the sync throws, the busy state ends with the offline text.
        if (self) {
            finishSync(currentTexts().hudSyncOffline());
        }
    }
}

void CloudSyncCard::finishSync(const std::optional<QString>& status) {
    // A nullopt status hides the status line once updateView() runs.
    m_status = status;
    m_busy = false;
    updateView();
}

QDialog* CloudSyncCard::editSyncCode() {
    const AppLocalizations& texts = currentTexts();
    auto* dialog = new QDialog(this);
    // The dialog deletes itself after closing, so the returned pointer is valid only while it is
    // open.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(texts.hudSyncCode());
    // open() shows the window-modal dialog and returns at once. Saving is handled later through
    // the accepted signal, not by a return value.
    dialog->setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(22, 20, 22, 18);
    column->setSpacing(14);
    auto* heading = new QLabel(texts.hudSyncCode());
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(AppFonts::font(18, 900));
    column->addWidget(heading);
    auto* field = new QLineEdit(m_code);
    field->setObjectName(QStringLiteral("syncCodeField"));
    field->setPlaceholderText(texts.hudSyncCode());
    field->setInputMethodHints(Qt::ImhUppercaseOnly | Qt::ImhNoPredictiveText);
    field->setMinimumWidth(260);
    column->addWidget(field);
    auto* actions = new QHBoxLayout();
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.hudCancel());
    cancel->setObjectName(QStringLiteral("syncCodeCancel"));
    cancel->setProperty("tvButton", QStringLiteral("outlined"));
    auto* save = new QPushButton(texts.hudSave());
    save->setObjectName(QStringLiteral("syncCodeSave"));
    save->setDefault(true);
    actions->addWidget(cancel);
    actions->addWidget(save);
    column->addLayout(actions);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    connect(save, &QPushButton::clicked, dialog, &QDialog::accept);
    // The field is destroyed along with the dialog, so the accepted handler reads its text only if
    // the guarded pointer is still set.
    QPointer<QLineEdit> guardedField(field);
    // With this as the context object, the handler is disconnected if the card is destroyed before
    // the dialog is accepted.
    connect(dialog, &QDialog::accepted, this, [this, guardedField] {
        if (guardedField) {
            applyEditedCode(guardedField->text());
        }
    });
    dialog->open();
    field->setFocus();
    return dialog;
}

void CloudSyncCard::applyEditedCode(const QString& text) {
    // The length is counted after trimming, but the text passed on is the untrimmed one. For
    // example, "  ABC12  " trims to 5 characters and is ignored.
    if (text.trimmed().size() < kMinimumCodeLength) {
        return;
    }
    const std::shared_ptr<CloudSyncService> sync = service();
    if (!sync) {
        return;
    }
    try {
        // A failed result or an exception leaves the stored code and the view unchanged, and no
        // sync is started.
        if (!sync->setSyncCode(text).ok()) {
            return;
        }
    } catch (...) {
        return;
    }
    // The code is read back from the service so the panel shows what the service holds, then a
    // sync runs with it.
    loadCode();
    syncNow();
}

void CloudSyncCard::copyCode() {
    if (m_code.isEmpty()) {
        return;
    }
    // QGuiApplication::clipboard() is checked before it is used.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(m_code);
    }
    SnackBar::showMessage(this, currentTexts().hudSyncCopied());
}

}  // namespace tolvaren
