/*
 * Lays out the tractor table: status chips, the trick area and the player's wrapping hand, all
 * drawn straight from one engine. A tap on a hand card goes to playCard, which plays it and the
 * computer replies through the engine, reports to the session link, and refreshes the chips and
 * playable flags through rebuild. Restart and language changes also go through rebuild, with
 * restart first resetting the engine.
 */
#include "games/tractor/ui/tractor_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/wrapped_card_hand.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

namespace {

// Trumps are drawn with the selected look, so they stand out in every hand and trick.
CartoonPlayingCard3D::Face tileFace(const TractorEngine& engine, const DdzCard& card, bool chinese) {
    CartoonPlayingCard3D::Face face =
        CartoonPlayingCard3D::faceOf(card, chinese, TractorView::kCardWidth, TractorView::kCardHeight, true);
    face.selected = engine.isTrump(card);
    return face;
}

}  // namespace

// The cards of the trick in play, in seat order, or the play prompt on an
// empty table.
class TractorTrickArea : public QWidget {
public:
    static constexpr double kGap = 14;

    // Holds a reference to the view's engine and reads the trick from it on every paint, so the
    // view must outlive this widget's use of it.
    TractorTrickArea(const TractorEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
        setObjectName(QStringLiteral("trick"));
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setMinimumHeight(static_cast<int>(TractorView::kCardHeight + 24));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void setPrompt(const QString& prompt) {
        prompt_ = prompt;
        update();
    }
    // The cards on the table in seat order.
    std::vector<DdzCard> shownCards() const {
        std::vector<DdzCard> cards;
        for (const auto& card : engine_.trick()) {
            if (card) {
                cards.push_back(*card);
            }
        }
        return cards;
    }
    const QString& prompt() const { return prompt_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const std::vector<DdzCard> cards = shownCards();
        // With an empty table, the prompt is drawn as a pill centred in the area, 36 wider and 18
        // taller than its text.
        if (cards.empty()) {
            painter.setFont(withEmojiFallback(AppFonts::font(15, 800)));
            const QFontMetricsF metrics(painter.font());
            const QSizeF box(metrics.horizontalAdvance(prompt_) + 36, metrics.height() + 18);
            const QRectF rect(QPointF((width() - box.width()) / 2, (height() - box.height()) / 2), box);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(15, 23, 42, 140));
            painter.drawRoundedRect(rect, box.height() / 2, box.height() / 2);
            painter.setPen(Qt::white);
            painter.drawText(rect, Qt::AlignCenter, prompt_);
            return;
        }
        const bool chinese = ddzUseChineseLabels();
        const double n = static_cast<double>(cards.size());
        // The row is centred. For example, three cards give 3 * 48 + 2 * 14 = 172 pixels.
        const double rowWidth = n * TractorView::kCardWidth + (n - 1) * kGap;
        QPointF at((width() - rowWidth) / 2, (height() - TractorView::kCardHeight) / 2);
        for (const DdzCard& card : cards) {
            faces_.paint(painter, at, tileFace(engine_, card, chinese));
            at.rx() += TractorView::kCardWidth + kGap;
        }
    }

private:
    const TractorEngine& engine_;
    QString prompt_;
    CartoonPlayingCard3D::FaceCache faces_;
};

TractorView::TractorView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      engine_(controller ? controller->level() : 1, static_cast<std::uint64_t>(controller ? controller->effectiveSeed() : 0)) {
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* chips = new QWidget(content);
    auto* flow = new CenteredFlowLayout(chips, 8, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    trumpChip_ = CardTable3D::badge(chips, QStringLiteral("trumpChip"), true);
    teamChip_ = CardTable3D::badge(chips, QStringLiteral("teamChip"), false);
    opponentChip_ = CardTable3D::badge(chips, QStringLiteral("opponentChip"), false);
    roundChip_ = CardTable3D::badge(chips, QStringLiteral("roundChip"), false);
    for (QLabel* label : {trumpChip_, teamChip_, opponentChip_, roundChip_}) {
        flow->addWidget(label);
    }
    column->addWidget(chips);

    trick_ = new TractorTrickArea(engine_, content);
    column->addWidget(trick_, 1);

    // Shared with the paint callback so the face cache stays alive as long as the hand keeps that
    // callback.
    auto faces = std::make_shared<CartoonPlayingCard3D::FaceCache>();
    WrappedCardHand::Look look;
    look.cardWidth = kCardWidth;
    look.cardHeight = kCardHeight;
    look.gap = 6;
    look.runGap = 6;
    hand_ = new WrappedCardHand(
        look,
        [this, faces](QPainter& painter, QPointF topLeft, int index, bool) {
            const auto& cards = engine_.hand(0);
            // The paint callback skips indexes past the current hand size, because the hand
            // shrinks as cards are played.
            if (index < static_cast<int>(cards.size())) {
                faces->paint(painter, topLeft,
                             tileFace(engine_, cards[static_cast<std::size_t>(index)], ddzUseChineseLabels()));
            }
        },
        [this](int index) { playCard(index); }, content);
    hand_->setObjectName(QStringLiteral("hand"));
    column->addWidget(hand_);

    CardTable3D::fill(this, content, 0xFF15803D, 0xFF052E16);

    // The first callback becomes true once any trick has been resolved. The second redeals in
    // place and refreshes the widgets.
    link_->resetInPlaceOnRestart(
        [this] { return engine_.tricksPlayed() > 0; },
        [this] {
            engine_.reset();
            rebuild();
        });
    link_->retranslate([this] { rebuild(); });
    rebuild();
}

void TractorView::playCard(int index) {
    if (!link_->isPlaying()) {
        return;
    }
    const auto& cards = engine_.hand(0);
    // Out-of-range indexes and cards the engine refuses leave the table untouched. A successful
    // play also runs the computer seats' replies.
    if (index < 0 || index >= static_cast<int>(cards.size()) ||
        !engine_.playHumanCard(cards[static_cast<std::size_t>(index)].id)) {
        return;
    }
    // The widgets are rebuilt only when the report returns true.
    if (link_->report(engine_.score(), SessionLink::outcome(engine_.gameOver(), engine_.teamWon()))) {
        rebuild();
    }
}

void TractorView::rebuild() {
    const AppLocalizations& texts = currentTexts();
    const QString colon = QStringLiteral(": ");
    trumpChip_->setText(QStringLiteral("⭐ ") + texts.hudTrump() + colon + engine_.trumpSuitSymbol());
    teamChip_->setText(texts.hudYou() + colon + QString::number(engine_.teamPoints()));
    opponentChip_->setText(texts.hudAi() + colon + QString::number(engine_.opponentPoints()));
    // Capped at 13, so after the last trick the chip stays at 13/13 rather than 14/13.
    roundChip_->setText(texts.hudRound() + colon +
                        QString::number(std::min(engine_.tricksPlayed() + 1, TractorEngine::kTricks)) +
                        QStringLiteral("/13"));
    trick_->setPrompt(texts.hudPlayCards());
    std::vector<bool> enabled;
    // One flag per card in hand order, matching the indexes the paint callback uses.
    for (const DdzCard& card : engine_.hand(0)) {
        enabled.push_back(engine_.canHumanPlay(card));
    }
    hand_->setEnabledCards(std::move(enabled));
    trick_->update();
    hand_->update();
}

}  // namespace tolvaren
