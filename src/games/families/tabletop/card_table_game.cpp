/*
 * Builds the Qt view for the card table engine: a column of chips, card rows and pill buttons
 * chosen per mode, set on a felt table inside a vertically centred scroll page. Button presses and
 * card taps call the engine, then report the score and result to the session base. refreshTexts
 * rewrites chip and button texts from engine state, and rebuild replaces the card widgets from the
 * hands, the table and the open card. Card faces are painted into one static pixmap cache keyed by
 * card and pixel ratio, so each card widget paints with a single pixmap draw.
 */
#include "games/families/tabletop/card_table_game.h"

#include "games/common/kit/card_table_3d.h"
#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QHBoxLayout>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tolvaren {

namespace {

constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kGold = 0xFFFACC15;
constexpr unsigned kSky = 0xFF38BDF8;
constexpr unsigned kDealerFill = 0xFF1E293B;
constexpr unsigned kYouFill = 0xFF22C55E;
constexpr unsigned kRedInk = 0xFFDC2626;
constexpr double kCardDepth = 4;

// Indexed by suit number 0..3; face clamps the suit into that range before indexing.
const QString kSuits[] = {QStringLiteral("♠"), QStringLiteral("♥"), QStringLiteral("♦"), QStringLiteral("♣")};

CartoonBlock3D* chip(unsigned fill, unsigned text) {
    return family_chips::blockChip(ColorShading::argb(fill), ColorShading::argb(text), 12, QMarginsF(11, 4, 11, 4));
}

// A transparent widget whose children wrap in centred rows.
QWidget* flowRow(int spacing, int runSpacing) {
    auto* row = new QWidget;
    new CenteredFlowLayout(row, spacing, runSpacing);
    return row;
}

CartoonPillButton* pill(const QString& icon, unsigned background, const QColor& foreground) {
    auto* button = new CartoonPillButton;
    button->setIconName(icon);
    button->setBackground(ColorShading::argb(background));
    button->setForeground(foreground);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Items are taken from the front until the layout is empty. Widgets are hidden so they vanish now
// and are deleted later by the event loop, which lets a widget be removed even while its own event
// handler is running. Items without a widget are simply deleted.
void clearRow(QWidget* row) {
    QLayout* layout = row->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Walks a row's layout in order and keeps only widgets of type T, so a row holding a button and a
// card yields just the card. A null row, such as a row the other mode never created, gives an
// empty list.
template <class T>
std::vector<T*> widgetsOf(QWidget* row) {
    std::vector<T*> widgets;
    if (row == nullptr) {
        return widgets;
    }
    for (int i = 0; i < row->layout()->count(); ++i) {
        if (auto* widget = qobject_cast<T*>(row->layout()->itemAt(i)->widget())) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

}  // namespace

// ---- card --------------------------------------------------------------------

TableCardWidget::TableCardWidget(PlayingCardItem card, int slot, bool tappable, QWidget* parent)
    : QWidget(parent), card_(card), slot_(slot), tappable_(tappable) {
    // The fixed size gives every card the same 54 × 74 cell in the flow rows.
    setFixedSize(kWidth, kHeight);
    if (tappable_) {
        setCursor(Qt::PointingHandCursor);
    }
}

const QPixmap& TableCardWidget::face(const PlayingCardItem& card, qreal pixelRatio) {
    static QHash<quint64, QPixmap> faces;
    // The key packs the pixel ratio in hundredths from bit 16 up, the suit in bits 8..15 and the
    // rank in bits 0..7. A ratio of 2.0 gives 200 << 16, so the same card at ratios 1 and 2 gets
    // two cached faces.
    const quint64 key = (static_cast<quint64>(std::lround(pixelRatio * 100)) << 16) |
                        (static_cast<quint64>(card.suit & 0xFF) << 8) | static_cast<quint64>(card.rank & 0xFF);
    const auto found = faces.constFind(key);
    if (found != faces.cend()) {
        return *found;
    }
    // The pixmap is sized in device pixels and tagged with the ratio, so the painting below uses
    // the 54 × 74 logical coordinates.
    QPixmap pixmap(QSize(kWidth, kHeight) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The tile stops 4 pixels above the bottom; paintTile draws the raised edge in that strip.
    const QRectF tile(0, 0, kWidth, kHeight - kCardDepth);
    CartoonBlock3D::paintTile(painter, tile, CartoonBlock3D::Look{Qt::white, 11, kCardDepth, 2});
    const QString suit = kSuits[std::clamp(card.suit, 0, 3)];
    // Suits 1 and 2 (hearts and diamonds) use red ink; the others use navy.
    const QColor ink = ColorShading::argb(card.suit == 1 || card.suit == 2 ? kRedInk : kNavy);
    const QFont rankFont = AppFonts::font(13, 900);
    const QFont smallFont = AppFonts::font(11, 700);
    // The rank box is the ascent plus a fifth of the descent, so the small suit drawn below starts
    // just under the rank.
    const double rankHeight = QFontMetricsF(rankFont).ascent() + QFontMetricsF(rankFont).descent() * 0.2;
    painter.setPen(ink);
    painter.setFont(rankFont);
    painter.drawText(QRectF(5, 4, kWidth - 10, rankHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     card.rankLabel());
    painter.setFont(smallFont);
    painter.drawText(QRectF(5, 4 + rankHeight, 20, 14), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, suit);
    const QFont bigFont = AppFonts::font(22, 800);
    const QFontMetricsF big(bigFont);
    const QSizeF glyph(big.horizontalAdvance(suit), big.height());
    // The big suit sits at 0.575 of the spare width and 0.625 of the spare height, a little right
    // of and below the tile's centre.
    const QPointF at((1 + 0.15) / 2 * (tile.width() - glyph.width()), (1 + 0.25) / 2 * (tile.height() - glyph.height()));
    painter.setFont(bigFont);
    painter.setPen(ColorShading::withAlpha(ink, 0.85));
    painter.drawText(QRectF(at, glyph), Qt::AlignCenter, suit);
    painter.end();
    return *faces.insert(key, pixmap);
}

void TableCardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, face(card_, devicePixelRatioF()));
}

void TableCardWidget::mousePressEvent(QMouseEvent* event) {
    // A press is recorded only on a tappable card with the left button. Every press is still
    // accepted, so it is not passed on to the parent.
    pressed_ = tappable_ && event->button() == Qt::LeftButton;
    event->accept();
}

void TableCardWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A tap needs the recorded press and a left-button release still inside the card, so releasing
    // off the card cancels it.
    const bool completed = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (completed) {
        emit tapped(slot_);
    }
}

// ---- view --------------------------------------------------------------------

CardTableConfig CardTableView::scaled(CardTableConfig config, int level) {
    config.targetScore = family::scaleInt(config.targetScore, level, kLevelFactor);
    return config;
}

QColor CardTableView::feltCentre(const QColor& table) { return ColorShading::shade(table, 0.08, 0.15, 0.65); }

QColor CardTableView::feltRim(const QColor& table) { return ColorShading::shade(table, -0.14, 0.05, 0.45); }

CardTableView::CardTableView(GameSessionController* controller, CardTableConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent), engine_(scaled(config, sessionLevel()), sessionSeed()) {
    // The first lambda tells whether there is progress to restart (any score or finished hand);
    // the second starts a new game on the same engine and generator.
    installRestartRule([this] { return engine_.score() > 0 || engine_.handsPlayed() > 0; },
                       [this] { engine_.reset(); });

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only the chosen mode's widgets are created, and the other mode's members stay null.
    // refreshTexts and rebuild branch on the mode, and widgetsOf accepts a null row.
    const bool blackjack = engine_.config().mode == CardTableMode::blackjack21;
    if (blackjack) {
        auto* chips = flowRow(8, 6);
        roundChip_ = chip(kGold, kNavy);
        goalChip_ = chip(kSky, kNavy);
        chips->layout()->addWidget(roundChip_);
        chips->layout()->addWidget(goalChip_);
        column->addWidget(chips);
        column->addSpacing(12);
        dealerChip_ = chip(kDealerFill, 0xFFFFFFFF);
        column->addWidget(dealerChip_, 0, Qt::AlignHCenter);
        column->addSpacing(8);
        dealerRow_ = flowRow(8, 8);
        column->addWidget(dealerRow_);
        column->addSpacing(16);
        youChip_ = chip(kYouFill, 0xFFFFFFFF);
        column->addWidget(youChip_, 0, Qt::AlignHCenter);
        column->addSpacing(8);
        playerRow_ = flowRow(8, 8);
        column->addWidget(playerRow_);
        column->addSpacing(18);
        auto* buttons = flowRow(12, 8);
        hitButton_ = pill(QStringLiteral("add_circle_outline_rounded"), engine_.config().accentColor, Qt::white);
        standButton_ = pill(QStringLiteral("pan_tool_alt_rounded"), kGold, ColorShading::argb(kNavy));
        buttons->layout()->addWidget(hitButton_);
        buttons->layout()->addWidget(standButton_);
        column->addWidget(buttons);
        connect(hitButton_, &CartoonPillButton::tapped, this, [this] { pressHit(); });
        connect(standButton_, &CartoonPillButton::tapped, this, [this] { pressStand(); });
    } else {
        stockChip_ = chip(kGold, kNavy);
        column->addWidget(stockChip_, 0, Qt::AlignHCenter);
        column->addSpacing(12);
        tableauRow_ = flowRow(6, 8);
        column->addWidget(tableauRow_);
        column->addSpacing(16);
        drawRow_ = flowRow(14, 8);
        drawButton_ = pill(QStringLiteral("style_rounded"), engine_.config().accentColor, Qt::white);
        drawRow_->layout()->addWidget(drawButton_);
        column->addWidget(drawRow_);
        connect(drawButton_, &CartoonPillButton::tapped, this, [this] { pressDraw(); });
    }

    const QColor tableColor = ColorShading::argb(engine_.config().tableColor);
    // The felt centre and rim are both shaded from the configured table colour, and the table
    // wraps the content column.
    table_ = new CardTable3D(content, feltCentre(tableColor), feltRim(tableColor));
    table_->setMaximumWidth(kMaxWidth);

    auto* page = new QWidget;
    auto* pageRows = new QVBoxLayout(page);
    pageRows->setContentsMargins(0, 8, 0, 8);
    // The stretches above and below centre the table when the page is taller than it; when the
    // page is shorter, the scroll area scrolls it.
    pageRows->addStretch(1);
    auto* centred = new QHBoxLayout;
    centred->addStretch(0);
    centred->addWidget(table_, 1);
    centred->addStretch(0);
    pageRows->addLayout(centred);
    pageRows->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Scrolling is vertical only. The resizable page follows the viewport width, and the table's
    // 460-pixel maximum caps it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // Fills the chips, card rows and labels for the first time from the freshly dealt engine.
    rebuild();
}

std::vector<TableCardWidget*> CardTableView::dealerCards() const { return widgetsOf<TableCardWidget>(dealerRow_); }

std::vector<TableCardWidget*> CardTableView::playerCards() const { return widgetsOf<TableCardWidget>(playerRow_); }

std::vector<TableCardWidget*> CardTableView::tableauCards() const { return widgetsOf<TableCardWidget>(tableauRow_); }

TableCardWidget* CardTableView::wasteCard() const { return waste_; }

void CardTableView::pressHit() {
    engine_.hit();
    sync();
}

void CardTableView::pressStand() {
    engine_.stand();
    sync();
}

void CardTableView::pressDraw() {
    engine_.drawStock();
    sync();
}

void CardTableView::tapSlot(int slot) {
    const bool accepted = engine_.tapTableau(slot);
    // Passes on whether the engine took the card, together with the score and a result read after
    // the move.
    reportAcceptedInput(accepted, engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

void CardTableView::sync() {
    const int score = engine_.score();
    // The result is read from won() and lost() after the engine has acted, so a press that ends
    // the game reports the final state.
    reportEveryInput(score, resultOf(engine_.won(), engine_.lost()));
}

void CardTableView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    if (engine_.config().mode == CardTableMode::blackjack21) {
        // A finished game stays on its last hand.
        const bool over = engine_.won() || engine_.lost();
        // While playing, the chip shows the hand in progress, one past handsPlayed. After 3
        // finished hands it shows 4, but once the game is over it stays at 3.
        family_chips::setChipText(roundChip_, QStringLiteral("🃏 ") + texts.hudRound() + QStringLiteral(": ") +
                                                  QString::number(engine_.handsPlayed() + (over ? 0 : 1)));
        family_chips::setChipText(goalChip_, QStringLiteral("🎯 ") + texts.hudGoal() + QStringLiteral(": ") +
                                                 QString::number(engine_.config().targetScore));
        // The dealer's total counts both dealt cards, because the whole dealer hand is shown from
        // the deal.
        family_chips::setChipText(dealerChip_, QStringLiteral("🎩 ") + texts.hudDealer() + QStringLiteral(" (") +
                                                   QString::number(CardTableEngine::handTotal(engine_.dealerHand())) +
                                                   QStringLiteral(")"));
        family_chips::setChipText(youChip_, QStringLiteral("⭐ ") + texts.hudYou() + QStringLiteral(" (") +
                                                QString::number(CardTableEngine::handTotal(engine_.playerHand())) +
                                                QStringLiteral(")"));
        hitButton_->setLabel(texts.hudHit());
        standButton_->setLabel(texts.hudStand());
    } else {
        // The count is the engine's remaining deck, which is 33 right after a rank-match deal.
        family_chips::setChipText(stockChip_, QStringLiteral("🂠 ") + texts.gameDraw() + QStringLiteral(": ") +
                                                  QString::number(engine_.deck().size()));
        drawButton_->setLabel(texts.gameDraw());
    }
}

// Hand cards get slot -1 and are not tappable, so they never emit tapped.
void CardTableView::fillCards(QWidget* row, const std::vector<PlayingCardItem>& cards) {
    clearRow(row);
    for (const PlayingCardItem& card : cards) {
        row->layout()->addWidget(new TableCardWidget(card, -1, false));
    }
}

void CardTableView::rebuild() {
    refreshTexts();
    if (engine_.config().mode == CardTableMode::blackjack21) {
        fillCards(dealerRow_, engine_.dealerHand());
        fillCards(playerRow_, engine_.playerHand());
    } else {
        // Only filled slots get widgets, so the remaining cards close up in the flow. Each widget
        // keeps its engine slot index for tapTableau.
        clearRow(tableauRow_);
        const auto& tableau = engine_.tableau();
        for (int slot = 0; slot < static_cast<int>(tableau.size()); ++slot) {
            if (const auto& card = tableau[static_cast<std::size_t>(slot)]) {
                auto* widget = new TableCardWidget(*card, slot, true);
                connect(widget, &TableCardWidget::tapped, this, [this](int tapped) {
                    try {
                        tapSlot(tapped);
                    } catch (...) {
                    }
                });
                tableauRow_->layout()->addWidget(widget);
            }
        }
        // The open card widget is replaced on every rebuild; removing just it from drawRow's
        // layout leaves the Draw button in place.
        if (waste_ != nullptr) {
            drawRow_->layout()->removeWidget(waste_);
            waste_->hide();
            waste_->deleteLater();
            waste_ = nullptr;
        }
        // No open card widget is shown while the engine has no open card.
        if (const auto& top = engine_.wasteTop()) {
            waste_ = new TableCardWidget(*top, -1, false);
            drawRow_->layout()->addWidget(waste_);
        }
    }
    update();
}

}  // namespace tolvaren
