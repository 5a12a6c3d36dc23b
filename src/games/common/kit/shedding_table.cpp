/*
 * Builds a shedding game's table as a CardTable3D holding one column: seat lines, a clear-table
 * pill, the played-cards stack, a feedback banner, three pill buttons and the fanned hand. The
 * constructor creates every child once and exposes each through an accessor. showPlay,
 * showFeedback and setPlayLooksLegal only change visibility, text and colour. placeSeats runs
 * after construction, on each resize and after showPlay. It caps the banner and pill widths to the
 * felt's inner width and rebuilds the seat lines from the same avatar widgets whenever the number
 * of seats that fit on one line changes.
 */
#include "games/common/kit/shedding_table.h"

#include "games/common/kit/card_rule_hint_banner.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/played_cards_3d_stack.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kYellow = 0xFFFACC15;
constexpr int kSeatGap = 10;
constexpr int kMaxBannerWidth = 460;

// The buttons start with no text, and NoFocus keeps taps from moving keyboard focus onto them.
CartoonPillButton* pillButton(QWidget* parent, FrameTicker* ticker, quint32 background, quint32 foreground) {
    auto* button = new CartoonPillButton(QString(), parent, ticker);
    button->setBackground(ColorShading::argb(background));
    button->setForeground(ColorShading::argb(foreground));
    button->setCompact(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The total horizontal inset from the widget edge to the felt's content, rounded up; placeSeats
// subtracts it twice to get the usable width.
int feltInset() {
    return static_cast<int>(std::ceil(CardTable3D::kMargin + CardTable3D::kFrameBorder + CardTable3D::kFramePadding +
                                      CardTable3D::kFeltBorder + CardTable3D::kFeltPadding));
}

}  // namespace

SheddingTable::SheddingTable(int seats, SeatRow row, quint32 feltColor, quint32 feltEdgeColor, QWidget* parent,
                             FrameTicker* ticker)
    : QWidget(parent), row_(row) {
    // Created without a parent and passed to the CardTable3D constructor below.
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    seatLines_ = new QVBoxLayout();
    seatLines_->setSpacing(4);
    for (int i = 0; i < seats; ++i) {
        // The avatars go into seatLines_ only in placeSeats.
        seats_.push_back(new CartoonPlayerAvatar(content, ticker));
    }
    column->addLayout(seatLines_);

    // Together with the stretch after the banner, this splits spare height evenly, keeping the
    // pill, stack and banner centred between the seats and the buttons.
    column->addStretch(1);
    tablePill_ = new QLabel(content);
    tablePill_->setTextFormat(Qt::PlainText);
    tablePill_->setAlignment(Qt::AlignCenter);
    // The interface font's own fallback, not withEmojiFallback: its CJK face
    // holds the card suits, so "2♠" comes out white, as text, while the
    // pictographs still come from the colour emoji font.
    tablePill_->setFont(AppFonts::font(13, 800));
    tablePill_->setStyleSheet(QStringLiteral(
        "color: white; background: rgba(0, 0, 0, 90); border-radius: 14px; padding: 6px 16px;"));
    column->addWidget(tablePill_, 0, Qt::AlignHCenter);
    stack_ = new PlayedCards3DStack(content);
    column->addWidget(stack_, 0, Qt::AlignHCenter);
    banner_ = new CardRuleHintBanner(content);
    banner_->setMaximumWidth(kMaxBannerWidth);
    // Stays hidden until showFeedback receives text.
    banner_->setVisible(false);
    column->addWidget(banner_, 0, Qt::AlignHCenter);
    column->addStretch(1);

    auto* buttonRow = new QWidget(content);
    auto* buttons = new QHBoxLayout(buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    passButton_ = pillButton(buttonRow, ticker, 0xFFFFFFFF, kNavy);
    hintButton_ = pillButton(buttonRow, ticker, kYellow, kNavy);
    playButton_ = pillButton(buttonRow, ticker, kPlayOrange, 0xFFFFFFFF);
    buttons->addStretch(1);
    buttons->addWidget(passButton_);
    buttons->addWidget(hintButton_);
    buttons->addWidget(playButton_);
    buttons->addStretch(1);
    column->addWidget(buttonRow);
    // Adds only the difference, so with the column spacing of 6 the gap above the hand comes to 10
    // px.
    column->addSpacing(10 - column->spacing());

    hand_ = new OverlappingCardHand(content, ticker);
    column->addWidget(hand_);

    table_ = new CardTable3D(content, ColorShading::argb(feltColor), ColorShading::argb(feltEdgeColor), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The seat row wraps on narrow screens instead of widening the view.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(table_);
    // seatsPerLine_ starts at −1 and placeSeats always yields at least 1, so this first call
    // always builds the lines.
    placeSeats();
}

CartoonPlayerAvatar* SheddingTable::seat(int index) const {
    // An index out of range returns null instead of reading past the vector.
    return index >= 0 && index < seatCount() ? seats_[static_cast<std::size_t>(index)] : nullptr;
}

void SheddingTable::showPlay(const std::vector<DdzCard>& play, const QString& clearTableText, bool chineseLabels) {
    tablePill_->setText(clearTableText);
    // Exactly one of the pill and the stack is visible.
    tablePill_->setVisible(play.empty());
    stack_->setVisible(!play.empty());
    // No label is passed, so the stack draws no badge.
    stack_->setPlay(play, chineseLabels);
    placeSeats();
}

void SheddingTable::showFeedback(const std::optional<QString>& feedback, bool isError) {
    // An empty optional hides the banner and leaves its previous message as it was.
    banner_->setVisible(feedback.has_value());
    if (feedback) {
        banner_->setMessage(*feedback, isError);
    }
}

void SheddingTable::setPlayLooksLegal(bool legal) {
    playLegal_ = legal;
    // Green when the play looks legal, orange otherwise.
    playButton_->setBackground(ColorShading::argb(legal ? kPlayGreen : kPlayOrange));
}

QString SheddingTable::cardsText(const std::vector<DdzCard>& cards) {
    QStringList parts;
    for (const DdzCard& card : cards) {
        parts.append(card.rankLabel() + ddzSuitSymbol(card));
    }
    return parts.join(QLatin1Char(' '));
}

void SheddingTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSeats();
}

void SheddingTable::placeSeats() {
    const int room = width() - 2 * feltInset();
    // The banner stays between 120 and kMaxBannerWidth px wide, and the pill is at least 120 px,
    // even when the felt is narrower.
    banner_->setMaximumWidth(std::clamp(room, 120, kMaxBannerWidth));
    tablePill_->setMaximumWidth(std::max(120, room));
    banner_->updateGeometry();
    // As many seats on a line as fit (at least one).
    int perLine = 0;
    int used = 0;
    for (const auto* avatar : seats_) {
        // Every seat after the first on a line also needs kSeatGap. With room 300 and 120 px
        // avatars, the totals are 120, then 250, then 380, so the count stops at 2 per line.
        const int wanted = avatar->sizeHint().width() + (perLine > 0 ? kSeatGap : 0);
        // The first seat is always taken, even when it alone is wider than the room.
        if (perLine > 0 && used + wanted > room) {
            break;
        }
        used += wanted;
        ++perLine;
    }
    perLine = std::max(1, perLine);
    // With an unchanged count the existing lines still fit, so most resizes rebuild nothing.
    if (perLine == seatsPerLine_) {
        return;
    }
    seatsPerLine_ = perLine;
    // Every old line and its layout items are removed before the new lines are built.
    while (QLayoutItem* item = seatLines_->takeAt(0)) {
        if (QLayout* line = item->layout()) {
            while (QLayoutItem* inner = line->takeAt(0)) {
                delete inner;  // the layout item only; the seat widget stays
            }
        }
        delete item;
    }
    const int n = seatCount();
    // Five seats at two per line give lines holding seats 0–1, 2–3 and 4.
    for (int first = 0; first < n; first += perLine) {
        auto* line = new QHBoxLayout();
        line->setSpacing(kSeatGap);
        const int last = std::min(n, first + perLine) - 1;
        if (row_ == SeatRow::atTheEnds) {
            // Two or more on a line: the first at the left end, the rest at the
            // right. A seat alone: the last seat on the right, others on the left.
            const bool alone = first == last;
            // Three seats at one per line: seats 0 and 1 each get a stretch after them and sit
            // left, while seat 2, the last, gets a stretch before it and sits right. A single seat
            // overall sits left.
            if (alone && last == n - 1 && n > 1) {
                line->addStretch(1);
            }
            for (int i = first; i <= last; ++i) {
                line->addWidget(seats_[static_cast<std::size_t>(i)]);
                if (i == first && (!alone || last != n - 1 || n == 1)) {
                    line->addStretch(1);
                }
            }
        } else {
            // Equal stretches on both sides centre the seats of each line.
            line->addStretch(1);
            for (int i = first; i <= last; ++i) {
                line->addWidget(seats_[static_cast<std::size_t>(i)]);
            }
            line->addStretch(1);
        }
        seatLines_->addLayout(line);
    }
}

}  // namespace tolvaren
