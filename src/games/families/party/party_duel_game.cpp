/*
 * Builds and drives the party duel screen on top of the engine. The constructor picks one of two
 * layouts from the configured mode: two pads for the split duel, or an icon, a prompt card and a
 * spin button for the wheel. Only the widget pointers of the chosen layout are set, and later
 * methods check them for null to know which mode they are in. Every pad press, key press or spin
 * goes to the engine first and is then reported to the session through the link. refreshTexts
 * reads the engine back to rewrite the pad scores, the card and the button label.
 */
#include "games/families/party/party_duel_game.h"

#include "core/session/game_session_controller.h"
#include "games/common/session/session_link.h"
#include "games/families/family_tile_board.h"
#include "games/families/party/party_prompts.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_pill_button.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

namespace {

// Split duel.
constexpr unsigned kDuelFrame = 0xFF334155;
constexpr unsigned kDuelSurface = 0xFFF0F6FF;
constexpr double kPadRadius = 18;
constexpr double kPadDepth = 5;
constexpr double kPadBorder = 2.2;
constexpr double kPadIcon = 38;
constexpr double kPadSidePadding = 12;
constexpr double kScoreSize = 19;
constexpr double kBadgeTextSize = 12;
constexpr unsigned kBadgeFill = 0xFFFACC15;
// Dark text colour, used both for the key badge text and for the wheel's prompt card.
constexpr unsigned kInk = 0xFF0F172A;

// Party wheel.
constexpr unsigned kWheelSurface = 0xFFFEF9C3;
constexpr double kPromptSize = 22;
constexpr int kWheelIcon = 48;

// Plain text format keeps prompt strings from being read as rich text, and the colour goes through
// the palette's WindowText role so the label paints its text in it.
QLabel* plainLabel(double size, int weight, const QColor& color) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

// ---- pad ---------------------------------------------------------------------

PartyDuelPad::PartyDuelPad(const QColor& color, const QString& icon, const QString& keyLabel, bool upsideDown,
                           QWidget* parent)
    : GestureArea(parent), color_(color), icon_(icon), keyLabel_(keyLabel), upsideDown_(upsideDown) {
    setCursor(Qt::PointingHandCursor);
    // Floor size that keeps the icon, the score and the badge from being squeezed off the block.
    setMinimumSize(120, 110);
}

void PartyDuelPad::setScoreText(const QString& text) {
    // Repaints only on a real change, since refreshTexts sets both pads' texts after every
    // reported tap.
    if (text != scoreText_) {
        scoreText_ = text;
        update();
    }
}

void PartyDuelPad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = QRectF(rect());
    family_paint::block(painter, whole, color_, kPadRadius, kPadDepth, kPadBorder);
    // The face is the block minus its border on every side and minus the raised depth at the
    // bottom, so the content centres on the visible top surface.
    const QRectF face = whole.adjusted(kPadBorder, kPadBorder, -kPadBorder, -kPadDepth - kPadBorder);

    painter.save();
    // Rotating half a turn about the face centre keeps the layout the same, only turned round for
    // the player across the table.
    if (upsideDown_) {
        painter.translate(face.center());
        painter.rotate(180);
        painter.translate(-face.center());
    }
    const QRectF content = face.adjusted(kPadSidePadding, 0, -kPadSidePadding, 0);

    const QFont scoreFont = AppFonts::font(kScoreSize, 900);
    const QFont badgeFont = AppFonts::font(kBadgeTextSize, 900);
    const QFontMetricsF scoreMetrics(scoreFont);
    const QFontMetricsF badgeMetrics(badgeFont);
    // The score width is capped at the content width so that long text is elided below instead of
    // spilling past the pad.
    const QSizeF scoreSize(std::min(scoreMetrics.horizontalAdvance(scoreText_), content.width()),
                           scoreMetrics.height());
    // Badge box is the key text plus 16 of horizontal padding; the 3.2 is twice the 1.6 border and
    // the extra 2 the depth of the block drawn for it below.
    const QSizeF badgeSize(badgeMetrics.horizontalAdvance(keyLabel_) + 16 + 3.2, badgeMetrics.height() + 4 + 3.2 + 2);
    // The score and the badge side by side when they fit, else stacked.
    const bool oneRow = scoreSize.width() + 8 + badgeSize.width() <= content.width();
    const double wrapHeight = oneRow ? std::max(scoreSize.height(), badgeSize.height())
                                     : scoreSize.height() + 6 + badgeSize.height();
    const double total = kPadIcon + 8 + wrapHeight;
    // The icon, an 8 gap and the score-and-badge area are centred together vertically on the
    // content.
    double top = content.center().y() - total / 2;

    IconFont::paint(painter, QRectF(content.center().x() - kPadIcon / 2, top, kPadIcon, kPadIcon), icon_, Qt::white);
    top += kPadIcon + 8;

    QRectF scoreRect;
    QRectF badgeRect;
    if (oneRow) {
        const double rowWidth = scoreSize.width() + 8 + badgeSize.width();
        const double left = content.center().x() - rowWidth / 2;
        // In one row, the shorter of score and badge is centred vertically in the row's height.
        scoreRect = QRectF(QPointF(left, top + (wrapHeight - scoreSize.height()) / 2), scoreSize);
        badgeRect = QRectF(QPointF(left + scoreSize.width() + 8, top + (wrapHeight - badgeSize.height()) / 2),
                           badgeSize);
    } else {
        scoreRect = QRectF(QPointF(content.center().x() - scoreSize.width() / 2, top), scoreSize);
        badgeRect = QRectF(QPointF(content.center().x() - badgeSize.width() / 2, top + scoreSize.height() + 6),
                           badgeSize);
    }
    painter.setFont(scoreFont);
    painter.setPen(Qt::white);
    painter.drawText(scoreRect, Qt::AlignCenter,
                     scoreMetrics.elidedText(scoreText_, Qt::ElideRight, scoreRect.width() + 1));

    // Radius of half the height makes the badge a pill; depth 2 and border 1.6 match the sizes
    // reserved for it above.
    family_paint::block(painter, badgeRect, ColorShading::argb(kBadgeFill), badgeRect.height() / 2, 2, 1.6);
    painter.setFont(badgeFont);
    painter.setPen(ColorShading::argb(kInk));
    // The text is centred on the badge face, above its 2-deep raised edge.
    painter.drawText(badgeRect.adjusted(0, 0, 0, -2), Qt::AlignCenter, keyLabel_);
    painter.restore();
}

// ---- view --------------------------------------------------------------------

PartyDuelView::PartyDuelView(GameSessionController* controller, PartyDuelConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent), engine_(std::move(config), sessionSeed()) {
    // The first callback says whether any tap or spin has happened since the last reset; the
    // second clears the engine's points, winner and spins.
    installRestartRule(
        [this] { return engine_.p1Points() > 0 || engine_.p2Points() > 0 || engine_.spins() > 0; },
        [this] { engine_.reset(); });
    // Keyboard input is enabled only for the duel; the wheel's spin button also takes no focus.
    if (engine_.config().mode == PartyMode::splitDuel2P) {
        buildDuel();
        enableKeyboard();
    } else {
        buildWheel();
    }
    // Runs once after either layout is built so the pads or the card show their first texts.
    refreshTexts();
}

void PartyDuelView::buildDuel() {
    const QString icon = QString::fromStdString(engine_.config().icon);
    // Player 2's pad is upside down and added to the layout first, so it sits at the top facing
    // the far player; the badges match the A and L keys handled in keyPressEvent.
    p2Pad_ = new PartyDuelPad(ColorShading::argb(engine_.config().p2Color), icon, QStringLiteral("[L]"), true);
    p1Pad_ = new PartyDuelPad(ColorShading::argb(engine_.config().p1Color), icon, QStringLiteral("[A]"), false);
    connect(p2Pad_, &GestureArea::tapDown, this, [this](QPointF at) {
        try {
            // The press point is mapped from pad coordinates into the view's, where the score mark
            // is drawn; the catch keeps any exception from leaving the signal handler.
            tapPlayer(2, p2Pad_->mapTo(this, at));
        } catch (...) {
        }
    });
    connect(p1Pad_, &GestureArea::tapDown, this, [this](QPointF at) {
        try {
            tapPlayer(1, p1Pad_->mapTo(this, at));
        } catch (...) {
        }
    });

    auto* halves = new QWidget;
    auto* halvesLayout = new QVBoxLayout(halves);
    halvesLayout->setContentsMargins(0, 0, 0, 0);
    // The 12 gap is two halves' 6 each.
    halvesLayout->setSpacing(12);  // each half padded 6
    halvesLayout->addWidget(p2Pad_, 1);
    halvesLayout->addWidget(p1Pad_, 1);

    auto* board = new CartoonBoard3D;
    board->setFrameColor(ColorShading::argb(kDuelFrame));
    board->setSurfaceColor(ColorShading::argb(kDuelSurface));
    // Each side's 14 is the board's own 8 plus a half's 6.
    board->setPadding(QMarginsF(14, 14, 14, 14));  // 8 and each half's 6
    board->setRadius(24);
    board->setChild(halves);
    layOutCentredColumn({{board, 1}}, QSize(460, 540), 0, QMargins(10, 10, 10, 10));
}

void PartyDuelView::buildWheel() {
    const QColor accent = ColorShading::argb(engine_.config().p1Color);
    const QString icon = QString::fromStdString(engine_.config().icon);

    auto* iconBlock = new CartoonBlock3D;
    iconBlock->setLook(CartoonBlock3D::Look{accent, 20, 4.5, 2.2});
    auto* glyph = new QLabel;
    glyph->setPixmap(IconFont::pixmap(icon, kWheelIcon, Qt::white, 2.0));
    glyph->setContentsMargins(14, 14, 14, 14);
    iconBlock->setChild(glyph);
    // Fixed policy keeps the icon block at its glyph's size instead of stretching across the
    // board.
    iconBlock->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* card = new CartoonBlock3D;
    card->setLook(CartoonBlock3D::Look{Qt::white, 18, 4, 2.2});
    // Setting prompt_ here is what makes refreshTexts and cardText's label update run only in
    // wheel mode.
    prompt_ = plainLabel(kPromptSize, 900, ColorShading::argb(kInk));
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setWordWrap(true);
    prompt_->setContentsMargins(20, 20, 20, 20);
    card->setChild(prompt_);

    spinButton_ = new CartoonPillButton;
    spinButton_->setIconName(icon);
    spinButton_->setBackground(accent);
    spinButton_->setForeground(Qt::white);
    spinButton_->setCompact(false);
    spinButton_->setFocusPolicy(Qt::NoFocus);
    connect(spinButton_, &CartoonPillButton::tapped, this, [this] {
        try {
            spin();
        } catch (...) {
        }
    });

    auto* inner = new QWidget;
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);
    innerLayout->addWidget(iconBlock, 0, Qt::AlignHCenter);
    innerLayout->addSpacing(16);
    innerLayout->addWidget(card);
    innerLayout->addSpacing(18);
    innerLayout->addWidget(spinButton_, 0, Qt::AlignHCenter);

    auto* board = new CartoonBoard3D;
    board->setFrameColor(accent);
    board->setSurfaceColor(ColorShading::argb(kWheelSurface));
    board->setPadding(QMarginsF(18, 18, 18, 18));
    board->setRadius(24);
    board->setChild(inner);

    auto* column = new QWidget;
    // Width cap for the wheel column; the stretches above and below centre the board vertically.
    column->setMaximumWidth(420);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addStretch(1);
    columnLayout->addWidget(board);
    columnLayout->addStretch(1);

    // The wheel sets its own horizontal layout on the view, with the column taking all extra
    // width.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addStretch(0);
    layout->addWidget(column, 1);
    layout->addStretch(0);
}

void PartyDuelView::tapPlayer1() {
    if (p1Pad_ != nullptr) {
        // A key tap has no press point, so the pad's centre stands in for where the score mark
        // rises; in the wheel the pads are null and nothing happens.
        tapPlayer(1, p1Pad_->mapTo(this, QRectF(p1Pad_->rect()).center()));
    }
}

void PartyDuelView::tapPlayer2() {
    if (p2Pad_ != nullptr) {
        tapPlayer(2, p2Pad_->mapTo(this, QRectF(p2Pad_->rect()).center()));
    }
}

void PartyDuelView::tapPlayer(int player, QPointF at) {
    // The "+10" rises over the half of the player who scored, also for a key.
    markScorePoint(at);
    if (player == 1) {
        engine_.tapP1();
    } else {
        engine_.tapP2();
    }
    checkDuelEnd();
}

// Example: 12 and 9 taps report (12 + 9) × 10 = 210; when player 1 wins at 25 the end reports 25 ×
// 20 = 500, and if player 2 wins while player 1 has 18 it reports 360 with player 1 not winning.
void PartyDuelView::checkDuelEnd() {
    // The running score counts both players' taps; the end counts player 1's.
    if (!link().reportScore((engine_.p1Points() + engine_.p2Points()) * kRunningPoints)) {
        // A refused running report stops here, so neither the end report nor the text refresh
        // happens for this tap.
        return;
    }
    if (engine_.winner() != 0 &&
        !link().report(engine_.p1Points() * kFinalPoints, SessionLink::outcome(true, engine_.winner() == 1))) {
        return;
    }
    // Reached only when the reports went through, so the pads show the new scores only then.
    rebuild();
}

void PartyDuelView::spin() {
    engine_.spinParty();
    // Reports the spin-derived score (spins × 50) as still ongoing, since the wheel never ends.
    reportEveryInput(engine_.p1Points(), FamilyResult::ongoing);
}

QString PartyDuelView::cardText() const {
    const AppLocalizations& texts = currentTexts();
    // Before the first spin, or with no prompts to draw, the card shows the spin label instead.
    if (engine_.spins() == 0 || engine_.config().prompts.isEmpty()) {
        return texts.hudSpin();
    }
    if (texts.localeName().startsWith(QLatin1String("zh"))) {
        const QStringList& chinese = zhWheelPrompts();
        if (!chinese.isEmpty()) {
            // Chinese prompts cycle by spin count, not by the engine's draw: with 8 prompts, spin
            // 1 shows index 0, spin 8 index 7 and spin 9 index 0 again.
            return chinese.at((engine_.spins() - 1) % chinese.size());
        }
    }
    return engine_.prompt();
}

void PartyDuelView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    if (p1Pad_ != nullptr) {
        // Each pad shows "label: points/target", e.g. ": 3/25" after the label with the default
        // target.
        const QString target = QStringLiteral("/") + QString::number(engine_.config().targetPoints);
        p1Pad_->setScoreText(texts.hudPlayer1() + QStringLiteral(": ") + QString::number(engine_.p1Points()) + target);
        // p2Pad_ is not checked separately because buildDuel always creates both pads together.
        p2Pad_->setScoreText(texts.hudPlayer2() + QStringLiteral(": ") + QString::number(engine_.p2Points()) + target);
    }
    if (prompt_ != nullptr) {
        prompt_->setText(cardText());
        // "#2" stays one unit, read as written, in a right-to-left sentence.
        spinButton_->setLabel(texts.hudSpin() + QStringLiteral(" (") +
                              BidiText::leftToRightUnit(u'#' + QString::number(engine_.spins() + 1)) +
                              QStringLiteral(")"));
    }
}

void PartyDuelView::rebuild() {
    refreshTexts();
    // Texts are refreshed before the repaint request so the painted state matches the engine.
    update();
}

void PartyDuelView::keyPressEvent(QKeyEvent* event) {
    // The wheel has no keys of its own, so key events go to the base view unchanged.
    if (engine_.config().mode != PartyMode::splitDuel2P) {
        FamilyViewBase::keyPressEvent(event);
        return;
    }
    // In the duel every key is consumed here, so none reaches the base view, even ones that are
    // not A or L.
    event->accept();
    if (event->isAutoRepeat()) {
        // A held key counts once; only fresh presses are taps.
        return;
    }
    try {
        if (event->key() == Qt::Key_A) {
            tapPlayer1();
        } else if (event->key() == Qt::Key_L) {
            tapPlayer2();
        }
    } catch (...) {
    }
}

}  // namespace tolvaren
