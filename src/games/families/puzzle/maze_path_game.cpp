/*
 * Shows the maze engine as a Qt puzzle grid. The constructor seeds the engine from the session,
 * sends pad signals and direction keys through step(), builds the frame with the engine's side,
 * and adds a moves chip to the HUD. The board asks faceOf() for a small key per cell and caches
 * the pixmap paintFace() draws for that key. Because of that cache, the key alone must decide a
 * cell's look: fog, wall, or floor parity plus player or goal. step() reports each input, accepted
 * or not, with the current score and result.
 */
#include "games/families/puzzle/maze_path_game.h"

#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_dpad3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cstdlib>

namespace tolvaren {

namespace {

// Fixed ARGB colours for fog and shadows, walls, the two floor shades and the goal badge.
constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kWall = 0xFF475569;
constexpr unsigned kFloorOdd = 0xFFDBEAFE;
constexpr unsigned kFloorEven = 0xFFF0F9FF;
constexpr unsigned kGoalBadge = 0xFFFACC15;
constexpr int kChipIcon = 16;

// Face keys: the floor's parity is the lowest bit of the floor faces.
enum Face : PuzzleGridBoard::FaceKey { fog = 0, wall = 1, floor = 2, goal = 4, player = 6 };

// An icon of the rounded set painted at the widget's own pixel ratio.
class ChipIcon : public QWidget {
public:
    // The icon has a fixed 16-pixel size and is transparent to the mouse, so presses reach the
    // widgets beneath it.
    ChipIcon(QString name, QColor color) : name_(std::move(name)), color_(std::move(color)) {
        setFixedSize(kChipIcon, kChipIcon);
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        IconFont::paint(painter, QRectF(rect()), name_, color_);
    }

private:
    QString name_;
    QColor color_;
};

}  // namespace

MazePathView::MazePathView(GameSessionController* controller, MazePathConfig config, QWidget* parent,
                           FrameTicker* ticker)
    : PuzzleGridView(controller, parent), config_(std::move(config)), engine_(config_, sessionSeed()) {
    // A restart is offered only after a move. It resets the engine in place, which carves a new
    // maze from the same generator.
    installRestartRule([this] { return engine_.moves() > 0; }, [this] { engine_.reset(); });
    enableKeyboard();

    // The pad is created without a parent and is reparented by buildFrame's layout. Focus is
    // turned off on the pad and each of its keys, so pressing them never takes keyboard focus
    // away.
    pad_ = new CartoonDPad3D(nullptr, ticker);
    pad_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* key : pad_->findChildren<QWidget*>()) {
        key->setFocusPolicy(Qt::NoFocus);
    }
    connect(pad_, &CartoonDPad3D::up, this, [this] { step(-1, 0); });
    connect(pad_, &CartoonDPad3D::down, this, [this] { step(1, 0); });
    connect(pad_, &CartoonDPad3D::left, this, [this] { step(0, -1); });
    connect(pad_, &CartoonDPad3D::right, this, [this] { step(0, 1); });

    // Frame values: at most 440 × 580, gaps of 10 and 12, slate frame, light surface, radius 20.
    // The grid is engine side by engine side.
    buildFrame(Frame{440, 580, 10, 12, 0xFF334155, 0xFFE0F2FE, 20}, engine_.size(), engine_.size(), pad_);

    // The moves chip: the variant's icon, then the count.
    movesChip_ = family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill), 14);
    // The icon and the label sit in a margin-free row with a 6-pixel gap, and this row becomes the
    // chip's only child.
    auto* content = new QWidget;
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(6);
    auto* icon = new ChipIcon(QString::fromStdString(config_.icon), ColorShading::argb(config_.accentColor));
    movesLabel_ = new QLabel;
    movesLabel_->setTextFormat(Qt::PlainText);
    movesLabel_->setFont(AppFonts::font(14, 900));
    QPalette palette = movesLabel_->palette();
    palette.setColor(QPalette::WindowText, ColorShading::argb(kNavy));
    movesLabel_->setPalette(palette);
    contentLayout->addWidget(icon);
    contentLayout->addWidget(movesLabel_);
    movesChip_->setChild(content);
    hud()->addChip(movesChip_);

    // The face callbacks capture this view, so the board must not outlive it.
    board()->setFaces(
        [this](int row, int col) { return faceOf(row, col); },
        [this](QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) { paintFace(painter, key, rect); });
    // Sets the label's first text, since rebuild() has not yet run.
    refreshTexts();
}

QString MazePathView::movesText() const {
    return currentTexts().gameMoves() + QStringLiteral(": ") + QString::number(engine_.moves());
}

bool MazePathView::isFogged(int row, int col) const {
    // With fogRadius 2 and the player at (3, 3), cell (4, 5) is 3 away and fogged, while (4, 4) is
    // 2 away and shown. A radius of 0 hides nothing.
    return config_.fogRadius > 0 &&
           std::abs(row - engine_.playerR()) + std::abs(col - engine_.playerC()) > config_.fogRadius;
}

void MazePathView::step(int dr, int dc) {
    const bool accepted = engine_.move(dr, dc);
    // Refused moves are reported too, with the unchanged score.
    reportAcceptedInput(accepted, engine_.score(), resultOf(engine_.won(), false));
}

void MazePathView::directionKey(GameDirection direction) {
    switch (direction) {
        case GameDirection::up:
            step(-1, 0);
            break;
        case GameDirection::down:
            step(1, 0);
            break;
        case GameDirection::left:
            step(0, -1);
            break;
        case GameDirection::right:
            step(0, 1);
            break;
    }
}

void MazePathView::refreshTexts() {
    movesLabel_->setText(movesText());
}

void MazePathView::rebuild() {
    refreshTexts();
    board()->update();
    update();
}

PuzzleGridBoard::FaceKey MazePathView::faceOf(int row, int col) const {
    // Order matters: fog hides walls as well, and walls are tested before the player and goal.
    if (isFogged(row, col)) {
        return Face::fog;
    }
    if (engine_.isWall(row, col)) {
        return Face::wall;
    }
    // The parity bit is added to the even bases 2, 4 and 6. Player at (1, 1) gives 6, the goal at
    // (7, 7) gives 4 (always even, since n-2 is odd), and floor (1, 2) gives 3. Together with fog
    // 0 and wall 1, every key from 0 to 7 is distinct.
    const PuzzleGridBoard::FaceKey parity = (row + col) % 2;
    if (row == engine_.playerR() && col == engine_.playerC()) {
        return Face::player + parity;
    }
    if (row == engine_.goalR() && col == engine_.goalC()) {
        return Face::goal + parity;
    }
    return Face::floor + parity;
}

void MazePathView::paintFace(QPainter& painter, PuzzleGridBoard::FaceKey key, const QRectF& rect) const {
    painter.setPen(Qt::NoPen);
    if (key == Face::fog) {
        painter.setBrush(ColorShading::argb(kNavy));
        painter.drawRoundedRect(rect.adjusted(0.6, 0.6, -0.6, -0.6), 4, 4);
        return;
    }
    if (key == Face::wall) {
        // The bottom is trimmed more than the top, so the block's depth strip stays inside the
        // cell.
        puzzle_faces::paintBlock(painter, rect.adjusted(0.8, 0.4, -0.8, -2.4), ColorShading::argb(kWall), 5, 2.2, 1.4);
        return;
    }
    // Only floor-based keys reach this point. Bit 0 picks the floor shade and the rest picks the
    // badge.
    const bool odd = (key & 1U) != 0;
    painter.setBrush(ColorShading::argb(odd ? kFloorOdd : kFloorEven));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const PuzzleGridBoard::FaceKey kind = key & ~1U;
    if (kind == Face::player) {
        paintGlossyBadge(painter, rect, ColorShading::argb(config_.accentColor), QString::fromStdString(config_.icon));
    } else if (kind == Face::goal) {
        paintGlossyBadge(painter, rect, ColorShading::argb(kGoalBadge), QString::fromStdString(config_.goalIcon));
    }
}

void MazePathView::paintGlossyBadge(QPainter& painter, const QRectF& rect, const QColor& color, const QString& icon) {
    // The badge is the smaller cell side less a 1.2 margin on each side: a 40 × 40 cell gives
    // 37.6. At 4 pixels or less, nothing is drawn.
    const double side = std::min(rect.width(), rect.height()) - 2 * 1.2;
    if (side <= 4) {
        return;
    }
    // The circle sits 1 pixel high and its navy copy 2 pixels lower, so a shadow crescent shows
    // beneath it.
    const QRectF circle(rect.center().x() - side / 2, rect.center().y() - side / 2 - 1, side, side);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(kNavy));
    painter.drawEllipse(circle.translated(0, 2));
    // The light falls from the upper left.
    const QPointF centre(circle.center().x() - 0.35 * side / 2, circle.center().y() - 0.4 * side / 2);
    // The radius of 0.9 × side covers the far edge from the off-centre focus. The colour is
    // lightened at the centre, plain at 0.58 and darkened at the rim.
    QRadialGradient gradient(centre, 0.9 * side);
    gradient.setColorAt(0.0, ColorShading::shade(color, 0.22, 0.0, 0.96));
    gradient.setColorAt(0.58, color);
    gradient.setColorAt(1.0, ColorShading::shade(color, -0.18, 0.05, 1.0));
    painter.setBrush(gradient);
    painter.setPen(QPen(ColorShading::argb(kNavy), 1.6));
    painter.drawEllipse(circle.adjusted(0.8, 0.8, -0.8, -0.8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 140));
    const QSizeF oval(0.34 * side, 0.2 * side);
    // The translucent highlight oval is pushed towards the upper left, on the same side as the
    // light.
    const QPointF ovalCentre(circle.center().x() - 0.45 * (side - oval.width()) / 2,
                             circle.center().y() - 0.5 * (side - oval.height()) / 2);
    painter.drawEllipse(
        QRectF(ovalCentre.x() - oval.width() / 2, ovalCentre.y() - oval.height() / 2, oval.width(), oval.height()));
    // The padding grows with the badge: side 37.6 gives 3 + 4.5 ≈ 7.5.
    puzzle_faces::paintIcon(painter, circle, icon, Qt::white, 3 + side * 0.12);
    // Restores the pen and brush that paintFace set, so the caller's painter state is unchanged.
    painter.restore();
}

}  // namespace tolvaren
