#include "games/ball_sort/ui/ball_sort_view.h"

#include "core/session/game_session_controller.h"
#include "core/theme/theme_spec.h"
#include "games/common/kit/tube_picture_widget.h"
#include "games/common/kit/tube_rack_board.h"
#include "games/common/kit/tube_sort_drawing.h"
#include "games/common/kit/tube_sort_taps.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QHash>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <cmath>

namespace tolvaren {
namespace {

// One tube, in logical pixels: the lift slot above the glass.
constexpr double kLiftSlot = 32;
constexpr double kGlassWidth = 50;
constexpr double kGlassHeight = 144;
constexpr double kTopRadius = 10;
constexpr double kBottomRadius = 25;
constexpr double kShadow = 3.5;
constexpr double kBorder = 2.2;
constexpr double kSelectedBorderWidth = 2.8;
// A ball's box, with 2 above and 2 below it; the stack starts this far above the glass's bottom.
constexpr double kBall = 28;
constexpr double kBallPlace = kBall + 4;
constexpr double kStackBottom = 4;
// The sphere's ground shadow reaches below its box.
constexpr double kBallFaceHeight = kBall + 4;
// What a tube widget has beyond its place in the rack: the outline's outer half.
constexpr int kOverhang = 2;

QRectF glassRect() {
    return QRectF(kOverhang, kOverhang + kLiftSlot, kGlassWidth, kGlassHeight);
}

// The box of ball `i` (0 at the bottom) standing in the glass.
QPointF ballTopLeft(const QRectF& glass, int i) {
    return QPointF(glass.center().x() - kBall / 2, glass.bottom() - kStackBottom - (i + 1) * kBallPlace + 2);
}

QPointF liftedBallTopLeft(const QRectF& glass) {
    return QPointF(glass.center().x() - kBall / 2, kOverhang + 2);
}

}  // namespace

// The faces every tube repeats, painted once per pixel ratio: the glass
// (unselected and selected, with its shadow) and the ball of each colour.
class BallSortFaces {
public:
    explicit BallSortFaces(bool dark) : look_(TubeGlassLook::forTheme(dark)) {}

    // Drops every face; the next ones follow the theme.
    void reset(bool dark) {
        look_ = TubeGlassLook::forTheme(dark);
        glass_ = {};
        balls_.clear();
    }

    // The glass, drawn at (0, 0) for a glass at (kOverhang, kOverhang).
    const QPixmap& glass(bool selected, qreal ratio) {
        QPixmap& face = glass_[selected ? 1 : 0];
        if (face.isNull() || face.devicePixelRatio() != ratio) {
            face = paintFace(QSizeF(kGlassWidth + 2 * kOverhang, kGlassHeight + std::ceil(kShadow) + 2 * kOverhang),
                             ratio, [this, selected](QPainter& painter) {
                                 paintGlass(painter, QRectF(kOverhang, kOverhang, kGlassWidth, kGlassHeight), selected);
                             });
        }
        return face;
    }

    // The ball (`_Sphere` of the design: a glossy cartoon sphere of radius
    // 0.46 of its 28 px box), drawn at the box's top left.
    const QPixmap& ball(std::int64_t color, qreal ratio) {
        auto found = balls_.find(color);
        if (found != balls_.end() && found->devicePixelRatio() == ratio) {
            return *found;
        }
        QPixmap face = paintFace(QSizeF(kBall, kBallFaceHeight), ratio, [color](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            Cartoon3D::drawSphere(painter, QPointF(kBall / 2, kBall / 2), tubeSortColor(color), kBall * 0.46);
        });
        return *balls_.insert(color, face);
    }

private:
    void paintGlass(QPainter& painter, const QRectF& glass, bool selected) const {
        const QPainterPath outline = tubeGlassPath(glass, kTopRadius, kBottomRadius);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The hard shadow shows below the glass only, not through it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(look_.shadow);
        painter.drawPath(outline.translated(0, kShadow).subtracted(outline));
        QLinearGradient fill(glass.topLeft(), glass.topRight());
        fill.setColorAt(0.0, ColorShading::withAlpha(Qt::white, 0.9 * look_.fillAlpha));
        fill.setColorAt(0.5, ColorShading::withAlpha(ColorShading::argb(0xFFDBEAFE), 0.7 * look_.fillAlpha));
        fill.setColorAt(1.0, ColorShading::withAlpha(Qt::white, 0.85 * look_.fillAlpha));
        painter.setBrush(fill);
        painter.setPen(selected ? QPen(look_.selectedBorder, kSelectedBorderWidth) : QPen(look_.border, kBorder));
        painter.drawPath(outline);
    }

    template <typename Draw>
    static QPixmap paintFace(QSizeF size, qreal ratio, Draw draw) {
        QPixmap face((size * ratio).toSize());
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter painter(&face);
        draw(painter);
        return face;
    }

    TubeGlassLook look_;
    std::array<QPixmap, 2> glass_;
    QHash<std::int64_t, QPixmap> balls_;
};

// One tube (`_BallTube` of the design): the lift slot, showing the top ball
// while the tube is selected, above the glass with its balls. The glass and
// a lifted ball take the taps.
class BallSortTube : public TubePictureWidget {
public:
    BallSortTube(int index, BallSortFaces* faces, std::function<void(int)> onTap, QWidget* parent)
        : TubePictureWidget(parent), index_(index), faces_(faces), onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

    void setBalls(const SortTube& balls, bool selected) {
        if (balls == balls_ && selected == selected_) {
            return;
        }
        balls_ = balls;
        selected_ = selected;
        update();
    }

    bool showsLiftedBall() const { return selected_ && !balls_.empty(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintResting(painter, selected_, balls_, [this](QPainter& target) { paintTube(target); });
    }

    void paintTube(QPainter& painter) {
        const qreal ratio = painter.device()->devicePixelRatio();
        const QRectF glass = glassRect();
        painter.drawPixmap(QPointF(0, glass.top() - kOverhang), faces_->glass(selected_, ratio));
        const int standing = static_cast<int>(balls_.size()) - (showsLiftedBall() ? 1 : 0);
        if (standing > static_cast<int>(TubeSortRules::kCapacity)) {
            // More balls than a tube holds (a saved game taken as it stands): keep them in the glass.
            painter.setClipRect(glass);
        }
        for (int i = 0; i < standing; ++i) {
            painter.drawPixmap(ballTopLeft(glass, i), faces_->ball(balls_[static_cast<std::size_t>(i)], ratio));
        }
        painter.setClipping(false);
        if (showsLiftedBall()) {
            painter.drawPixmap(liftedBallTopLeft(glass), faces_->ball(balls_.back(), ratio));
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton && takesTapAt(event->position());
        event->setAccepted(pressed_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool tap = pressed_ && event->button() == Qt::LeftButton && takesTapAt(event->position());
        pressed_ = false;
        event->accept();
        if (tap) {
            onTap_(index_);
        }
    }

private:
    bool takesTapAt(QPointF point) const {
        if (point.y() >= glassRect().top()) {
            return rect().contains(point.toPoint());
        }
        return showsLiftedBall() && QRectF(liftedBallTopLeft(glassRect()), QSizeF(kBall, kBall)).contains(point);
    }

    int index_;
    BallSortFaces* faces_;
    std::function<void(int)> onTap_;
    SortTube balls_;
    bool selected_ = false;
    bool pressed_ = false;
};

BallSortView::BallSortView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), faces_(std::make_unique<BallSortFaces>(ThemeSpec::isDarkPalette(palette()))) {
    TubeRackBoard::Spacing spacing;
    spacing.tube = QSize(static_cast<int>(kGlassWidth), static_cast<int>(kLiftSlot + kGlassHeight + std::ceil(kShadow)));
    spacing.gap = 14;
    spacing.rowGap = 18;
    spacing.overhang = QMargins(kOverhang, kOverhang, kOverhang, kOverhang);
    spacing.centred = false;
    board_ = new TubeRackBoard(spacing, this);
    board_->setFrameColor(ColorShading::argb(0xFF4F46E5));
    board_->setSurfaceColor(ColorShading::argb(0xFFEEF2FF));
    board_->setRadius(24);

    undoButton_ = new UndoPill(ColorShading::argb(0xFFFACC15), /*compact=*/false, this);
    connect(undoButton_, &CartoonPillButton::tapped, this, [this] { undo(); });

    retranslate();
    link_->retranslate([this] { retranslate(); });

    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    link_->saveWith([this] { return engine_->toJson(); });
    restoreSave();
}

BallSortView::~BallSortView() = default;

QWidget* BallSortView::tubeWidget(int index) const {
    return tubeWidgetAt(tubes_, index);
}

void BallSortView::initFresh() {
    BallSortSetup setup;
    if (const auto seed = link_->dailySeed()) {
        setup.seed = *seed;
    }
    engine_.emplace(link_->difficulty(), setup);
    selected_.reset();
    showEngine();
}

void BallSortView::restoreSave() {
    link_->restore([this](const SavedGamePayload& payload) {
        auto restored = BallSortEngine::fromJson(payload, link_->difficulty());
        if (!restored) {
            return;
        }
        engine_ = std::move(restored);
        // A selection beyond the restored tubes cannot stay.
        if (selected_ && *selected_ >= static_cast<int>(engine_->tubes().size())) {
            selected_.reset();
        }
        // The session keeps its score until the next move.
        showEngine();
    });
}

void BallSortView::tapTube(int index) {
    const bool moved = tubeSortTap(
        link_->controller(), engine_->tubes(), selected_, index, [this](int from, int to) { return engine_->moveBall(from, to); },
        [this](std::optional<int> tube) { select(tube); });
    if (!moved) {
        return;
    }
    selected_.reset();
    showEngine();
    link_->report(engine_->calculateScore(), SessionLink::outcome(engine_->isSolved(), true));
}

void BallSortView::undo() {
    // Unlike the taps, the undo button does not look at the session's status.
    if (!*link_ || !engine_->undo()) {
        return;
    }
    selected_.reset();
    showEngine();
    link_->autoSave();
}

void BallSortView::select(std::optional<int> tube) {
    selected_ = tube;
    showEngine();
}

void BallSortView::showEngine() {
    const SortTubes& tubes = engine_->tubes();
    syncTubeWidgets(board_, tubes_, tubes.size(), [this](int index, QWidget* rack) {
        return new BallSortTube(index, faces_.get(), [this](int tapped) { tapTube(tapped); }, rack);
    });
    for (std::size_t i = 0; i < tubes.size(); ++i) {
        tubes_[i]->setBalls(tubes[i], selected_ == static_cast<int>(i));
    }
    undoButton_->setAvailable(engine_->canUndo());
}

void BallSortView::retranslate() {
    layoutColumn();
}

void BallSortView::layoutColumn() {
    const QSize button = undoButton_->sizeHint();
    const int buttonTop = std::max(0, height() - button.height());
    undoButton_->setGeometry((width() - button.width()) / 2, buttonTop, button.width(), button.height());
    const int boardWidth = std::max(0, std::min(kMaxBoardWidth, width()));
    const int boardHeight = std::max(0, buttonTop - kButtonGap);
    board_->setGeometry((width() - boardWidth) / 2, 0, boardWidth, boardHeight);
}

void BallSortView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void BallSortView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        faces_->reset(ThemeSpec::isDarkPalette(palette()));
        for (BallSortTube* tube : tubes_) {
            tube->update();
        }
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
