/*
 * Registers the war game and holds its view. WarCardView builds the table once and turns each tap
 * of the play button into one flip of its engine. It then passes score and outcome to the session
 * link and redraws from engine state when the link asks. Restart and language changes reuse the
 * same rebuild. The helpers make the badge labels, the single-card places and the VS badge.
 */
#include "games/war_card/war_card_module.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/card_table_3d.h"
#include "games/common/kit/glyph_tile_icon.h"
#include "games/common/kit/poker_card_row.h"
#include "games/common/session/session_link.h"
#include "games/war_card/war_card_engine.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;

// The orange raised "VS" between the two cards.
class VersusBadge : public QWidget {
public:
    // Lets taps fall through and keeps a fixed size of 52 by 44.
    explicit VersusBadge(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setFixedSize(52, 44);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        CartoonBlock3D::Look look;
        look.color = ColorShading::argb(0xFFF97316);
        look.radius = 12;
        look.depth = 4;
        look.borderWidth = 2;
        // The face leaves 1 on each side and the block depth below it: 50 by 44 − 2 − 4 = 38.
        const QRectF face(1, 1, width() - 2, height() - 2 - look.depth);
        CartoonBlock3D::paintTile(painter, face, look);
        painter.setPen(Qt::white);
        painter.setFont(AppFonts::font(17, 900));
        painter.drawText(face, Qt::AlignCenter, QStringLiteral("VS"));
    }
};

// Makes a centred plain-text label in heavy type with emoji fallback, so names and the robot emoji
// show as written. style is a Qt style sheet.
QLabel* label(QWidget* parent, const QString& style, double size) {
    auto* text = new QLabel(parent);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(withEmojiFallback(AppFonts::font(size, 900)));
    text->setStyleSheet(style);
    return text;
}

// A row sized for one 88 × 124 card with no gap, using the style_rounded back icon.
PokerCardRow* cardPlace(QWidget* parent, const QString& name) {
    PokerCardRow::Look look;
    look.cardWidth = 88;
    look.cardHeight = 124;
    look.gap = 0;
    look.compact = false;
    look.backIcon = QStringLiteral("style_rounded");
    auto* place = new PokerCardRow(look, parent);
    place->setObjectName(name);
    return place;
}

// War on a green felt table: both round counts, the two cards of the last
// comparison with a VS badge between them, and the play button.
class WarCardView : public QWidget {
public:
    // Without a controller the engine plays level 1 with seed 0, and level 1 gives 1 / 4 + 10 = 10
    // rounds to win.
    WarCardView(GameSessionController* controller, QWidget* parent)
        : QWidget(parent),
          link_(new SessionLink(controller, this)),
          engine_(controller ? controller->level() : 1, controller ? controller->effectiveSeed() : 0) {
        auto* content = new QWidget();
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(14);
        column->addStretch(1);

        auto* badges = new QHBoxLayout();
        badges->setSpacing(10);
        // The player's badge is yellow with a navy border and the computer's is translucent navy,
        // so the two counts read apart.
        playerBadge_ = label(content,
                             QStringLiteral("color: #0F172A; background: #FACC15; border: 2px solid #0F172A;"
                                            " border-radius: 14px; padding: 4px 14px;"),
                             14);
        playerBadge_->setObjectName(QStringLiteral("playerWinsBadge"));
        aiBadge_ = label(content,
                         QStringLiteral("color: white; background: rgba(15, 23, 42, 150);"
                                        " border: 2px solid rgba(255, 255, 255, 70); border-radius: 14px;"
                                        " padding: 4px 14px;"),
                         14);
        aiBadge_->setObjectName(QStringLiteral("aiWinsBadge"));
        badges->addStretch(1);
        badges->addWidget(playerBadge_);
        badges->addWidget(aiBadge_);
        badges->addStretch(1);
        column->addLayout(badges);

        const QString sideStyle = QStringLiteral("color: white; background: transparent;");
        auto* duel = new QHBoxLayout();
        duel->setSpacing(12);
        auto* playerSide = new QVBoxLayout();
        playerSide->setSpacing(4);
        // Small captions name each side above its card.
        youLabel_ = label(content, sideStyle, 12.5);
        playerSide->addWidget(youLabel_, 0, Qt::AlignHCenter);
        playerCard_ = cardPlace(content, QStringLiteral("playerCard"));
        playerSide->addWidget(playerCard_, 0, Qt::AlignHCenter);
        auto* aiSide = new QVBoxLayout();
        aiSide->setSpacing(4);
        aiLabel_ = label(content, sideStyle, 12.5);
        aiSide->addWidget(aiLabel_, 0, Qt::AlignHCenter);
        aiCard_ = cardPlace(content, QStringLiteral("aiCard"));
        aiSide->addWidget(aiCard_, 0, Qt::AlignHCenter);
        duel->addStretch(1);
        duel->addLayout(playerSide);
        // The VS badge sits between the two sides, centred vertically on them.
        duel->addWidget(new VersusBadge(content), 0, Qt::AlignVCenter);
        duel->addLayout(aiSide);
        duel->addStretch(1);
        column->addLayout(duel);

        play_ = new CartoonPillButton(QString(), content);
        play_->setObjectName(QStringLiteral("playButton"));
        play_->setBackground(ColorShading::argb(0xFFF97316));
        play_->setForeground(Qt::white);
        play_->setIconName(QStringLiteral("bolt_rounded"));
        play_->setFocusPolicy(Qt::NoFocus);
        column->addWidget(play_, 0, Qt::AlignHCenter);
        column->addStretch(1);

        // The green felt table wraps content and fills the whole view through outer.
        auto* table = new CardTable3D(content, ColorShading::argb(0xFF059669), ColorShading::argb(0xFF064E3B), this);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(table);

        connect(play_, &CartoonPillButton::tapped, this, [this] { play(); });
        // Restart checks whether either side has won a round yet, then resets the engine in place
        // and redraws.
        link_->resetInPlaceOnRestart(
            [this] { return engine_.playerWins() + engine_.aiWins() > 0; },
            [this] {
                engine_.reset();
                rebuild();
            });
        link_->retranslate([this] { rebuild(); });
        rebuild();
    }

private:
    // flip does nothing once the match is decided, but the state is still reported. rebuild
    // follows only when report returns true.
    void play() {
        engine_.flip();
        if (link_->report(engine_.score(), SessionLink::wonOrLost(engine_.won(), engine_.lost()))) {
            rebuild();
        }
    }

    void rebuild() {
        const AppLocalizations& texts = currentTexts();
        // A shared suffix: 3 wins of 12 reads 3/12 on both badges.
        const QString of = QStringLiteral("/") + QString::number(engine_.roundsToWin());
        playerBadge_->setText(texts.hudYou() + QStringLiteral(": ") + QString::number(engine_.playerWins()) + of);
        aiBadge_->setText(QStringLiteral("🤖 ") + texts.hudAi() + QStringLiteral(": ") +
                          QString::number(engine_.aiWins()) + of);
        youLabel_->setText(texts.hudYou());
        aiLabel_->setText(texts.hudAi());
        // Each place gets a one-element list holding the last flipped card. That card is empty
        // before the first flip and after reset.
        playerCard_->setCards({engine_.lastPlayerCard()});
        aiCard_->setCards({engine_.lastAiCard()});
        play_->setLabel(texts.hudPlayCards());
    }

    SessionLink* link_;
    WarCardEngine engine_;
    QLabel* playerBadge_ = nullptr;
    QLabel* aiBadge_ = nullptr;
    QLabel* youLabel_ = nullptr;
    QLabel* aiLabel_ = nullptr;
    PokerCardRow* playerCard_ = nullptr;
    PokerCardRow* aiCard_ = nullptr;
    CartoonPillButton* play_ = nullptr;
};

}  // namespace

const GameMetadata& WarCardModule::metadata() const {
    // Built once and shared. The search tags include one non-English term alongside the English
    // ones.
    static const GameMetadata kMetadata{
        QStringLiteral("war_card_battle"),
        QStringLiteral("gameWarCardTitle"),
        QStringLiteral("gameWarCardDesc"),
        GameCategory::card,
        GameEngineTier::plainCanvas,
        {GameMode::vsAi},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/true,
        /*resumable=*/false,
        /*isFeatured=*/false,
        {QStringLiteral("war"), QStringLiteral("cards"), QStringLiteral("battle"), QStringLiteral("扑克战争")},
    };
    return kMetadata;
}

QStringList WarCardModule::ruleKeys() const {
    return {QStringLiteral("gameWarCardRule1"), QStringLiteral("gameWarCardRule2"),
            QStringLiteral("gameWarCardRule3")};
}

QWidget* WarCardModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // Each call builds a new view with its own engine.
    return new WarCardView(controller, parent);
}

// A rounded square with a horizontal red-to-amber gradient and white cards.
QWidget* WarCardModule::buildIcon(int, QWidget* parent) const {
    // The same colours as the Uno tile; end (1, 0) makes the gradient run from left to right.
    GlyphTileIcon::Style style;
    style.from = ColorShading::argb(0xFFDC2626);
    style.to = ColorShading::argb(0xFFF59E0B);
    style.end = QPointF(1, 0);
    style.glyph = QStringLiteral("style_rounded");
    style.glyphScale = 0.56;
    return new GlyphTileIcon(44, style, parent);
}

}  // namespace tolvaren
