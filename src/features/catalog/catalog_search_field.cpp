/*
 * A search box that paints its own rounded frame and search icon around a bare QLineEdit that
 * holds the text. The margins of the inner row keep room for the icon on the start side and are
 * worked out again when the layout direction changes. Colours go into the edit's style sheet and
 * palette and are set again when the palette changes. An event filter sees the edit's focus
 * changes and repaints the frame so its border shows the focus. A click anywhere on the field
 * focuses the edit.
 */
#include "features/catalog/catalog_search_field.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/start_aligned_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace tolvaren {

namespace {

// The room before the icon on the start side; iconRect and applyMargins both use it.
constexpr int kPadStart = 14;
// The room after the text on the end side.
constexpr int kPadEnd = 18;
// The gap between the icon and the start of the text.
constexpr int kIconGap = 8;

QColor argb(quint32 value) {
    return ColorShading::argb(value);
}

}  // namespace

CatalogSearchField::CatalogSearchField(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);
    // Focusing the field passes the focus on to the edit.
    setFocusProxy(m_edit);
    m_row = new QHBoxLayout(this);
    m_row->setSpacing(0);
    applyMargins();
    m_row->addWidget(m_edit);
    // The object name limits the style sheet's selector in applyColors to this edit only.
    m_edit->setObjectName(QStringLiteral("catalogSearchInput"));
    m_edit->setFrame(false);
    m_edit->setFont(AppFonts::font(15, 600));
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // A query starts at the icon's side, also a Latin one in a right-to-left field.
    StartAlignedText::apply(m_edit);
    // The filter sees the edit's focus changes, so the frame can repaint its border.
    m_edit->installEventFilter(this);
    applyColors();
}

void CatalogSearchField::setHint(const QString& hint) {
    m_edit->setPlaceholderText(hint);
}

bool CatalogSearchField::hasFieldFocus() const {
    return m_edit->hasFocus();
}

QSize CatalogSearchField::sizeHint() const {
    return QSize(320, kHeight);
}

QSize CatalogSearchField::minimumSizeHint() const {
    return QSize(120, kHeight);
}

QRect CatalogSearchField::iconRect() const {
    // The icon rectangle is placed for a left-to-right layout, centred vertically, then mirrored
    // by visualRect when the field runs right to left.
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(kPadStart, (height() - kIconSize) / 2, kIconSize, kIconSize));
}

void CatalogSearchField::applyMargins() {
    // The icon's room is at the start side: the left, or the right in a
    // right-to-left interface (a layout keeps its margins as given).
    const int start = kPadStart + kIconSize + kIconGap;
    if (layoutDirection() == Qt::RightToLeft) {
        m_row->setContentsMargins(kPadEnd, 0, start, 0);
    } else {
        m_row->setContentsMargins(start, 0, kPadEnd, 0);
    }
}

void CatalogSearchField::applyColors() {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    const QColor text = dark ? argb(0xFFF8FAFC) : argb(0xFF0F172A);
    const QColor hint = dark ? argb(0xFF94A3B8) : argb(0xFF64748B);
    // The field paints its own stadium; the line edit stays bare, also under
    // the application's style sheet for text fields.
    m_edit->setStyleSheet(
        QStringLiteral("QLineEdit#catalogSearchInput, QLineEdit#catalogSearchInput:focus { border: none; "
                       "background: transparent; padding: 0px; color: %1; selection-background-color: #2563EB; "
                       "selection-color: white; }")
            .arg(text.name()));
    QPalette palette = m_edit->palette();
    // The placeholder colour is set only through the palette; the text colour is set in both the
    // palette and the style sheet.
    palette.setColor(QPalette::PlaceholderText, hint);
    palette.setColor(QPalette::Text, text);
    m_edit->setPalette(palette);
}

bool CatalogSearchField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The event is only used to repaint; it still goes on to the edit.
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void CatalogSearchField::paintEvent(QPaintEvent*) {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    const bool focused = m_edit->hasFocus();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    CartoonBox::Style style;
    style.radius = 999;
    style.fill = dark ? argb(0xFF1E293B) : QColor(Qt::white);
    // A focused field gets its own border colour and the wider kFocusBorder width.
    if (focused) {
        style.border = dark ? argb(0xFF38BDF8) : argb(0xFF2563EB);
        style.borderWidth = kFocusBorder;
    } else {
        style.border = dark ? argb(0xFF475569) : argb(0xFF0F172A);
        style.borderWidth = kBorder;
    }
    CartoonBox::paint(painter, QRectF(rect()), style);

    IconFont::paint(painter, QRectF(iconRect()), QStringLiteral("search_rounded"),
                    dark ? argb(0xFF94A3B8) : argb(0xFF475569));
}

void CatalogSearchField::mousePressEvent(QMouseEvent* event) {
    // A click outside the edit moves focus into it and is accepted, so it does not go on to the
    // parent.
    m_edit->setFocus(Qt::MouseFocusReason);
    event->accept();
}

void CatalogSearchField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyColors();
        update();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        // A layout keeps its margins as given, so the start-side room must be swapped over by
        // hand.
        applyMargins();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
