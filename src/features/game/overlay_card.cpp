/*
 * Builds the card's column of labels and buttons inside a CartoonSurface that sits on a layer
 * filling the overlay, and re-emits the button clicks as the card's own three signals. Every
 * resize and show runs placeCard, which sizes the layer, centres the card and reapplies the
 * current entrance frame so the transform's centre follows the card. The entrance animation feeds
 * its progress to applyEntrance; once it reports finished the effect is removed and m_effect
 * cleared, and from then on applyEntrance only records the progress. m_started lets the entrance
 * start at most once, on the first show, and never if finishAnimations ran before it.
 */
#include "features/game/overlay_card.h"

#include "core/theme/theme_spec.h"
#include "features/game/frame_box_style.h"
#include "features/game/result_star_row.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/emoji_font.h"
#include "shared/rendering/frame_animation.h"
#include "shared/rendering/matrix4.h"
#include "shared/rendering/stage_view_effect.h"
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

namespace {
// Smallest gap kept between the card and each edge of the overlay; it caps both the card's width
// and its height.
constexpr int kMargin = 16;
constexpr double kPadding = 24;
// Perspective term written into row 3, column 2 of the entrance matrix, giving the forward tilt
// its depth.
constexpr double kPerspective = 0.0014;
constexpr int kButtonHeight = 44;

// Plain text keeps titles from being read as rich text; wrapping lets long titles grow the card
// downwards instead of widening it.
QLabel* makeLabel(const QString& text, double size, int weight, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(withEmojiFallback(AppFonts::font(size, weight)));
    return label;
}

// A null variant sets no tvButton property, so the primary button keeps the default button style
// while the others are "outlined" or "tonal".
QPushButton* makeButton(const QString& text, const char* variant, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    if (variant) {
        button->setProperty("tvButton", variant);
    }
    button->setFont(withEmojiFallback(AppFonts::font(15, 900)));
    button->setMinimumHeight(kButtonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
}  // namespace

OverlayCard::OverlayCard(const Content& content, QWidget* parent)
    : QWidget(parent),
      m_stars(content.stars),
      m_cardLayer(new QWidget(this)),
      m_card(new CartoonSurface(m_cardLayer)),
      m_effect(new StageViewEffect(this)),
      m_entrance(new FrameAnimation(kEntranceMs, nullptr, this)) {
    m_card->setRadius(kModalCardRadius);
    m_card->setBorderWidth(kModalCardBorder);
    m_card->setShadowDepth(kModalCardShadow);
    m_card->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));

    // The body has no parent until setChild hands it to the card below.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_title = makeLabel(content.title, 24, 900, body);
    column->addWidget(m_title);
    // Without stars m_starRow stays null, so finishAnimations has no row to finish.
    if (m_stars > 0) {
        column->addSpacing(10);
        m_starRow = new ResultStarRow(m_stars, body);
        column->addWidget(m_starRow);
    }
    // Without a subtitle m_subtitle stays null: setSubtitle then does nothing and subtitle()
    // returns an empty string.
    if (content.subtitle) {
        column->addSpacing(8);
        m_subtitle = makeLabel(*content.subtitle, 13, 700, body);
        column->addWidget(m_subtitle);
    }
    column->addSpacing(20);
    m_primary = makeButton(content.primaryLabel, nullptr, body);
    column->addWidget(m_primary);
    column->addSpacing(10);
    m_secondary = makeButton(content.secondaryLabel, "outlined", body);
    column->addWidget(m_secondary);
    // Without a share label shareButton() returns null and shareTapped is never emitted.
    if (content.shareLabel) {
        column->addSpacing(10);
        m_share = makeButton(*content.shareLabel, "tonal", body);
        column->addWidget(m_share);
        connect(m_share, &QPushButton::clicked, this, &OverlayCard::shareTapped);
    }
    m_card->setChild(body);
    connect(m_primary, &QPushButton::clicked, this, &OverlayCard::primaryTapped);
    connect(m_secondary, &QPushButton::clicked, this, &OverlayCard::secondaryTapped);
    styleButtons();

    // The effect sits on a layer at the overlay's origin: a widget effect
    // draws its source at the widget's own origin.
    m_cardLayer->setGraphicsEffect(m_effect);
    // Puts the card in its progress-0 pose before the first tick, so it never shows at rest and
    // then jumps back.
    applyEntrance(0);
    connect(m_entrance, &FrameAnimation::ticked, this, &OverlayCard::applyEntrance);
    // At rest the card is painted directly: the effect would cost every repaint.
    connect(m_entrance, &FrameAnimation::finished, this, [this] {
        // The check keeps a second finished signal from touching an effect that is already gone.
        if (m_effect) {
            m_cardLayer->setGraphicsEffect(nullptr);  // deletes it
            m_effect = nullptr;
        }
    });
}

// An unchanged text is not set again, sparing the label a relayout on each refresh.
void OverlayCard::setTitle(const QString& title) {
    if (m_title->text() != title) {
        m_title->setText(title);
    }
}

void OverlayCard::setSubtitle(const QString& subtitle) {
    if (m_subtitle && m_subtitle->text() != subtitle) {
        m_subtitle->setText(subtitle);
    }
}

QString OverlayCard::title() const { return m_title->text(); }

QString OverlayCard::subtitle() const { return m_subtitle ? m_subtitle->text() : QString(); }

// m_started goes first so a later showEvent does not start the entrance over again.
void OverlayCard::finishAnimations() {
    m_started = true;
    m_entrance->complete();
    if (m_starRow) {
        m_starRow->finishAnimations();
    }
}

// Progress is stored even when the effect is gone, so placeCard can reapply it after a resize.
void OverlayCard::applyEntrance(double progress) {
    m_entranceProgress = progress;
    if (!m_effect) {
        return;
    }
    const double v = Easing::at(Easing::easeOutBack(), progress);
    // Worked numbers: v = 0 gives scale 0.78, a tilt of 0.35 about the x axis and opacity 0; v = 1
    // gives scale 1, no tilt and full opacity. An overshoot of v above 1 only grows the scale a
    // little (v = 1.1 gives 1.002), and the clamp holds it within 0.5 to 1.15.
    const double scale = std::clamp(0.78 + 0.22 * v, 0.5, 1.15);
    Matrix4 matrix;
    matrix.set(3, 2, kPerspective);
    matrix.rotateX((1 - v) * 0.35);
    matrix.scale(scale, scale);
    // At the end the identity transform is set, so the resting card is drawn exactly and not
    // through a matrix that only nearly cancels.
    m_effect->setTransform(progress >= 1.0 ? QTransform()
                                           : matrix.toTransform(QRectF(m_card->geometry()).center()));
    m_effect->setViewOpacity(std::clamp(v, 0.0, 1.0));
}

// Example: an overlay 300 wide gives a card 300 − 32 = 268 wide; one 500 wide gives 330, the cap.
// The width never goes below 0.
void OverlayCard::placeCard() {
    m_cardLayer->setGeometry(rect());
    const int width = std::min(kMaxCardWidth, std::max(0, this->width() - 2 * kMargin));
    m_card->setFixedWidth(width);
    // The card's height for its width is used when it reports one above 0, else its size hint;
    // either way the overlay's height less both margins caps it.
    const int height = std::min(m_card->heightForWidth(width) > 0 ? m_card->heightForWidth(width)
                                                                   : m_card->sizeHint().height(),
                                std::max(0, this->height() - 2 * kMargin));
    // Halving the leftover space centres the card on both axes.
    m_card->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
    // The entrance transform turns about the card's centre, so it has to be rebuilt whenever the
    // card moves.
    applyEntrance(m_entranceProgress);
}

void OverlayCard::styleButtons() {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    m_title->setStyleSheet(dark ? QStringLiteral("color: white;") : QStringLiteral("color: #1E293B;"));
    if (m_subtitle) {
        m_subtitle->setStyleSheet(dark ? QStringLiteral("color: #CBD5E1;") : QStringLiteral("color: #475569;"));
    }
    // In a light palette the empty style sheet drops an earlier dark override, handing the
    // secondary button back to the app style.
    m_secondary->setStyleSheet(dark ? QStringLiteral("QPushButton { background: #0F172A; color: white; "
                                                     "border: 2px solid #475569; }")
                                    : QString());
}

void OverlayCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCard();
}

void OverlayCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeCard();
    if (!m_started) {
        m_started = true;
        m_entrance->start();
    }
}

void OverlayCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        styleButtons();
    }
    QWidget::changeEvent(event);
}

// Only the scrim is painted here; the card paints itself as a child above it.
void OverlayCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), modalScrimColor(ThemeSpec::isDarkPalette(palette())));
}

}  // namespace tolvaren
