/*
 * Draws a clickable card for one game module: a cartoon box with a tinted header, an icon frame, a
 * level badge, the title, the description, a category pill and the best score. An AnimatedValue
 * drives hover; each change of it moves the child buttons and icon with the lifting box and
 * repaints. At rest the face is painted through a cache keyed on what it depends on, and only a
 * moving hover paints it afresh. A press drives an InkTap ripple, and a completed tap opens the
 * game. Exceptions from the actions are swallowed.
 */
#include "shared/widgets/game_card.h"

#include "core/share/share_payload_factory.h"
#include "core/theme/theme_spec.h"
#include "l10n/app_localizations_lookup.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/elided_text.h"
#include "shared/rendering/mirrored_rect.h"
#include "shared/rendering/text_measure.h"
#include "shared/widgets/ink_tap.h"
#include "shared/widgets/round_icon_button.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <limits>

namespace tolvaren {

namespace {

constexpr int kIconSize = 44;
constexpr double kIconPadding = 6;
constexpr double kIconFrameBorder = 2;
constexpr double kIconFrameShadow = 2.5;
// Side of the square heart and share buttons, which placeChildren also uses to inset them from the
// header corners.
constexpr int kRoundButton = 28;
constexpr double kBodyPadH = 10;
constexpr double kBodyPadTop = 9;
constexpr double kBodyPadBottom = 10;
// Durations in milliseconds of the hover lift and of the press ripple.
constexpr int kHoverMs = 120;
constexpr int kRippleMs = 280;

// Navy serves as outline and text ink, and as the colour that category tints are blended towards
// in the dark palette.
const QColor kNavy = ColorShading::argb(0xFF0F172A);

struct CategoryLook {
    const char16_t* emoji;
    quint32 tint;
};

// Indexed by GameCategory.
constexpr std::array<CategoryLook, 10> kCategoryLooks{{
    {u"\U0001F36C", 0xFFFEF08A},        // casual
    {u"\U0001F9E9", 0xFFDBEAFE},        // puzzle
    {u"\U0001F579\uFE0F", 0xFFFCE7F3},  // arcade
    {u"\u265F\uFE0F", 0xFFEDE9FE},      // board
    {u"\U0001F0CF", 0xFFFEE2E2},        // card
    {u"\u26BD", 0xFFDCFCE7},            // sports
    {u"\U0001F4DA", 0xFFFFEDD5},        // word
    {u"\U0001F9E0", 0xFFCFFAFE},        // brain
    {u"\U0001F680", 0xFFFDE68A},        // action
    {u"\U0001F389", 0xFFF5D0FE},        // party
}};

// A category outside the table falls back to entry 0 rather than making at() throw; for example,
// index 12 gives the first look.
const CategoryLook& lookOf(GameCategory category) {
    const auto index = static_cast<std::size_t>(category);
    return kCategoryLooks.at(index < kCategoryLooks.size() ? index : 0);
}

}  // namespace

// The icon is built and sized before placeChildren runs, so placement sees its final width. The
// refresh calls at the end give the first paint its texts, its heart icon and its child positions.
GameCard::GameCard(GameCardActions actions, GameModulePtr module, std::optional<std::int64_t> bestScore,
                   QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      m_actions(std::move(actions)),
      m_module(std::move(module)),
      m_bestScore(bestScore),
      m_heart(new RoundIconButton(kRoundButton, this, ticker)),
      m_share(new RoundIconButton(kRoundButton, this, ticker)),
      m_hover(new AnimatedValue(0.0, kHoverMs, QEasingCurve(QEasingCurve::OutCubic), ticker, this)),
      m_tap(new InkTap(this, kRippleMs, ticker)) {
    setAttribute(Qt::WA_Hover, true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_share->setIcon(QStringLiteral("share_rounded"), kNavy, 15);
    if (m_module) {
        m_icon = m_module->buildIcon(kIconSize, this);
        if (m_icon) {
            // An icon may reach out to the left of its tile (a wide badge); the
            // tile itself is the rightmost kIconSize square.
            m_icon->setFixedSize(std::max(kIconSize, m_icon->sizeHint().width()), kIconSize);
            // The icon lets mouse events through, so a press on it reaches the card and starts the
            // ripple and the tap.
            m_icon->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        }
    }
    connect(m_heart, &RoundIconButton::tapped, this, &GameCard::toggleFavorite);
    connect(m_share, &RoundIconButton::tapped, this, &GameCard::share);
    // boxRect depends on the hover value, so every step of the animation must move the children
    // with the box as well as repaint it.
    connect(m_hover, &AnimatedValue::changed, this, [this] {
        placeChildren();
        update();
    });
    // A locale change re-resolves the three texts. Because the paint cache key includes them, the
    // cached face is redrawn.
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &GameCard::refreshTexts);
    refreshTexts();
    refreshFavorite();
    placeChildren();
}

double GameCard::hoverAmount() const {
    return m_hover->value();
}

QString GameCard::categoryEmoji(GameCategory category) {
    return QString::fromUtf16(lookOf(category).emoji);
}

// The dark variant blends 72% of the way from the light tint towards navy.
QColor GameCard::categoryTint(GameCategory category, bool dark) {
    const QColor light = ColorShading::argb(lookOf(category).tint);
    return dark ? ColorShading::lerp(light, kNavy, 0.72) : light;
}

// Without a module the texts stay empty, and paintEvent draws nothing anyway.
void GameCard::refreshTexts() {
    if (!m_module) {
        return;
    }
    const AppLocalizations& texts = currentTexts();
    const GameMetadata& metadata = m_module->metadata();
    m_title = AppLocalizationsLookup::resolveKey(texts, metadata.titleKey);
    m_description = AppLocalizationsLookup::resolveKey(texts, metadata.descriptionKey);
    m_categoryLabel = AppLocalizationsLookup::categoryLabel(texts, metadata.category);
    update();
}

// watchFavorite receives the card, the game id and a callback that reruns this method, and it
// returns the current state. A throwing watcher shows the heart as not a favourite.
void GameCard::refreshFavorite() {
    bool favorite = false;
    try {
        if (m_actions.watchFavorite && m_module) {
            favorite = m_actions.watchFavorite(this, m_module->metadata().id, [this] { refreshFavorite(); });
        }
    } catch (...) {
        favorite = false;
    }
    m_favorite = favorite;
    m_heart->setIcon(favorite ? QStringLiteral("favorite_rounded") : QStringLiteral("favorite_outlined"),
                     favorite ? ColorShading::argb(0xFFEF4444) : ColorShading::argb(0xFF475569), 16);
}

// The box rises by up to 3 px at full hover. Its height leaves out the lift and shadow margins and
// is clamped at zero. For example, at hover 0.5 its top sits at kLiftRoom − 1.5.
QRectF GameCard::boxRect() const {
    const double lift = 3.0 * m_hover->value();
    return QRectF(0, kLiftRoom - lift, width(), std::max(0.0, height() - kLiftRoom - kShadowRoom));
}

void GameCard::placeChildren() {
    const QRectF box = boxRect();
    const double b = kBorderWidth;
    const QRectF header(box.left() + b, box.top() + b, box.width() - 2 * b, kHeaderHeight);
    if (m_icon) {
        // The icon is centred on the header and then shifted left by its extra width, so its
        // rightmost kIconSize square is centred. For example, a 60 px wide icon moves 16 px
        // further left. Vertically it rises by half the frame shadow, matching frameRect in
        // paintFace.
        m_icon->move(qRound(header.center().x() - kIconSize / 2.0) - (m_icon->width() - kIconSize),
                     qRound(header.center().y() - kIconSize / 2.0 - kIconFrameShadow / 2.0));
    }
    // The heart sits in the header's top-right corner and the share button in its bottom-right
    // corner, each 4 px in.
    m_heart->move(qRound(header.right() - 4 - kRoundButton), qRound(header.top() + 4));
    m_share->move(qRound(header.right() - 4 - kRoundButton), qRound(header.bottom() - 4 - kRoundButton));
}

void GameCard::resizeEvent(QResizeEvent*) {
    placeChildren();
}

void GameCard::changeEvent(QEvent* event) {
    // Both palette and direction are part of the cache key, so a repaint after either change draws
    // a new face.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void GameCard::paintEvent(QPaintEvent*) {
    if (!m_module) {
        return;
    }
    QPainter painter(this);
    // At rest the card is one picture; only a moving hover draws afresh.
    if (m_hover->isAnimating()) {
        paintFace(painter);
    } else {
        // The key holds every changing input of the face: dark palette, direction, hover value,
        // best score and the three texts. Any difference paints the face afresh.
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                .arg(ThemeSpec::isDarkPalette(palette()))
                                .arg(layoutDirection() == Qt::RightToLeft)
                                .arg(m_hover->value())
                                .arg(m_bestScore.value_or(0))
                                .arg(m_title, m_description, m_categoryLabel);
        m_cache.paint(painter, size(), key, [this](QPainter& target) { paintFace(target); });
    }

    // Ink ripple of a press, inside the card's inner shape.
    const double ripple = m_tap->ripple();
    if (ripple > 0.0) {
        const bool dark = ThemeSpec::isDarkPalette(palette());
        const QRectF inner = boxRect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipPath(CartoonBox::roundedRect(inner, kRadius - kBorderWidth));
        const QPointF origin = m_tap->origin();
        // The reach is the distance from the press to the farthest card corner, so a full-size
        // circle covers the whole card. For example, a 200×150 card pressed at (50,30) gives
        // hypot(150,120) ≈ 192.
        const double reach = std::hypot(std::max(origin.x(), width() - origin.x()),
                                        std::max(origin.y(), height() - origin.y()));
        // Grows while held; after release it fades out at full size.
        const bool held = m_tap->isDown();
        painter.setPen(Qt::NoPen);
        // While held, the alpha stays at 0.08 and the radius grows with the ripple. After release
        // the radius is full and the alpha falls with the ripple.
        painter.setBrush(ColorShading::withAlpha(dark ? QColor(Qt::white) : kNavy, 0.08 * (held ? 1.0 : ripple)));
        const double r = reach * (held ? ripple : 1.0);
        painter.drawEllipse(origin, r, r);
    }
}

void GameCard::paintFace(QPainter& painter) {
    // Called only when m_module is set; paintEvent checks this before both paths.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    const GameCategory category = m_module->metadata().category;
    const QColor tint = categoryTint(category, dark);
    const QColor border = ColorShading::argb(dark ? 0xFF475569 : 0xFF0F172A);
    const double hover = m_hover->value();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const QRectF box = boxRect();
    CartoonBox::Style style;
    style.radius = kRadius;
    style.fill = dark ? ColorShading::argb(0xFF1E293B) : QColor(Qt::white);
    style.border = border;
    style.borderWidth = kBorderWidth;
    style.shadow = ColorShading::argb(dark ? 0xFF020617 : 0xFF0F172A);
    // The shadow deepens from 4 to 6 px as hover goes from 0 to 1, together with the 3 px lift.
    style.shadowDepth = 4.0 + 2.0 * hover;
    CartoonBox::paint(painter, box, style);

    const double b = kBorderWidth;
    const QRectF inner = box.adjusted(b, b, -b, -b);
    painter.save();
    painter.setClipPath(CartoonBox::roundedRect(inner, kRadius - b));

    // Header band.
    const QRectF header(inner.left(), inner.top(), inner.width(), kHeaderHeight);
    painter.fillRect(header, tint);
    painter.fillRect(QRectF(header.left(), header.bottom() - 1, header.width(), 1), border);

    // Icon frame.
    const double frame = kIconSize + 2 * (kIconPadding + kIconFrameBorder);
    const QRectF frameRect(header.center().x() - frame / 2.0,
                           header.center().y() - frame / 2.0 - kIconFrameShadow / 2.0, frame, frame);
    CartoonBox::Style frameStyle;
    frameStyle.radius = 14;
    frameStyle.fill = QColor(Qt::white);
    frameStyle.border = kNavy;
    frameStyle.borderWidth = kIconFrameBorder;
    frameStyle.shadow = kNavy;
    frameStyle.shadowDepth = kIconFrameShadow;
    CartoonBox::paint(painter, frameRect, frameStyle);

    // "⭐ 30" badge: every game has 30 levels.
    const QFont badgeFont = AppFonts::font(10, 900);
    const QString badgeText = QStringLiteral("\u2B50 30");
    const QRectF badge(header.left() + 6, header.top() + 6, TextMeasure::advance(badgeFont, badgeText) + 14,
                       QFontMetricsF(badgeFont).height() + 4);
    CartoonBox::Style badgeStyle;
    badgeStyle.radius = 999;
    badgeStyle.fill = ColorShading::argb(0xFFFACC15);
    badgeStyle.border = kNavy;
    badgeStyle.borderWidth = 1.5;
    CartoonBox::paint(painter, badge, badgeStyle);
    painter.setFont(badgeFont);
    painter.setPen(kNavy);
    painter.drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, badgeText);

    // Body, from the start: the left edge, or the right one in a right-to-left
    // interface. Laid out left to right, then mirrored; each text reads in its
    // own direction.
    const Qt::LayoutDirection direction = layoutDirection();
    // The body is laid out left to right, and this mirrors a rectangle within the inner box when
    // the direction is right to left.
    const auto visual = [&](const QRectF& rect) {
        return direction == Qt::RightToLeft ? mirroredIn(rect, inner) : rect;
    };
    const QRectF body(inner.left() + kBodyPadH, header.bottom() + kBodyPadTop, inner.width() - 2 * kBodyPadH,
                      inner.bottom() - header.bottom() - kBodyPadTop - kBodyPadBottom);
    const QFont titleFont = AppFonts::font(14, 900);
    const QFontMetricsF titleMetrics(titleFont);
    painter.setFont(titleFont);
    painter.setPen(dark ? QColor(Qt::white) : kNavy);
    BidiText::drawLine(painter, QRectF(body.left(), body.top(), body.width(), titleMetrics.height()),
                       ElidedText::oneLine(m_title, titleFont, body.width()), direction);
    const double descTop = body.top() + titleMetrics.height() + 3;

    // Bottom row: the category pill gives way to the best score.
    const QFont pillFont = AppFonts::font(10.5, 700);
    const QFontMetricsF pillMetrics(pillFont);
    const double pillHeight = pillMetrics.height() + 6;
    const double rowTop = body.bottom() - pillHeight;
    double scoreWidth = 0;
    QString scoreText;
    const QFont scoreFont = AppFonts::font(12, 900);
    // A best score is shown only when it exists and is positive; otherwise the pill may take the
    // whole row.
    if (m_bestScore.has_value() && *m_bestScore > 0) {
        scoreText = QStringLiteral("\U0001F3C6 ") + QString::number(*m_bestScore);
        scoreWidth = TextMeasure::advance(scoreFont, scoreText) + 1;
    }
    const QString pillText = categoryEmoji(category) + QLatin1Char(' ') + m_categoryLabel;
    // The pill gets the body width minus the score and a 6 px gap. With a 200 px body and an 80 px
    // score, that leaves 114 px. A pill no wider than its 16 px padding is skipped.
    const double pillRoom = body.width() - (scoreWidth > 0 ? scoreWidth + 6 : 0.0);
    const double pillWidth = std::min(TextMeasure::advance(pillFont, pillText) + 16, std::max(0.0, pillRoom));
    if (pillWidth > 16) {
        const QRectF pill = visual(QRectF(body.left(), rowTop, pillWidth, pillHeight));
        CartoonBox::Style pillStyle;
        pillStyle.radius = 999;
        pillStyle.fill = tint;
        pillStyle.border = kNavy;
        pillStyle.borderWidth = 1.4;
        CartoonBox::paint(painter, pill, pillStyle);
        painter.setFont(pillFont);
        painter.setPen(dark ? QColor(Qt::white) : kNavy);
        BidiText::drawLine(painter, pill.adjusted(8, 0, -8, 0),
                           ElidedText::oneLine(pillText, pillFont, pill.width() - 16), direction);
    }
    if (!scoreText.isEmpty()) {
        painter.setFont(scoreFont);
        painter.setPen(ColorShading::argb(0xFFF97316));
        // The score starts 6 px after the pill, or at the body's start when no pill was drawn.
        const double left = body.left() + (pillWidth > 16 ? pillWidth + 6 : 0.0);
        BidiText::drawLine(painter, visual(QRectF(left, rowTop, body.right() - left, pillHeight)), scoreText,
                           direction);
    }

    const double descHeight = rowTop - 4 - descTop;
    const QFont descFont = AppFonts::font(11.5, 500);
    // The line count is the room divided by the line height of 11.5 × 1.25 = 14.375, clamped to
    // 0–2. For example, 30 px gives 2 lines and 10 px gives none.
    const int descLines = std::clamp(static_cast<int>(descHeight / (11.5 * 1.25)), 0, 2);
    // The description's own text direction decides its reading order, separate from the card's
    // layout direction.
    painter.setLayoutDirection(BidiText::directionOf(m_description));
    ElidedText::paint(painter, QRectF(body.left(), descTop, body.width(), descHeight), m_description, descFont,
                      ColorShading::argb(dark ? 0xFF94A3B8 : 0xFF475569), descLines, 1.25,
                      BidiText::startOf(direction));

    // The first restore drops the inner-shape clip and the second returns the painter to its state
    // before the face.
    painter.restore();
    painter.restore();
}

void GameCard::enterEvent(QEnterEvent* event) {
    m_hover->animateTo(1.0);
    QWidget::enterEvent(event);
}

void GameCard::leaveEvent(QEvent* event) {
    m_hover->animateTo(0.0);
    QWidget::leaveEvent(event);
}

void GameCard::mousePressEvent(QMouseEvent* event) {
    m_tap->press(event);
}

void GameCard::mouseMoveEvent(QMouseEvent* event) {
    m_tap->move(event);
}

// InkTap decides whether the press ended as a completed tap; only then is the game opened.
void GameCard::mouseReleaseEvent(QMouseEvent* event) {
    bool completed = false;
    m_tap->release(event, &completed);
    if (completed) {
        openGame();
    }
}

// Does nothing without a module or an open action.
void GameCard::openGame() {
    if (!m_module || !m_actions.open) {
        return;
    }
    try {
        m_actions.open(m_module->metadata().id);
    } catch (...) {
        // Without a way to the game there is nowhere to go.
    }
}

// The heart is not changed here. It updates when the watchFavorite callback reports the stored
// change.
void GameCard::toggleFavorite() {
    if (!m_module || !m_actions.toggleFavorite) {
        return;
    }
    // The heart follows the favourites once the change is stored.
    try {
        m_actions.toggleFavorite(m_module->metadata().id);
    } catch (...) {
    }
}

void GameCard::share() {
    if (!m_module || !m_actions.share) {
        return;
    }
    try {
        // The share locale comes from the current localization's name.
        const ShareLocale locale = ShareLocale::fromName(CurrentLocalizations::instance().locale().toString());
        std::optional<int> best;
        if (m_bestScore.has_value()) {
            // The 64-bit best score is clamped into int range; for example, 5,000,000,000 becomes
            // 2,147,483,647.
            best = static_cast<int>(std::clamp<std::int64_t>(*m_bestScore, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
        }
        m_actions.share(this, SharePayloadFactory::gameCard(locale, m_module->metadata().id, m_title,
                                                            m_description, best));
    } catch (...) {
    }
}

}  // namespace tolvaren
