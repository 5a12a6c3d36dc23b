/*
 * Builds the favourites empty-state card: a CartoonSurface whose single child is a column with a
 * painted heart badge, a wrapped centred message and a yellow pill button. The button's taps are
 * forwarded as browseRequested. Colours follow the palette: the badge repaints and the message's
 * style sheet is rebuilt on each PaletteChange, so a theme switch needs no outside call. The
 * constructor leaves the message and the button label empty, so setTexts must be called before the
 * card is useful.
 */
#include "features/favorites/favorites_empty_state.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

namespace {

QColor argb(quint32 value) {
    return ColorShading::argb(value);
}

// The red heart in its bordered circle.
class HeartBadge : public QWidget {
public:
    explicit HeartBadge(QWidget* parent) : QWidget(parent) {
        setFixedSize(FavoritesEmptyState::kCircleSize, FavoritesEmptyState::kCircleSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool dark = ThemeSpec::isDarkPalette(palette());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        CartoonBox::Style style;
        // A radius of 999, far beyond half the 76 px side, asks for fully round corners, so the
        // box reads as a circle.
        style.radius = 999;
        style.fill = dark ? argb(0xFF334155) : argb(0xFFFCE7F3);
        style.border = dark ? argb(0xFF475569) : argb(0xFF0F172A);
        style.borderWidth = 2.2;
        CartoonBox::paint(painter, QRectF(rect()), style);
        const double heart = FavoritesEmptyState::kHeartSize;
        // Centres the 40 px heart in the 76 px circle: (76 - 40) / 2 = 18 px from each edge, with
        // one extra pixel downward.
        IconFont::paint(painter, QRectF((width() - heart) / 2.0, (height() - heart) / 2.0 + 1, heart, heart),
                        QStringLiteral("favorite_rounded"), argb(0xFFEF4444));
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            update();
        }
        QWidget::changeEvent(event);
    }
};

}  // namespace

FavoritesEmptyState::FavoritesEmptyState(QWidget* parent, FrameTicker* ticker)
    : CartoonSurface(parent), m_message(new QLabel()), m_button(new CartoonPillButton(QString(), nullptr, ticker)) {
    setPadding(QMarginsF(24, 26, 24, 24));
    auto* content = new QWidget();
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new HeartBadge(content), 0, Qt::AlignHCenter);
    column->addSpacing(14);
    m_message->setParent(content);
    // Plain text keeps a localized message from being read as rich-text markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setFont(AppFonts::font(15, 800));
    column->addWidget(m_message);
    column->addSpacing(18);
    m_button->setParent(content);
    m_button->setIconName(QStringLiteral("grid_view_rounded"));
    m_button->setBackground(argb(0xFFFACC15));
    m_button->setForeground(argb(0xFF0F172A));
    // The button's tap is re-emitted as this widget's own signal, so users of the card connect
    // only to browseRequested.
    connect(m_button, &CartoonPillButton::tapped, this, &FavoritesEmptyState::browseRequested);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    setChild(content);
    applyColors();
}

void FavoritesEmptyState::setTexts(const QString& message, const QString& buttonLabel) {
    m_message->setText(message);
    m_button->setLabel(buttonLabel);
}

QSize FavoritesEmptyState::sizeHint() const {
    const QSize natural = CartoonSurface::sizeHint();
    // QWIDGETSIZE_MAX means no maximum was set, and the natural hint stands. Otherwise the hint is
    // widened to the maximum: a natural width of 300 with a maximum of 420 gives 420, while a
    // natural width of 500 stays 500.
    if (maximumWidth() >= QWIDGETSIZE_MAX) {
        return natural;
    }
    return QSize(std::max(natural.width(), maximumWidth()), natural.height());
}

QString FavoritesEmptyState::message() const {
    return m_message->text();
}

void FavoritesEmptyState::applyColors() {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    // The text colour is set through a style sheet with a transparent background, so the surface's
    // own fill shows behind the label.
    m_message->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg((dark ? argb(0xFFF8FAFC) : argb(0xFF0F172A)).name()));
}

void FavoritesEmptyState::changeEvent(QEvent* event) {
    // Colours are reapplied before the base class sees the event, so whatever the base class does
    // with the palette change already sees the new label colour.
    if (event->type() == QEvent::PaletteChange) {
        applyColors();
    }
    CartoonSurface::changeEvent(event);
}

}  // namespace tolvaren
