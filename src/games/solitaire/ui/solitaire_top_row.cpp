/*
 * Draws the top row of the Klondike table, stock and waste at the left and four foundations at the
 * right, from a snapshot taken by showEngine, and turns short left-button taps on the stock or
 * waste into signals. The row keeps only the stock count and the top cards, which paintEvent hands
 * to a card cache that is cleared on resize and palette change. The card width comes from the row
 * width alone, so the row's layout follows its width.
 */
#include "games/solitaire/ui/solitaire_top_row.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kStockBlue = 0xFF2563EB;
constexpr double kShadowRoom = 5;

}  // namespace

SolitaireTopRow::SolitaireTopRow(QWidget* parent) : QWidget(parent) {}

double SolitaireTopRow::cardWidthFor(double rowWidth) {
    // Seven card widths plus 28 px of gaps fill the row: at 378 px that gives (378 - 28) / 7 = 50
    // before clamping.
    return std::clamp((rowWidth - 28) / 7, kMinCardWidth, kMaxCardWidth);
}

int SolitaireTopRow::heightFor(int rowWidth) {
    // The card height plus 5 px of room for the shadow, rounded up to whole pixels.
    return static_cast<int>(std::ceil(kAspect * cardWidthFor(rowWidth) + kShadowRoom));
}

void SolitaireTopRow::showEngine(const SolitaireEngine& engine) {
    stockCount_ = static_cast<int>(engine.stock().size());
    waste_.reset();
    if (!engine.waste().empty()) {
        // Only the waste's top card is kept, converted into the drawable form.
        waste_ = patienceCard(engine.waste().back());
    }
    for (int pile = 0; pile < SolitaireEngine::kFoundations; ++pile) {
        const CardPile& cards = engine.foundations()[static_cast<std::size_t>(pile)];
        foundations_[static_cast<std::size_t>(pile)] =
            cards.empty() ? std::nullopt : std::optional(patienceCard(cards.back()));
    }
    update();
}

QString SolitaireTopRow::stockText() const {
    // An empty stock shows a recycle arrow, since a tap then turns the waste back.
    return stockCount_ > 0 ? QString::number(stockCount_) : QStringLiteral("↻");
}

QRectF SolitaireTopRow::stockRect() const {
    return QRectF(0, 0, cardWidth(), cardHeight());
}

QRectF SolitaireTopRow::wasteRect() const {
    return QRectF(cardWidth() + kWasteGap, 0, cardWidth(), cardHeight());
}

QRectF SolitaireTopRow::foundationRect(int pile) const {
    const double w = cardWidth();
    // Four cards and three gaps end exactly at the right edge of the row.
    const double left = width() - 4 * w - 3 * kFoundationGap;
    return QRectF(left + pile * (w + kFoundationGap), 0, w, cardHeight());
}

void SolitaireTopRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF stock = stockRect();
    if (stockCount_ > 0) {
        cache_.paintBack(painter, stock, ColorShading::argb(kStockBlue));
    } else {
        cache_.paintSlot(painter, stock, QString());
    }
    painter.setPen(Qt::white);
    painter.setFont(AppFonts::font(stockCount_ > 0 ? 15 : 20, 900));
    // The label box is raised 3 px off the card's bottom edge.
    painter.drawText(stock.adjusted(0, 0, 0, -3), Qt::AlignCenter, stockText());

    if (waste_) {
        cache_.paintFace(painter, wasteRect(), *waste_, true);
    } else {
        cache_.paintSlot(painter, wasteRect(), QString());
    }
    for (int pile = 0; pile < SolitaireEngine::kFoundations; ++pile) {
        const auto& top = foundations_[static_cast<std::size_t>(pile)];
        if (top) {
            cache_.paintFace(painter, foundationRect(pile), *top, true);
        } else {
            // An empty foundation shows the suit symbol for its index cast to CardSuit.
            cache_.paintSlot(painter, foundationRect(pile), cardSuitSymbol(static_cast<CardSuit>(pile)));
        }
    }
}

void SolitaireTopRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Cached card images depend on the size, so each resize drops them.
    cache_.clear();
}

void SolitaireTopRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        cache_.clear();
        update();
    }
    QWidget::changeEvent(event);
}

void SolitaireTopRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Only a left press is recorded; the press point, not the release point, later chooses the
        // target.
        pressAt_ = event->position();
    }
}

void SolitaireTopRow::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no recorded press, such as one after a press of another button, does nothing.
    if (event->button() != Qt::LeftButton || !pressAt_) {
        return;
    }
    const QPointF at = *pressAt_;
    pressAt_.reset();
    // Movement beyond the board's drag slop counts as a drag, not a tap, and emits nothing.
    if (QLineF(at, event->position()).length() > CardColumnsBoard::kDragSlop) {
        return;
    }
    if (stockRect().contains(at)) {
        emit stockTapped();
    } else if (wasteRect().contains(at)) {
        emit wasteTapped();
    }
}

}  // namespace tolvaren
