/*
 * Shows a hold'em hand on a 3D card table and turns button taps into engine actions. The
 * constructor builds a column of chip badges, the computer's label and cards, the board, the
 * player's label and cards, the fold/check/raise row and a next-hand button, then wraps that
 * column in the table. Each tap calls one engine method and then sync, which reports the stack and
 * result to the session link and rebuilds the widgets when report returns true. rebuild reads
 * everything from the engine and ends in placeBadges, which also runs on resize and fits the
 * badges onto one or two rows.
 */
#include "games/texas_holdem/ui/texas_holdem_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/poker_card_row.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr int kBadgeGap = 8;

// Shared setup for every badge and label: plain text, centred, in a heavy font with emoji
// fallback; callers pass the style sheet.
QLabel* badge(QWidget* parent, const QString& style) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(withEmojiFallback(AppFonts::font(13, 900)));
    label->setStyleSheet(style);
    return label;
}

const QString kPlainBadge = QStringLiteral(
    "color: white; background: rgba(15, 23, 42, 150); border: 2px solid rgba(255, 255, 255, 70);"
    " border-radius: 14px; padding: 4px 12px;");
const QString kHighlightBadge = QStringLiteral(
    "color: #0F172A; background: #FACC15; border: 2px solid #0F172A; border-radius: 14px; padding: 4px 12px;");

CartoonPillButton* pillButton(QWidget* parent, FrameTicker* ticker, quint32 background, quint32 foreground,
                              const QString& icon, bool compact) {
    auto* button = new CartoonPillButton(QString(), parent, ticker);
    button->setBackground(ColorShading::argb(background));
    button->setForeground(ColorShading::argb(foreground));
    button->setIconName(icon);
    button->setCompact(compact);
    // No focus, so a tap leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// One look for all three card rows, so the hole cards and the board match in size.
PokerCardRow::Look cardLook() {
    PokerCardRow::Look look;
    look.cardWidth = TexasHoldemView::kCardWidth;
    look.cardHeight = TexasHoldemView::kCardHeight;
    look.gap = 8;
    look.compact = true;
    look.backIcon = QStringLiteral("diamond_rounded");
    return look;
}

}  // namespace

TexasHoldemView::TexasHoldemView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      engine_(controller ? controller->effectiveSeed() : 0,
              TexasHoldemEngine::targetForLevel(controller ? controller->level() : 1)) {
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // The stretches spread the parts over the felt; packed, on a short
    // table (a phone's, under the quick guide), they stand close, the card
    // rows' shadow room between them.
    column->setSpacing(2);

    // The three badges are placed into this grid only by placeBadges.
    badges_ = new QGridLayout();
    badges_->setHorizontalSpacing(kBadgeGap);
    badges_->setVerticalSpacing(6);
    aiBadge_ = badge(content, kPlainBadge);
    potBadge_ = badge(content, kHighlightBadge);
    chipsBadge_ = badge(content, kPlainBadge);
    column->addLayout(badges_);
    column->addStretch(1);

    aiLabel_ = badge(content, QStringLiteral("color: white; background: rgba(0, 0, 0, 90); border-radius: 12px;"
                                             " padding: 4px 14px;"));
    aiLabel_->setFont(withEmojiFallback(AppFonts::font(12.5, 900)));
    column->addWidget(aiLabel_, 0, Qt::AlignHCenter);
    aiCards_ = new PokerCardRow(cardLook(), content);
    column->addWidget(aiCards_, 0, Qt::AlignHCenter);
    column->addStretch(1);

    boardCards_ = new PokerCardRow(cardLook(), content);
    column->addWidget(boardCards_, 0, Qt::AlignHCenter);
    column->addStretch(1);

    playerLabel_ = badge(content, QStringLiteral("color: #0F172A; background: #FEF9C3; border: 2px solid #0F172A;"
                                                 " border-radius: 12px; padding: 3px 14px;"));
    playerLabel_->setFont(withEmojiFallback(AppFonts::font(12.5, 900)));
    column->addWidget(playerLabel_, 0, Qt::AlignHCenter);
    playerCards_ = new PokerCardRow(cardLook(), content);
    column->addWidget(playerCards_, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // The three actions side by side, wrapping onto a second run where the
    // table is too narrow for their labels.
    actionRow_ = new QWidget(content);
    auto* actions = new CenteredFlowLayout(actionRow_, 10, 8);
    fold_ = pillButton(actionRow_, ticker, 0xFFEF4444, 0xFFFFFFFF, QStringLiteral("close_rounded"), true);
    check_ = pillButton(actionRow_, ticker, 0xFFFFFFFF, kNavy, QStringLiteral("check_rounded"), true);
    raise_ = pillButton(actionRow_, ticker, 0xFFFACC15, kNavy, QStringLiteral("trending_up_rounded"), true);
    actions->addWidget(fold_);
    actions->addWidget(check_);
    actions->addWidget(raise_);
    column->addWidget(actionRow_);
    next_ = pillButton(content, ticker, 0xFFF97316, 0xFFFFFFFF, QStringLiteral("arrow_forward_rounded"), false);
    column->addWidget(next_, 0, Qt::AlignHCenter);

    // The content column sits inside the table's felt; the view's own layout holds only the table.
    table_ = new CardTable3D(content, ColorShading::argb(0xFF059669), ColorShading::argb(0xFF022C22), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // SetNoConstraint lets the view be sized below the layout's minimum.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(table_);

    connect(fold_, &CartoonPillButton::tapped, this, [this] { fold(); });
    connect(check_, &CartoonPillButton::tapped, this, [this] { checkOrCall(); });
    connect(raise_, &CartoonPillButton::tapped, this, [this] { raiseBet(); });
    connect(next_, &CartoonPillButton::tapped, this, [this] { nextHand(); });

    // On restart, the first callback reports whether the player's stack has moved from 1000, and
    // the second puts both stacks back and redraws.
    link_->resetInPlaceOnRestart(
        [this] { return engine_.playerChips() != TexasHoldemEngine::kStartingChips; },
        [this] {
            engine_.reset();
            rebuild();
        });
    link_->retranslate([this] { refreshTexts(); });
    // refreshTexts ends in rebuild, so the first hand is shown before any tap.
    refreshTexts();
}

TexasHoldemView::~TexasHoldemView() = default;

void TexasHoldemView::fold() {
    engine_.fold();
    // Every action ends in sync, so the session sees the new stack and any result.
    sync();
}

void TexasHoldemView::checkOrCall() {
    engine_.checkOrCall();
    sync();
}

void TexasHoldemView::raiseBet() {
    engine_.raiseBet();
    sync();
}

void TexasHoldemView::nextHand() {
    engine_.dealNextHand();
    sync();
}

void TexasHoldemView::sync() {
    // wonOrLost turns the engine's two flags into the session's result; the view redraws only when
    // report returns true.
    if (link_->report(engine_.playerChips(), SessionLink::wonOrLost(engine_.won(), engine_.lost()))) {
        rebuild();
    }
}

bool TexasHoldemView::aiRevealed() const {
    // A fold also reaches showdown but leaves the scores empty, so the computer's cards stay
    // hidden unless the hand was played to the end.
    return engine_.street() == HoldemStreet::showdown && engine_.aiScore().has_value();
}

void TexasHoldemView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    fold_->setLabel(texts.hudFold());
    check_->setLabel(texts.hudCheck());
    // "+50" stays one unit, read as written, after a right-to-left word.
    raise_->setLabel(texts.hudRaise() + QStringLiteral(" ") + BidiText::leftToRightUnit(QStringLiteral("+50")));
    next_->setLabel(texts.gameNext());
    rebuild();
}

void TexasHoldemView::rebuild() {
    const AppLocalizations& texts = currentTexts();
    aiBadge_->setText(texts.hudAi() + QStringLiteral(": ") + QString::number(engine_.aiChips()));
    potBadge_->setText(QStringLiteral("🏆 ") + texts.hudPot() + QStringLiteral(": ") + QString::number(engine_.pot()));
    chipsBadge_->setText(texts.hudChips() + QStringLiteral(": ") + QString::number(engine_.playerChips()) +
                         QStringLiteral("/") + QString::number(engine_.targetChips()));

    const bool revealed = aiRevealed();
    aiLabel_->setText(revealed ? texts.hudAi() + QStringLiteral(" · ") + engine_.aiScore()->name()
                               : QStringLiteral("🤖 ") + texts.hudAi());
    std::vector<std::optional<PokerCard>> ai;
    for (const PokerCard& card : engine_.aiHole()) {
        // Unrevealed cards are passed as empty entries, one per hole card.
        ai.emplace_back(revealed ? std::optional<PokerCard>(card) : std::nullopt);
    }
    aiCards_->setCards(std::move(ai));

    // There are always five slots; streets not yet dealt leave trailing empty entries, for example
    // two after the flop.
    std::vector<std::optional<PokerCard>> board(5);
    for (std::size_t i = 0; i < engine_.board().size() && i < board.size(); ++i) {
        board[i] = engine_.board()[i];
    }
    boardCards_->setCards(std::move(board));

    // The player's hand name appears only after a real showdown.
    playerLabel_->setText(engine_.playerScore() ? texts.hudYou() + QStringLiteral(" · ") + engine_.playerScore()->name()
                                                : texts.hudYou());
    playerCards_->setCards({engine_.playerHole().begin(), engine_.playerHole().end()});

    // Between hands of an undecided match the next button replaces the actions; at all other times
    // the action row shows.
    const bool showNext = engine_.street() == HoldemStreet::showdown && !engine_.decided();
    actionRow_->setVisible(!showNext);
    next_->setVisible(showNext);
    // Badge texts may have changed width, so the grid is fitted again.
    placeBadges();
}

void TexasHoldemView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBadges();
}

void TexasHoldemView::placeBadges() {
    const double inset = CardTable3D::kMargin + CardTable3D::kFrameBorder + CardTable3D::kFramePadding +
                         CardTable3D::kFeltBorder + CardTable3D::kFeltPadding;
    // The room is the width inside the table's margin, frame and felt, on both sides.
    const int room = width() - 2 * static_cast<int>(std::ceil(inset));
    const int wanted = aiBadge_->sizeHint().width() + potBadge_->sizeHint().width() +
                       chipsBadge_->sizeHint().width() + 2 * kBadgeGap;
    // Example: with 300 px of room and badges 90, 110 and 100 wide plus two 8 px gaps (316 in
    // all), the badges take two rows.
    const int rows = room >= wanted ? 1 : 2;
    // The grid is rebuilt only when the layout changes between one and two rows.
    if (rows == badgeRows_) {
        return;
    }
    badgeRows_ = rows;
    badges_->removeWidget(aiBadge_);
    badges_->removeWidget(potBadge_);
    badges_->removeWidget(chipsBadge_);
    // Stretches from the other arrangement are cleared first, since one row stretches columns 0
    // and 4 and two rows stretch columns 0 and 3.
    for (int c = 0; c < 5; ++c) {
        badges_->setColumnStretch(c, 0);
    }
    if (rows == 1) {
        // The stretching outer columns centre the three badges between them.
        badges_->addWidget(aiBadge_, 0, 1);
        badges_->addWidget(potBadge_, 0, 2);
        badges_->addWidget(chipsBadge_, 0, 3);
        badges_->setColumnStretch(0, 1);
        badges_->setColumnStretch(4, 1);
    } else {
        // The first two side by side, the stack centred under them.
        badges_->addWidget(aiBadge_, 0, 1, Qt::AlignRight);
        // Right and left alignment make the first two badges meet at the grid's middle.
        badges_->addWidget(potBadge_, 0, 2, Qt::AlignLeft);
        badges_->addWidget(chipsBadge_, 1, 1, 1, 2, Qt::AlignHCenter);
        badges_->setColumnStretch(0, 1);
        badges_->setColumnStretch(3, 1);
    }
}

}  // namespace tolvaren
