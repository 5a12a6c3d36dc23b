/*
 * Registers big two with the catalog and defines its table view and icon. `BigTwoView` keeps a
 * session link, the engine and the human's selection state. Button and hand signals call `pass`,
 * `showHint` and `attemptPlay`. Each of these changes the engine or the selection, then routes
 * through `rebuild`, which redraws seats, last play, feedback, buttons and hand from engine state.
 * Moves go to the session through `sync` via the hand state's `afterMove`. Table texts come from a
 * resource file loaded once.
 */
#include "games/big_two/big_two_module.h"

#include "core/session/game_session_controller.h"
#include "games/big_two/logic/big_two_engine.h"
#include "games/common/kit/cartoon_player_avatar.h"
#include "games/common/kit/cartoon_playing_card_3d.h"
#include "games/common/kit/overlapping_card_hand.h"
#include "games/common/kit/shedding_hand_state.h"
#include "games/common/kit/shedding_table.h"
#include "games/common/rules/card_text_pairs.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <optional>
#include <set>

// Resources of a static library are registered explicitly.
static void registerBigTwoResources() { Q_INIT_RESOURCE(big_two_texts); }

namespace tolvaren {
namespace {

constexpr quint32 kFelt = 0xFF0F766E;
constexpr quint32 kFeltEdge = 0xFF134E4A;

const CardTextPairs& bigTwoTexts() {
    // The static lambda registers the resources before the file is read, and runs only once, on
    // first use.
    static const CardTextPairs kPairs = [] {
        registerBigTwoResources();
        return CardTextPairs(QStringLiteral(":/games/big_two_texts.tsv"));
    }();
    return kPairs;
}

// Big two on a teal felt table: the three computer seats along the top, the
// last play (or the clear-table pill naming the two of spades as highest)
// and the feedback banner in the middle, Pass / Hint / Play and the human's
// hand in card-power order. The feedback stays until a play, a pass or
// another feedback replaces it.
class BigTwoView : public QWidget {
public:
    // Members are built in declaration order: the link, the engine, then the hand state, whose
    // callback rebuilds. Without a controller the engine seed is 0.
    BigTwoView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
        : QWidget(parent),
          link_(new SessionLink(controller, this)),
          engine_(controller ? controller->effectiveSeed() : 0),
          human_(controller, this, std::nullopt, [this] { rebuild(); }) {
        setObjectName(QStringLiteral("bigTwoView"));
        // The table has three seats for the computer players; engine seats 1..3 map to table seats
        // 0..2.
        table_ = new SheddingTable(3, SheddingTable::SeatRow::centred, kFelt, kFeltEdge, this, ticker);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSizeConstraint(QLayout::SetNoConstraint);
        outer->addWidget(table_);
        table_->passButton()->setObjectName(QStringLiteral("passButton"));
        table_->hintButton()->setObjectName(QStringLiteral("hintButton"));
        table_->playButton()->setObjectName(QStringLiteral("playButton"));

        // Each selection change updates the human state before repainting, so the legal-play test
        // sees the new selection.
        table_->hand()->setOnSelectionChanged([this](const std::set<int>& ids) {
            human_.select(ids);
            rebuild();
        });
        connect(table_->passButton(), &CartoonPillButton::tapped, this, [this] { pass(); });
        connect(table_->hintButton(), &CartoonPillButton::tapped, this, [this] { showHint(); });
        connect(table_->playButton(), &CartoonPillButton::tapped, this, [this] { attemptPlay(); });
        // A restart resets in place only once the human's hand has dropped below a full hand. It
        // clears the selection before resetting the engine.
        link_->resetInPlaceOnRestart(
            [this] { return static_cast<int>(engine_.hands()[0].size()) < BigTwoEngine::kHandSize; },
            [this] {
                human_.clear();
                engine_.reset();
                rebuild();
            });
        link_->retranslate([this] { refreshTexts(); });
        refreshTexts();
    }

private:
    // Ends with `rebuild`, so every visible text follows the new language.
    void refreshTexts() {
        const AppLocalizations& texts = currentTexts();
        table_->passButton()->setLabel(texts.hudPassTurn());
        table_->hintButton()->setLabel(QStringLiteral("💡 ") + texts.gameHint());
        table_->playButton()->setLabel(QStringLiteral("▶ ") + texts.hudPlayCards());
        rebuild();
    }

    void rebuild() {
        const AppLocalizations& texts = currentTexts();
        const bool zh = ddzUseChineseLabels();
        const qint64 seed = link_->effectiveSeed();
        // Face seeds step by 3 from the session seed; seed 10 gives 13, 16 and 19.
        for (int seat = 1; seat < BigTwoEngine::kSeats; ++seat) {
            CartoonPlayerAvatar::Seat look;
            look.name = texts.hudAi() + QLatin1Char(' ') + QString::number(seat);
            look.roleLabel = QStringLiteral("AI");
            look.cardCount = static_cast<int>(engine_.hands()[static_cast<std::size_t>(seat)].size());
            // No seat is active once the game is over.
            look.isActive = !engine_.isOver() && engine_.currentSeat() == seat;
            look.faceSeed = static_cast<int>(seed + 3 * seat);
            table_->seat(seat - 1)->setSeat(look);
        }
        table_->showPlay(engine_.lastPlay(), bigTwoTexts().text("tableEmpty"), zh);
        table_->showFeedback(human_.feedback(), human_.feedbackIsError());
        // The pass button is hidden whenever the engine does not allow the human to pass.
        table_->passButton()->setVisible(engine_.humanMayPass());
        table_->setPlayLooksLegal(playLooksLegal());
        table_->hand()->setHand(engine_.hands()[0], human_.selectedIds(), human_.hintIds(), zh);
    }

    // False after the game, off the human's turn, or when the selection cannot beat the last play.
    bool playLooksLegal() const {
        return !engine_.isOver() && engine_.currentSeat() == 0 &&
               engine_.canBeat(human_.selectedFrom(engine_.hands()[0]));
    }

    void attemptPlay() {
        // The play reaches the engine only if it looks legal. If the engine still refuses it, the
        // code falls through to the hint path.
        if (playLooksLegal() && engine_.playHuman(human_.selectedIds())) {
            human_.clear();
            human_.afterMove([this] { return sync(); });
            return;
        }
        // A refused play marks a hint and shows an error that names the hinted cards, or says no
        // play can beat the table.
        const auto hint = engine_.findHintForHuman();
        human_.markHint(hint);
        human_.showFeedback(hint ? bigTwoTexts().text("invalidTry") + SheddingTable::cardsText(*hint)
                                 : bigTwoTexts().text("noBeatingPlay"),
                            true);
    }

    void showHint() {
        const auto hint = engine_.findHintForHuman();
        // Without a hint, nothing changes.
        if (!hint) {
            return;
        }
        human_.takeHint(*hint);
        human_.showFeedback(bigTwoTexts().text("hintTry") + SheddingTable::cardsText(*hint), false);
    }

    void pass() {
        human_.clear();
        // The selection is cleared before passing, so no stale cards stay raised.
        engine_.passHuman();
        human_.afterMove([this] { return sync(); });
    }

    bool sync() {
        // Seat 0 is the human, so the session counts a finished game as won only when seat 0 wins.
        return link_->report(engine_.score(), SessionLink::outcome(engine_.isOver(), engine_.winnerSeat() == 0));
    }

    SessionLink* link_;
    BigTwoEngine engine_;
    SheddingHandState human_;
    SheddingTable* table_ = nullptr;
};

// The catalog tile: "2♠" in white on a horizontal red gradient.
class BigTwoIcon : public QWidget {
public:
    static constexpr int kSize = 44;

    // The tile has a fixed 44-px size with a translucent background, so only the rounded square
    // shows.
    explicit BigTwoIcon(QWidget* parent) : QWidget(parent) {
        setFixedSize(kSize, kSize);
        setAttribute(Qt::WA_TranslucentBackground, true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QRectF square(0, 0, kSize, kSize);
        QLinearGradient fill(square.topLeft(), square.topRight());
        fill.setColorAt(0.0, ColorShading::argb(0xFFEF4444));
        fill.setColorAt(1.0, ColorShading::argb(0xFFB91C1C));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // The corner radius is 0.24 of the side and the font size 0.44 of it.
        painter.drawRoundedRect(square, 10.56, 10.56);
        painter.setPen(Qt::white);
        painter.setFont(AppFonts::font(19.36, 900));
        painter.drawText(square, Qt::AlignCenter, QStringLiteral("2♠"));
    }
};

}  // namespace

const GameMetadata& BigTwoModule::metadata() const {
    // The function-local static is built once, and the returned reference stays valid.
    static const GameMetadata kMetadata{
        QStringLiteral("big_two"),
        QStringLiteral("gameBigTwoTitle"),
        QStringLiteral("gameBigTwoDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("big two"), QStringLiteral("锄大地"), QStringLiteral("大老二"), QStringLiteral("cards")},
    };
    return kMetadata;
}

QStringList BigTwoModule::ruleKeys() const {
    return {QStringLiteral("gameBigTwoRule1"), QStringLiteral("gameBigTwoRule2"), QStringLiteral("gameBigTwoRule3")};
}

QWidget* BigTwoModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // The catalog builds the view without a frame ticker.
    return buildBigTwoView(controller, parent, nullptr);
}

// A free factory that lets callers pass their own ticker.
QWidget* buildBigTwoView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker) {
    return new BigTwoView(controller, parent, ticker);
}

QWidget* BigTwoModule::buildIcon(int, QWidget* parent) const {
    return new BigTwoIcon(parent);
}

}  // namespace tolvaren
