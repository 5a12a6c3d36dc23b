/*
 * Builds and drives the dou dizhu table around a DouDizhuEngine and a SheddingHandState. The
 * constructor lays the widgets out once and wires the button taps to callLandlord, attemptPlay,
 * showHint and pass. Each of these calls the engine and then lets rebuild() copy the whole engine
 * and selection state back into the widgets. The engine runs the computer turns inside its own
 * calls, so the view never schedules them. It only reports score and outcome through syncEnd.
 * placeTopBand reflows the two computer seats and the BottomCardsPanel into one, two or three rows
 * to fit the width.
 */
#include "games/dou_dizhu/ui/dou_dizhu_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/card_rule_hint_banner.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/played_cards_3d_stack.h"
#include "games/common/session/session_link.h"
#include "games/dou_dizhu/ui/dou_dizhu_texts.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kYellow = 0xFFFACC15;
constexpr quint32 kGreen = 0xFF22C55E;
constexpr quint32 kOrange = 0xFFF97316;
// BottomCardsPanel uses these two values in both sizeHint and paintEvent, so changing them moves
// the faces and the panel size together.
constexpr double kPanelPad = 6;
constexpr double kPanelGap = 4;

// The label starts empty because refreshTexts sets every label later, which lets the labels follow
// language changes. NoFocus keeps a tap from taking keyboard focus away from other widgets.
CartoonPillButton* pillButton(QWidget* parent, FrameTicker* ticker, quint32 background, quint32 foreground,
                              bool compact) {
    auto* button = new CartoonPillButton(QString(), parent, ticker);
    button->setBackground(ColorShading::argb(background));
    button->setForeground(ColorShading::argb(foreground));
    button->setCompact(compact);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

// ---- BottomCardsPanel -------------------------------------------------------

BottomCardsPanel::BottomCardsPanel(QWidget* parent) : QWidget(parent) {
    // Clicks pass through the panel to whatever lies beneath it. The Fixed policy makes the layout
    // use sizeHint exactly.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// updateGeometry is needed because the size hint depends on the number of cards; update repaints
// the faces.
void BottomCardsPanel::setCards(std::vector<DdzCard> cards, bool chineseLabels) {
    cards_ = std::move(cards);
    chineseLabels_ = chineseLabels;
    updateGeometry();
    update();
}

QSize BottomCardsPanel::sizeHint() const {
    // n is at least 1, so an empty panel still keeps room for one card. With 3 cards: width = 12 +
    // 3·34 + 2·4 = 122 and height = 12 + 48 + 4 = 64.
    const int n = std::max<int>(1, static_cast<int>(cards_.size()));
    const double width = 2 * kPanelPad + n * DouDizhuView::kBottomCardWidth + (n - 1) * kPanelGap;
    const double height = 2 * kPanelPad + DouDizhuView::kBottomCardHeight + 4;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void BottomCardsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::withAlpha(Qt::black, 0.28));
    painter.drawPath(CartoonBox::roundedRect(QRectF(rect()), 12));
    double left = kPanelPad;
    // The cards are laid out left to right, each one card width plus one gap after the last.
    // faces_ keeps the rendered faces between paints.
    for (const DdzCard& card : cards_) {
        const auto face = CartoonPlayingCard3D::faceOf(card, chineseLabels_, DouDizhuView::kBottomCardWidth,
                                                       DouDizhuView::kBottomCardHeight, true);
        faces_.paint(painter, QPointF(left, kPanelPad), face);
        left += DouDizhuView::kBottomCardWidth + kPanelGap;
    }
}

// ---- DouDizhuView -----------------------------------------------------------

DouDizhuView::DouDizhuView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      ticker_(ticker),
      engine_(controller ? controller->effectiveSeed() : 0),
      human_(controller, this, std::chrono::milliseconds(kFeedbackMs), [this] { rebuild(); }) {
    // content holds the whole column and is passed to the CardTable3D created below. That table is
    // the only child of the outer layout.
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    // Along the top: seat 2, the bottom cards, seat 1.
    topBand_ = new QGridLayout();
    topBand_->setHorizontalSpacing(10);
    topBand_->setVerticalSpacing(4);
    // All three avatars are created here. placeTopBand positions seats 1 and 2, and seat 0 is
    // added further down, above the hand.
    for (int seat = 0; seat < 3; ++seat) {
        seats_[seat] = new CartoonPlayerAvatar(content, ticker);
    }
    // The bottom panel is not added here; placeTopBand puts it in the grid.
    bottom_ = new BottomCardsPanel(content);
    column->addLayout(topBand_);

    // The middle: bidding, or the play on the table and the feedback.
    column->addStretch(1);
    // rebuild shows this box only during bidding.
    biddingBox_ = new QWidget(content);
    auto* bidding = new QVBoxLayout(biddingBox_);
    bidding->setContentsMargins(0, 0, 0, 0);
    bidding->setSpacing(12);
    biddingTitle_ = new QLabel(biddingBox_);
    biddingTitle_->setTextFormat(Qt::PlainText);
    biddingTitle_->setAlignment(Qt::AlignCenter);
    biddingTitle_->setFont(withEmojiFallback(AppFonts::font(19, 900)));
    biddingTitle_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    bidding->addWidget(biddingTitle_);
    callButton_ = pillButton(biddingBox_, ticker, kYellow, kNavy, false);
    noCallButton_ = pillButton(biddingBox_, ticker, 0xFFFFFFFF, kNavy, false);
    auto* bidButtons = new QHBoxLayout();
    bidButtons->setSpacing(12);
    bidButtons->addStretch(1);
    bidButtons->addWidget(callButton_);
    bidButtons->addWidget(noCallButton_);
    bidButtons->addStretch(1);
    bidding->addLayout(bidButtons);
    column->addWidget(biddingBox_, 0, Qt::AlignHCenter);

    // Outside bidding, rebuild shows exactly one of the pill or the stack: the pill when the table
    // holds no play, the stack when it does.
    tablePill_ = new QLabel(content);
    tablePill_->setTextFormat(Qt::PlainText);
    tablePill_->setAlignment(Qt::AlignCenter);
    tablePill_->setFont(withEmojiFallback(AppFonts::font(13, 800)));
    tablePill_->setStyleSheet(QStringLiteral(
        "color: white; background: rgba(0, 0, 0, 90); border-radius: 14px; padding: 6px 16px;"));
    column->addWidget(tablePill_, 0, Qt::AlignHCenter);
    stack_ = new PlayedCards3DStack(content);
    column->addWidget(stack_, 0, Qt::AlignHCenter);
    banner_ = new CardRuleHintBanner(content);
    // placeTopBand later narrows this limit to the room available.
    banner_->setMaximumWidth(460);
    column->addWidget(banner_, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // Pass, Hint, Play.
    buttonRow_ = new QWidget(content);
    auto* buttons = new QHBoxLayout(buttonRow_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    // rebuild recolours the Play button from playLooksLegal, and it shows Pass only when the
    // engine allows a pass.
    passButton_ = pillButton(buttonRow_, ticker, 0xFFFFFFFF, kNavy, true);
    hintButton_ = pillButton(buttonRow_, ticker, kYellow, kNavy, true);
    playButton_ = pillButton(buttonRow_, ticker, kOrange, 0xFFFFFFFF, true);
    buttons->addStretch(1);
    buttons->addWidget(passButton_);
    buttons->addWidget(hintButton_);
    buttons->addWidget(playButton_);
    buttons->addStretch(1);
    column->addWidget(buttonRow_);

    column->addWidget(seats_[0], 0, Qt::AlignHCenter);
    hand_ = new OverlappingCardHand(content, ticker);
    // Every selection change from the hand goes through setSelection, which stores it and redraws.
    hand_->setOnSelectionChanged([this](const std::set<int>& ids) { setSelection(ids); });
    column->addWidget(hand_);

    table_ = new CardTable3D(content, ColorShading::argb(0xFF059669), ColorShading::argb(0xFF064E3B), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The top band wraps on narrow screens instead of widening the view.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(table_);

    connect(callButton_, &CartoonPillButton::tapped, this, [this] { callLandlord(true); });
    connect(noCallButton_, &CartoonPillButton::tapped, this, [this] { callLandlord(false); });
    connect(passButton_, &CartoonPillButton::tapped, this, [this] { pass(); });
    connect(hintButton_, &CartoonPillButton::tapped, this, [this] { showHint(); });
    connect(playButton_, &CartoonPillButton::tapped, this, [this] { attemptPlay(); });

    // The first lambda reports whether the game has left the bidding phase. The second clears the
    // human's selection, hint and feedback, deals again from the continuing generator, and
    // redraws.
    link_->resetInPlaceOnRestart(
        [this] { return engine_.phase() != DdzPhase::bidding; },
        [this] {
            human_.clear();
            engine_.reset();
            rebuild();
        });
    // Runs refreshTexts again whenever the language changes.
    link_->retranslate([this] { refreshTexts(); });
    // This first placement fills topBand_. refreshTexts then calls rebuild, which places the band
    // again once the visibility of the bottom panel is known.
    placeTopBand();
    refreshTexts();
}

DouDizhuView::~DouDizhuView() = default;

// Returns null for any seat outside 0 to 2.
CartoonPlayerAvatar* DouDizhuView::avatar(int seat) const {
    return seat >= 0 && seat < 3 ? seats_[seat] : nullptr;
}

bool DouDizhuView::chinese() const {
    return ddzUseChineseLabels();
}

// Sets the labels that depend only on the language, then rebuilds, because seat names, role
// labels, badges and card labels also follow the language.
void DouDizhuView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    biddingTitle_->setText(QStringLiteral("👑 ") + texts.hudCallLandlord());
    callButton_->setLabel(texts.hudCallLandlord());
    noCallButton_->setLabel(texts.hudNoCall());
    passButton_->setLabel(texts.hudPassTurn());
    hintButton_->setLabel(QStringLiteral("💡 ") + texts.gameHint());
    playButton_->setLabel(QStringLiteral("▶ ") + texts.hudPlayCards());
    tablePill_->setText(DouDizhuTexts::text("tableEmpty"));
    rebuild();
}

// Reads everything from engine_ and human_ and writes it into the widgets. Calling it twice in a
// row gives the same result, so every state change simply ends here.
void DouDizhuView::rebuild() {
    const AppLocalizations& texts = currentTexts();
    const bool zh = chinese();
    const bool bidding = engine_.phase() == DdzPhase::bidding;
    const bool playing = engine_.phase() == DdzPhase::playing;
    const qint64 seed = link_->effectiveSeed();
    // Each seat's face seed is the session seed plus a fixed offset, so the faces stay the same
    // for a given seed. For seed 100 the seeds are 107, 104 and 101 for seats 0, 1 and 2.
    static constexpr int kFaceOffsets[3] = {7, 4, 1};
    for (int seat = 0; seat < 3; ++seat) {
        CartoonPlayerAvatar::Seat look;
        look.name = seat == 0 ? texts.hudYou() : texts.hudAi() + (seat == 2 ? QStringLiteral(" A") : QStringLiteral(" B"));
        // landlordSeat() is −1 until the landlord is chosen, so during bidding every seat shows
        // the farmer label.
        look.isLandlord = engine_.landlordSeat() == seat;
        look.roleLabel = look.isLandlord ? texts.hudLandlord() : texts.hudFarmer();
        look.cardCount = static_cast<int>(engine_.hands()[static_cast<std::size_t>(seat)].size());
        // The active highlight is shown only while playing.
        look.isActive = playing && engine_.currentSeat() == seat;
        look.faceSeed = static_cast<int>(seed + kFaceOffsets[seat]);
        look.isHuman = seat == 0;
        seats_[seat]->setSeat(look);
    }
    // The cards are set even while the panel is hidden, so its size hint is ready when the bidding
    // ends.
    bottom_->setVisible(!bidding);
    bottom_->setCards(engine_.bottomCards(), zh);

    biddingBox_->setVisible(bidding);
    const auto& last = engine_.lastCombo();
    tablePill_->setVisible(!bidding && !last);
    stack_->setVisible(!bidding && last.has_value());
    if (last) {
        // comboBanner returns an empty string for types without a badge.
        stack_->setPlay(last->cards(), zh, comboBanner(*last));
    } else {
        stack_->setPlay({}, zh);
    }
    // The banner is visible exactly while human_ holds feedback. human_ was given rebuild as its
    // callback, so it can redraw the view once the feedback times out.
    banner_->setVisible(human_.feedback().has_value());
    if (human_.feedback()) {
        banner_->setMessage(*human_.feedback(), human_.feedbackIsError());
    }

    buttonRow_->setVisible(playing);
    passButton_->setVisible(engine_.humanMayPass());
    playButton_->setBackground(ColorShading::argb(playLooksLegal() ? kGreen : kOrange));

    // The hand shows the human's engine hand with the current selection and the hinted ids.
    hand_->setHand(engine_.hands()[0], human_.selectedIds(), human_.hintIds(), zh);
    // This comes last because the visibility of the bottom panel may have just changed, and that
    // visibility changes the width the band wants.
    placeTopBand();
}

// A new width may need a different wrap mode.
void DouDizhuView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeTopBand();
}

void DouDizhuView::placeTopBand() {
    // room is the view width minus the table's margin, frame and felt chrome on both sides, each
    // side rounded up.
    const int room = width() - 2 * static_cast<int>(std::ceil(CardTable3D::kMargin + CardTable3D::kFrameBorder +
                                                              CardTable3D::kFramePadding + CardTable3D::kFeltBorder +
                                                              CardTable3D::kFeltPadding));
    // For example, with seats 150 wide and a visible 122-wide panel: wanted = 150 + 150 + 132 + 10
    // = 442.
    const int wanted = seats_[2]->sizeHint().width() + seats_[1]->sizeHint().width() +
                       (bottom_->isVisibleTo(this) ? bottom_->sizeHint().width() + 10 : 0) + 10;
    // The banner width is kept within 120 to 460: a room of 300 gives 300, and a room of 80 gives
    // 120.
    banner_->setMaximumWidth(std::clamp(room, 120, 460));
    banner_->updateGeometry();
    // 0: one line; 1: the seats on one line, the bottom cards under them;
    // 2: each on a line of its own.
    const int seatsWidth = seats_[2]->sizeHint().width() + seats_[1]->sizeHint().width() + 10;
    // Continuing the example, seatsWidth = 310. A room of 450 gives mode 0, a room of 400 gives
    // mode 1, and a room of 300 gives mode 2.
    const int wrap = room >= wanted ? 0 : (room >= seatsWidth ? 1 : 2);
    // topWrap_ starts at −1, and the count check also forces a first layout, so the grid is
    // rebuilt only on the first call or when the mode changes.
    if (wrap == topWrap_ && topBand_->count() > 0) {
        return;
    }
    topWrap_ = wrap;
    // Each widget is removed before it is added again, so it never sits in two cells. The stretch
    // of all five columns that mode 0 uses is reset.
    topBand_->removeWidget(seats_[2]);
    topBand_->removeWidget(seats_[1]);
    topBand_->removeWidget(bottom_);
    for (int c = 0; c < 5; ++c) {
        topBand_->setColumnStretch(c, 0);
    }
    switch (wrap) {
        // Stretching the empty columns 1 and 3 pushes the seats to the edges and keeps the bottom
        // cards centred in column 2.
        case 0:
            topBand_->addWidget(seats_[2], 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
            topBand_->addWidget(bottom_, 0, 2, Qt::AlignCenter);
            topBand_->addWidget(seats_[1], 0, 4, Qt::AlignRight | Qt::AlignVCenter);
            topBand_->setColumnStretch(1, 1);
            topBand_->setColumnStretch(3, 1);
            break;
        case 1:
            topBand_->addWidget(seats_[2], 0, 0, Qt::AlignLeft);
            topBand_->addWidget(seats_[1], 0, 2, Qt::AlignRight);
            // The bottom cards span all three columns on the second row.
            topBand_->addWidget(bottom_, 1, 0, 1, 3, Qt::AlignHCenter);
            topBand_->setColumnStretch(1, 1);
            break;
        default:
            topBand_->addWidget(seats_[2], 0, 0, Qt::AlignLeft);
            topBand_->addWidget(seats_[1], 1, 0, Qt::AlignRight);
            topBand_->addWidget(bottom_, 2, 0, Qt::AlignHCenter);
            topBand_->setColumnStretch(0, 1);
            break;
    }
}

// Repeats attemptPlay's legality check without changing any state. It is false outside play or
// when it is not the human's turn.
bool DouDizhuView::playLooksLegal() const {
    if (engine_.phase() != DdzPhase::playing || engine_.currentSeat() != 0) {
        return false;
    }
    const auto cards = human_.selectedFrom(engine_.hands()[0]);
    // An empty selection is never shown as legal, whatever the table holds.
    return !cards.empty() && DouDizhuEngine::evaluateCombo(cards).canBeat(engine_.tableFor(0));
}

void DouDizhuView::setSelection(const std::set<int>& ids) {
    human_.select(ids);
    rebuild();
}

void DouDizhuView::callLandlord(bool humanCalls) {
    engine_.callLandlord(humanCalls);
    // The view redraws only when the link's report returns true. The engine call has already run
    // any computer turns that came due.
    if (syncEnd()) {
        rebuild();
    }
}

void DouDizhuView::attemptPlay() {
    const auto cards = human_.selectedFrom(engine_.hands()[0]);
    const DdzCombo combo = DouDizhuEngine::evaluateCombo(cards);
    if (!cards.empty() && combo.canBeat(engine_.tableFor(0))) {
        // The engine can still refuse the play; in that case nothing changes and no feedback is
        // shown.
        if (!engine_.playHumanCards(human_.selectedIds())) {
            return;
        }
        human_.clear();
        // afterMove receives syncEnd, so the result reaches the session after the engine has run
        // the computers' replies.
        human_.afterMove([this] { return syncEnd(); });
        return;
    }
    // On a refused play the engine's suggestion is marked in the hand. Its text is added to the
    // error message when a suggestion exists.
    const auto hint = engine_.findHintForHuman();
    human_.markHint(hint);
    const auto hintText = hint ? std::optional<QString>(formatCards(*hint)) : std::nullopt;
    // The wording depends on whether the selection was empty, on the evaluated combination, and on
    // the hint.
    human_.showFeedback(ddzRefusalText(DouDizhuTexts::pairs(), cards.empty(), combo, hintText), true);
}

void DouDizhuView::showHint() {
    const auto hint = engine_.findHintForHuman();
    // With no suggestion, a message appears only when passing is allowed. Otherwise the button
    // does nothing visible.
    if (!hint) {
        if (engine_.humanMayPass()) {
            human_.showFeedback(DouDizhuTexts::text("hintNoPlay"), false);
        }
        return;
    }
    // takeHint puts the suggested cards into the selection, and the feedback lists them as plain
    // information, not as an error.
    human_.takeHint(*hint);
    human_.showFeedback(DouDizhuTexts::text("hintSuggested") + formatCards(*hint), false);
}

void DouDizhuView::pass() {
    // The selection is cleared before the pass. The engine's refusal result is not checked, so
    // afterMove runs in either case.
    human_.clear();
    engine_.passHuman();
    human_.afterMove([this] { return syncEnd(); });
}

bool DouDizhuView::syncEnd() {
    // The score is always sent. The outcome is built from whether the game is finished and whether
    // the human's side won.
    return link_->report(engine_.score(),
                         SessionLink::outcome(engine_.phase() == DdzPhase::finished, engine_.humanSideWon()));
}

QString DouDizhuView::comboBanner(const DdzCombo& combo) {
    switch (combo.type()) {
        case DdzHandType::rocket: return DouDizhuTexts::text("comboRocket");
        case DdzHandType::bomb: return DouDizhuTexts::text("comboBomb");
        case DdzHandType::straight: return DouDizhuTexts::text("comboStraight");
        case DdzHandType::doubleStraight: return DouDizhuTexts::text("comboDoubleStraight");
        case DdzHandType::tripleOne:
        // Both triple forms share one badge. Every other type not listed gets an empty string.
        case DdzHandType::tripleTwo: return DouDizhuTexts::text("comboTriple");
        default: return QString();
    }
}

QString DouDizhuView::formatCards(const std::vector<DdzCard>& cards) {
    const bool zh = ddzUseChineseLabels();
    QStringList parts;
    for (const DdzCard& card : cards) {
        // Rank 16 and rank 17 get joker names in the active language and no suit symbol. Every
        // other card is its rank label followed by its suit symbol.
        if (card.rank == 16) {
            parts.append(zh ? QStringLiteral("小王") : QStringLiteral("SJ"));
        } else if (card.rank == 17) {
            parts.append(zh ? QStringLiteral("大王") : QStringLiteral("BJ"));
        } else {
            parts.append(card.rankLabel() + ddzSuitSymbol(card));
        }
    }
    // The card texts are joined with single spaces, in the order given.
    return parts.join(QLatin1Char(' '));
}

}  // namespace tolvaren
