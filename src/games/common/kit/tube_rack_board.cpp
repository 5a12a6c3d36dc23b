/*
 * Lays tube widgets out in a scrolling rack inside a cached cartoon board. relayout takes the
 * viewport width less the margins, gets places from tubeRackPlaces, shifts them by the margin,
 * sizes the rack to the rows and puts each tube at its place grown by the overhang. It runs from
 * setTubes, on the board's resize, and on the viewport's own resize, which the filter catches, for
 * example when the vertical scroll bar appears.
 */
#include "games/common/kit/tube_rack_board.h"

#include "games/common/kit/tube_sort_drawing.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace tolvaren {
namespace {

// Room around the rows inside the board, so outlines and shadows show whole.
constexpr int kRackMargin = 10;

}  // namespace

TubeRackBoard::TubeRackBoard(Spacing spacing, QWidget* parent)
    : CachedCartoonBoard3D(parent), spacing_(spacing), scroll_(new QScrollArea), rack_(new QWidget) {
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The rack keeps the size relayout gives it, so a rack taller than the viewport scrolls.
    scroll_->setWidgetResizable(false);
    scroll_->setAttribute(Qt::WA_TranslucentBackground, true);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setWidget(rack_);
    scroll_->setAlignment(spacing_.centred ? Qt::AlignCenter : (Qt::AlignHCenter | Qt::AlignTop));
    // The scroll area fills its widget's background; the board's surface shows instead.
    rack_->setAutoFillBackground(false);
    scroll_->viewport()->installEventFilter(this);
    setChild(scroll_);
    setPadding(QMarginsF(4, 4, 4, 4));
}

void TubeRackBoard::setTubes(std::vector<QWidget*> tubes) {
    tubes_ = std::move(tubes);
    relayout();
}

QRect TubeRackBoard::tubePlace(int index) const {
    // Out of range gives an empty rectangle.
    if (index < 0 || index >= static_cast<int>(places_.size())) {
        return QRect();
    }
    // The place includes the margin shift but not the overhang.
    return places_[static_cast<std::size_t>(index)];
}

void TubeRackBoard::resizeEvent(QResizeEvent* event) {
    CachedCartoonBoard3D::resizeEvent(event);
    relayout();
}

bool TubeRackBoard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        relayout();
    }
    return CachedCartoonBoard3D::eventFilter(watched, event);
}

void TubeRackBoard::relayout() {
    const QSize viewport = scroll_->viewport()->size();
    // For a 300-pixel viewport, 280 pixels are left for the rows; a narrower viewport gives 0.
    const int width = std::max(0, viewport.width() - 2 * kRackMargin);
    places_ = tubeRackPlaces(static_cast<int>(tubes_.size()), spacing_.tube, width, spacing_.gap, spacing_.rowGap);
    // The rack only as high as its rows; the scroll area centres it when it fits.
    const int height = tubeRackHeight(places_) + 2 * kRackMargin;
    for (QRect& place : places_) {
        place.translate(kRackMargin, kRackMargin);
    }
    // The rack is exactly as wide as the viewport, so it never scrolls sideways.
    rack_->resize(viewport.width(), height);
    // There is one place per tube, because the places were computed from tubes_.size().
    for (std::size_t i = 0; i < tubes_.size() && i < places_.size(); ++i) {
        const QRect& place = places_[i];
        tubes_[i]->setGeometry(place.marginsAdded(spacing_.overhang));
    }
}

}  // namespace tolvaren
