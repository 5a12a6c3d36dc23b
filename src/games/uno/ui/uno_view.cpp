/*
 * Draws the Uno table and turns the player's taps into engine calls. The constructor stacks the
 * two card-count badges, the draw button beside the framed top card, the colour swatches and the
 * wrapping hand. Each tap goes to playCard, draw or chooseColor, which call the engine and then
 * sync. sync hands score and outcome to the session link and rebuilds only when the link asks,
 * while rebuild copies engine state onto the widgets. The hand's painter and the top card each
 * keep a face cache, so each distinct face is painted to a pixmap once per pixel ratio.
 */
#include "games/uno/ui/uno_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/wrapped_card_hand.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace tolvaren {

namespace {

// paint shifts the pixmap back by this margin, so the face itself still starts at the caller's
// topLeft.
constexpr double kFaceRoom = 6;  // around a cached face, for its shadow
// The swatch order from left to right: swatch i picks entry i. wild is left out because
// chooseWildColor refuses it.
constexpr std::array<UnoColor, 4> kSwatchColors{UnoColor::red, UnoColor::blue, UnoColor::green, UnoColor::yellow};

// Each distinct face painted once at the target's pixel ratio.
class UnoFaceCache {
public:
    // Looks the face up by colour, label and raised state, paints and stores it on a miss, then
    // draws the stored pixmap.
    void paint(QPainter& painter, QPointF topLeft, const UnoCard& card, bool raised) {
        // Without a paint device the ratio counts as 1.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // A new ratio, for example on a screen with another scale, drops every stored pixmap.
        // ratio_ starts at 0, so the first call always takes this branch.
        if (ratio != ratio_) {
            pixmaps_.clear();
            ratio_ = ratio;
        }
        // The card id is not part of the key, so cards with the same colour and label share one
        // pixmap. The 'r' or 'f' suffix keeps raised and flat faces apart.
        const QString key = QString::number(static_cast<int>(card.color)) + card.label() + (raised ? u'r' : u'f');
        auto it = pixmaps_.find(key);
        if (it == pixmaps_.end()) {
            // Sized in device pixels: at ratio 1.5 the logical 68 × 94 becomes 102 × 141, and
            // setDevicePixelRatio maps it back to 68 × 94 logical units.
            const QSizeF logical(UnoView::kCardWidth + 2 * kFaceRoom, UnoView::kCardHeight + 2 * kFaceRoom);
            QPixmap pixmap(QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                                 static_cast<int>(std::ceil(logical.height() * ratio))));
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter facePainter(&pixmap);
            facePainter.setRenderHint(QPainter::Antialiasing, true);
            UnoView::paintFace(facePainter, QPointF(kFaceRoom, kFaceRoom), card, raised);
            // The face painter must finish before the pixmap is copied into the hash.
            facePainter.end();
            it = pixmaps_.insert(key, pixmap);
        }
        painter.drawPixmap(topLeft - QPointF(kFaceRoom, kFaceRoom), *it);
    }

private:
    QHash<QString, QPixmap> pixmaps_;
    qreal ratio_ = 0;
};

}  // namespace

// The top card in a frame tinted with the colour to match.
class UnoTopCard : public QWidget {
public:
    static constexpr double kPad = 12;

    // Taps pass through to what lies below. The size is 56 + 24 + 4 = 84 by 82 + 24 + 4 = 110: the
    // card, its padding and room for the 4-wide frame pen.
    explicit UnoTopCard(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("topCard"));
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setFixedSize(static_cast<int>(UnoView::kCardWidth + 2 * kPad + 4),
                     static_cast<int>(UnoView::kCardHeight + 2 * kPad + 4));
    }

    // The tint follows active, not the card, so after a wild card the frame shows the chosen
    // colour while the face stays dark.
    void setCard(const UnoCard& card, UnoColor active) {
        card_ = card;
        active_ = active;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // An active colour of wild gets colorOf's dark slate fallback as its tint.
        const QColor tint = UnoView::colorOf(active_);
        QColor fill = tint;
        fill.setAlpha(70);
        painter.setPen(QPen(tint, 4));
        painter.setBrush(fill);
        // Inset by 2, half the pen width, so the 4-wide outline is not clipped at the widget's
        // edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 16, 16);
        // The face sits inside the pad plus the 2-pixel inset and is always drawn raised.
        faces_.paint(painter, QPointF(kPad + 2, kPad + 2), card_, true);
    }

private:
    UnoCard card_;
    UnoColor active_ = UnoColor::red;
    UnoFaceCache faces_;
};

// The four round colour swatches of a wild card's colour choice.
class UnoColorSwatches : public QWidget {
public:
    static constexpr double kDiameter = 44;
    static constexpr double kGap = 14;

    UnoColorSwatches(std::function<void(UnoColor)> onChoose, QWidget* parent)
        : QWidget(parent), onChoose_(std::move(onChoose)) {
        setObjectName(QStringLiteral("colorSwatches"));
        // Four circles of 44 and three gaps of 14 make 218, plus a 4 margin on each side: 226 by
        // 52.
        setFixedSize(static_cast<int>(4 * kDiameter + 3 * kGap + 8), static_cast<int>(kDiameter + 8));
    }

    // Swatch i starts at x = 4 + 58·i, so swatch 3 spans 178 to 222 and leaves the 4 right margin.
    // Painting and hit testing share this rect, so they stay matched.
    QRectF swatchRect(int index) const {
        return {4 + index * (kDiameter + kGap), 4, kDiameter, kDiameter};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < 4; ++i) {
            painter.setPen(QPen(Qt::white, 3));
            painter.setBrush(UnoView::colorOf(kSwatchColors[static_cast<std::size_t>(i)]));
            painter.drawEllipse(swatchRect(i));
        }
    }
    // Accepting the press keeps it from reaching the parent widgets; the choice is made on
    // release.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        // A release in a gap or in the margin matches no circle and chooses nothing.
        for (int i = 0; i < 4; ++i) {
            if (swatchRect(i).contains(event->position())) {
                onChoose_(kSwatchColors[static_cast<std::size_t>(i)]);
                return;
            }
        }
    }

private:
    std::function<void(UnoColor)> onChoose_;
};

// Maps each colour to a fixed ARGB value. wild breaks out of the switch to the dark slate default,
// which also colours the wild cards' faces.
QColor UnoView::colorOf(UnoColor color) {
    switch (color) {
        case UnoColor::red: return ColorShading::argb(0xFFDC2626);
        case UnoColor::blue: return ColorShading::argb(0xFF2563EB);
        case UnoColor::green: return ColorShading::argb(0xFF16A34A);
        case UnoColor::yellow: return ColorShading::argb(0xFFD97706);
        case UnoColor::wild: break;
    }
    return ColorShading::argb(0xFF1E293B);
}

// The face rect is shortened by the block depth: 82 − 4 = 78 when raised and 80.5 when flat. The
// white inner outline is inset by 6 within it.
void UnoView::paintFace(QPainter& painter, QPointF topLeft, const UnoCard& card, bool raised) {
    CartoonBlock3D::Look look;
    look.color = colorOf(card.color);
    look.radius = 10;
    look.depth = raised ? 4 : 1.5;
    look.borderWidth = 2;
    const QRectF face(topLeft, QSizeF(kCardWidth, kCardHeight - look.depth));
    CartoonBlock3D::paintTile(painter, face, look);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(face.adjusted(6, 6, -6, -6), 7, 7);
    // Labels longer than one character, such as +2, get 22-point type and the others 26. The emoji
    // fallback covers the symbol glyphs.
    painter.setFont(withEmojiFallback(AppFonts::font(card.label().size() > 1 ? 22 : 26, 900)));
    painter.setPen(Qt::white);
    // "+2" and "+4" read as written in every language.
    BidiText::drawLeftToRight(painter, face, Qt::AlignCenter, card.label());
}

// Without a controller the engine gets seed 0.
UnoView::UnoView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      engine_(static_cast<std::uint64_t>(controller ? controller->effectiveSeed() : 0)) {
    // content has no parent until CardTable3D::fill places it on the table.
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* badges = new QHBoxLayout();
    badges->setSpacing(10);
    aiBadge_ = CardTable3D::badge(content, QStringLiteral("aiBadge"), false);
    humanBadge_ = CardTable3D::badge(content, QStringLiteral("humanBadge"), true);
    badges->addStretch(1);
    badges->addWidget(aiBadge_);
    badges->addWidget(humanBadge_);
    badges->addStretch(1);
    column->addLayout(badges);

    column->addStretch(1);
    auto* centre = new QHBoxLayout();
    centre->setSpacing(24);
    drawButton_ = new CartoonPillButton(QString(), content);
    drawButton_->setObjectName(QStringLiteral("drawButton"));
    drawButton_->setBackground(ColorShading::argb(0xFFFACC15));
    drawButton_->setIconName(QStringLiteral("style_rounded"));
    drawButton_->setFocusPolicy(Qt::NoFocus);
    topCard_ = new UnoTopCard(content);
    centre->addStretch(1);
    centre->addWidget(drawButton_, 0, Qt::AlignVCenter);
    centre->addWidget(topCard_, 0, Qt::AlignVCenter);
    centre->addStretch(1);
    column->addLayout(centre);
    // Swatch taps go through chooseColor, which checks the session and the engine state before
    // acting.
    swatches_ = new UnoColorSwatches([this](UnoColor color) { chooseColor(color); }, content);
    column->addWidget(swatches_, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // A shared pointer keeps the cache alive for as long as the hand's painter lambda that holds a
    // copy of it.
    auto faces = std::make_shared<UnoFaceCache>();
    hand_ = new WrappedCardHand(
        WrappedCardHand::Look{},
        [this, faces](QPainter& painter, QPointF topLeft, int index, bool enabled) {
            const auto& cards = engine_.humanHand();
            if (index < static_cast<int>(cards.size())) {
                faces->paint(painter, topLeft, cards[static_cast<std::size_t>(index)], enabled);
            }
        },
        [this](int index) { playCard(index); }, content);
    hand_->setObjectName(QStringLiteral("hand"));
    column->addWidget(hand_);

    // Puts content on the teal felt table, which fills this view.
    CardTable3D::fill(this, content, 0xFF0D9488, 0xFF134E4A);

    connect(drawButton_, &CartoonPillButton::tapped, this, [this] { draw(); });
    // Restart gets a check for whether any points were scored and a reset that deals again from
    // the engine's continuing generator, then redraws.
    link_->resetInPlaceOnRestart(
        [this] { return engine_.score() > 0; },
        [this] {
            engine_.reset();
            rebuild();
        });
    // A language change only needs fresh texts, so it just rebuilds.
    link_->retranslate([this] { rebuild(); });
    rebuild();
}

// Ignored outside active play or for an out-of-range index. The engine gets the card's id and
// rules on whether it can be played; the view syncs only when the play is accepted, so a refused
// tap changes nothing.
void UnoView::playCard(int index) {
    if (!link_->isPlaying()) {
        return;
    }
    const auto& cards = engine_.humanHand();
    if (index < 0 || index >= static_cast<int>(cards.size())) {
        return;
    }
    if (engine_.playHumanCard(cards[static_cast<std::size_t>(index)].id)) {
        sync();
    }
}

// Checks the same conditions under which the engine ignores a draw, so nothing is reported for a
// draw that cannot happen.
void UnoView::draw() {
    if (!link_->isPlaying() || engine_.awaitingColor() ||
        engine_.decided()) {
        return;
    }
    engine_.drawHuman();
    sync();
}

void UnoView::chooseColor(UnoColor color) {
    // Acts only while the engine waits for a colour; a swatch tap at any other time does nothing.
    if (!link_->isPlaying() || !engine_.awaitingColor()) {
        return;
    }
    engine_.chooseWildColor(color);
    sync();
}

// The link's return value decides whether the widgets are refreshed after the report.
void UnoView::sync() {
    if (link_->report(engine_.score(), SessionLink::wonOrLost(engine_.humanWon(), engine_.aiWon()))) {
        rebuild();
    }
}

void UnoView::rebuild() {
    const AppLocalizations& texts = currentTexts();
    // The badges show hand sizes, not scores.
    aiBadge_->setText(QStringLiteral("🤖 ") + texts.hudAi() + QStringLiteral(": ") +
                      QString::number(engine_.aiHand().size()));
    humanBadge_->setText(QStringLiteral("🃏 ") + texts.hudYou() + QStringLiteral(": ") +
                         QString::number(engine_.humanHand().size()));
    drawButton_->setLabel(texts.gameDraw());
    const bool awaiting = engine_.awaitingColor();
    drawButton_->setEnabled(!awaiting);
    // Changes the effect only when the awaiting state and the presence of an effect disagree.
    // Passing nullptr removes the fade, and Qt deletes the effect it replaces.
    if (awaiting != (drawButton_->graphicsEffect() != nullptr)) {
        QGraphicsOpacityEffect* fade = nullptr;
        if (awaiting) {
            fade = new QGraphicsOpacityEffect(drawButton_);
            fade->setOpacity(0.5);
        }
        drawButton_->setGraphicsEffect(fade);
    }
    topCard_->setCard(engine_.topCard(), engine_.activeColor());
    swatches_->setVisible(awaiting);
    // One flag per card in hand order. The hand uses it both to allow taps and to paint raised
    // faces.
    std::vector<bool> enabled;
    enabled.reserve(engine_.humanHand().size());
    for (const UnoCard& card : engine_.humanHand()) {
        enabled.push_back(engine_.canPlay(card));
    }
    hand_->setEnabledCards(std::move(enabled));
}

}  // namespace tolvaren
