/*
 * Draws the cluster pop game and turns clicks into engine moves. ClusterPopView owns a
 * ClusterPopEngine built from a copy of its config that is scaled by level and difficulty, and a
 * ClusterPopBoard sized from that same engine config. Each rebuild copies the engine grid into the
 * board, which compares it cell by cell and starts a flip on each change. The board lets mouse
 * events through, so the view maps a press and its release to a cell through the board's geometry
 * and passes a matching pair to the engine. Tile faces are cached as pixmaps keyed by value and
 * size, and the cache is dropped whenever the size, pixel ratio or palette changes.
 */
#include "games/families/casual/cluster_pop_game.h"

#include "core/session/game_session_controller.h"
#include "core/theme/theme_spec.h"
#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/icon_font.h"
#include "shared/rendering/matrix4.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

constexpr unsigned kFrameColor = 0xFF2563EB;
constexpr unsigned kSurfaceLight = 0xFFEFF6FF;
constexpr unsigned kSurfaceDark = 0xFF1E293B;
constexpr unsigned kWellLight = 0xFFDBEAFE;
constexpr unsigned kWellDark = 0xFF0F172A;
constexpr double kWellOpacity = 0.45;
// The board panel's corner radius is 20; the box inside it is clipped at
// what is left after the padding, the surface border and the frame.
constexpr double kBoardRadius = 20.0;
constexpr int kMaxWidth = 440;
constexpr int kMaxHeight = 540;
constexpr int kHudGap = 10;
constexpr unsigned kFallbackColor = 0xFF3B82F6;

QColor paletteColor(const ClusterPopConfig& config, int value) {
    if (config.palette.empty() || value < 0) {
        return ColorShading::argb(kFallbackColor);
    }
    // Values wrap around the palette: with four colours, value 5 takes palette[1]. Negative
    // values, kEmpty included, and an empty palette get the fallback colour.
    return ColorShading::argb(config.palette[static_cast<std::size_t>(value) % config.palette.size()]);
}

// Symbols wrap the same way; an empty symbol list or a negative value gives an empty string, which
// is passed to IconFont::paint unchanged.
QString symbolOf(const ClusterPopConfig& config, int value) {
    if (config.symbols.empty() || value < 0) {
        return {};
    }
    return QString::fromStdString(config.symbols[static_cast<std::size_t>(value) % config.symbols.size()]);
}

}  // namespace

// ---- board -------------------------------------------------------------------

ClusterPopBoard::ClusterPopBoard(const ClusterPopConfig& config, FrameTicker* ticker, QWidget* parent)
    : BoardBox(QSizeF(std::max(1, config.cols), std::max(1, config.rows)), parent),
      config_(config),
      ticker_(ticker),
      cells_(static_cast<std::size_t>(std::max(0, config.rows * config.cols))) {
    setFramed(true);
    setFrameColor(ColorShading::argb(kFrameColor));
    setClipRadius(kBoardRadius - kFramePadding - 1.5 - 5.0);
    // Clicks go through the board to the view, which resolves the cell in mouseReleaseEvent.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

// Example at t = 0.5: opacity (0.5 − 0.15) / 0.85 ≈ 0.41, angle 0.55 rad, scale 0.775. At rest (t
// = 1) the look is 1, 0, 1; ease-out-back overshoot up to 1.2 gives a small negative angle and a
// scale of up to 1.09.
ClusterPopBoard::FlipLook ClusterPopBoard::flipLook(double t) {
    const double v = std::clamp(t, 0.0, 1.2);
    return FlipLook{std::clamp((v - 0.15) / 0.85, 0.0, 1.0), (1.0 - v) * 1.1, std::clamp(0.55 + 0.45 * v, 0.1, 1.15)};
}

void ClusterPopBoard::setGrid(const std::vector<std::vector<int>>& grid) {
    // The first grid shown appears at once; later changes flip.
    const bool animate = hasGrid_;
    hasGrid_ = true;
    // Both the config and the grid bound the loops: rows or columns beyond the config are ignored,
    // and cells that a short grid leaves out keep what they show.
    for (int r = 0; r < config_.rows && r < static_cast<int>(grid.size()); ++r) {
        const auto& line = grid[static_cast<std::size_t>(r)];
        for (int c = 0; c < config_.cols && c < static_cast<int>(line.size()); ++c) {
            CellState& cell = cells_[static_cast<std::size_t>(r * config_.cols + c)];
            const int value = line[static_cast<std::size_t>(c)];
            if (value == cell.shown) {
                continue;
            }
            // previous is updated even when nothing animates, so a later flip always turns away
            // the content that was shown just before it.
            cell.previous = cell.shown;
            cell.shown = value;
            if (!animate) {
                continue;
            }
            // A cell's animator is created on its first change only and parented to the board, so
            // Qt deletes it with the board; each tick repaints the whole board.
            if (cell.flip == nullptr) {
                cell.flip = new AnimatedValue(1.0, kFlipMs, QEasingCurve(QEasingCurve::Linear), ticker_, this);
                connect(cell.flip, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
            }
            // Jumping to 0 restarts a flip already under way, so a cell changed twice in quick
            // succession turns away from its latest previous content.
            cell.flip->jumpTo(0.0);
            cell.flip->animateTo(1.0);
        }
    }
    update();
}

// Cells that never changed have no animator and count as resting.
bool ClusterPopBoard::isFlipping() const {
    return std::any_of(cells_.begin(), cells_.end(),
                       [](const CellState& cell) { return cell.flip != nullptr && cell.flip->isAnimating(); });
}

QRectF ClusterPopBoard::cellBox(int row, int col) const {
    const QRectF box = boxRect();
    if (box.isEmpty() || row < 0 || col < 0 || row >= config_.rows || col >= config_.cols) {
        return {};
    }
    const double rowHeight = box.height() / config_.rows;
    // Odd rows lose the indent from their width: in a box 300 wide with 8 columns, even-row cells
    // are 37.5 wide from x 0, and odd-row cells are (300 − 14) / 8 = 35.75 wide from x 14.
    const double indent = config_.hexOffset && row % 2 == 1 ? kHexIndent : 0.0;
    const double cellWidth = (box.width() - indent) / config_.cols;
    return QRectF(indent + col * cellWidth, row * rowHeight, cellWidth, rowHeight);
}

QRectF ClusterPopBoard::cellRect(int row, int col) const {
    const QRectF cell = cellBox(row, col);
    return cell.isEmpty() ? cell : cell.translated(boxRect().topLeft());
}

std::optional<std::pair<int, int>> ClusterPopBoard::cellAt(QPointF point) const {
    const QRectF box = boxRect();
    if (box.isEmpty() || !box.contains(point) || config_.rows <= 0 || config_.cols <= 0) {
        return std::nullopt;
    }
    const QPointF local = point - box.topLeft();
    // The clamps keep a point on the far edge, where the division yields rows or cols, inside the
    // last row or column.
    const int row = std::clamp(static_cast<int>(local.y() / (box.height() / config_.rows)), 0, config_.rows - 1);
    const double indent = config_.hexOffset && row % 2 == 1 ? kHexIndent : 0.0;
    // On an indented odd row, the strip left of the first cell belongs to no cell.
    if (local.x() < indent) {
        return std::nullopt;
    }
    const double cellWidth = (box.width() - indent) / config_.cols;
    const int col = std::clamp(static_cast<int>((local.x() - indent) / cellWidth), 0, config_.cols - 1);
    return std::make_pair(row, col);
}

const QPixmap& ClusterPopBoard::tileFace(int value, QSize size, qreal pixelRatio) {
    // Faces are rendered at device resolution, so a new pixel ratio invalidates every cached one.
    if (pixelRatio != facesRatio_) {
        faces_.clear();
        facesRatio_ = pixelRatio;
    }
    // The value fills the top 32 bits and the low 16 bits of width and height fill the rest.
    // kEmpty (−1) becomes all ones in the top half, so it never clashes with a colour index.
    const quint64 key = (static_cast<quint64>(static_cast<quint32>(value)) << 32) |
                        (static_cast<quint64>(size.width() & 0xFFFF) << 16) | static_cast<quint64>(size.height() & 0xFFFF);
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double radius = std::min(kCellRadius, std::min(size.width(), size.height()) / 2.0);
    // Empty wells take their colour from the light or dark palette, which is why a palette change
    // clears the cache.
    if (value == ClusterPopEngine::kEmpty) {
        const bool dark = ThemeSpec::isDarkPalette(palette());
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::withAlpha(ColorShading::argb(dark ? kWellDark : kWellLight), kWellOpacity));
        painter.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
    } else {
        // The face is kTileDepth shorter than the pixmap, leaving room below it for the block's
        // raised side; for example, a 40-pixel cell gets a 37-pixel face.
        const QRectF face(0, 0, size.width(), std::max(1.0, size.height() - kTileDepth));
        CartoonBlock3D::paintTile(painter, face,
                                  CartoonBlock3D::Look{paletteColor(config_, value), radius, kTileDepth, kTileBorder});
        // The symbol is at most kSymbolSize and keeps 2 pixels clear on each side; a face too
        // small for a glyph wider than 2 pixels gets no symbol.
        const double symbol = std::min({kSymbolSize, face.width() - 4, face.height() - 4});
        if (symbol > 2) {
            const QRectF glyph(face.center().x() - symbol / 2, face.center().y() - symbol / 2, symbol, symbol);
            IconFont::paint(painter, glyph, symbolOf(config_, value), Qt::white);
        }
    }
    painter.end();
    // The returned reference points into the hash and stays valid only until the next insert or
    // clear.
    return *faces_.insert(key, pixmap);
}

void ClusterPopBoard::paintContent(QPainter& painter, int value, const QRectF& inner, std::optional<double> t,
                                   qreal pixelRatio) {
    // Rounding size and position to whole pixels keeps resting tiles crisp and lets cells of equal
    // rounded size share one cached face.
    const QSize size(std::max(1, static_cast<int>(std::round(inner.width()))),
                     std::max(1, static_cast<int>(std::round(inner.height()))));
    const QPixmap& face = tileFace(value, size, pixelRatio);
    const QPointF topLeft(std::round(inner.left()), std::round(inner.top()));
    if (!t) {
        painter.drawPixmap(topLeft, face);
        return;
    }
    const FlipLook look = flipLook(*t);
    // Early in a flip (t at or below 0.15) the content is fully transparent, so nothing is drawn.
    if (look.opacity <= 0.0) {
        return;
    }
    Matrix4 matrix;
    // Entry (3,2) adds perspective, so the rotation about Y foreshortens the tile. The rotation
    // and scale are combined with the painter's current transform, centred on the cell.
    matrix.set(3, 2, 0.002);
    matrix.rotateY(look.angle);
    matrix.scale(look.scale, look.scale);
    painter.save();
    painter.setOpacity(painter.opacity() * look.opacity);
    painter.setTransform(matrix.toTransform(inner.center()), true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(topLeft, face);
    painter.restore();
}

void ClusterPopBoard::paintWorld(QPainter& painter) {
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    for (int r = 0; r < config_.rows; ++r) {
        for (int c = 0; c < config_.cols; ++c) {
            const CellState& cell = cells_[static_cast<std::size_t>(r * config_.cols + c)];
            const QRectF inner = cellBox(r, c).adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
            if (inner.width() <= 0 || inner.height() <= 0) {
                continue;
            }
            // A resting cell, including one that never changed, is a single blit of its current
            // content.
            if (cell.flip == nullptr || !cell.flip->isAnimating()) {
                paintContent(painter, cell.shown, inner, std::nullopt, pixelRatio);
                continue;
            }
            const double progress = cell.flip->value();
            // The old content is drawn first so the new content covers it. The old content's t
            // falls from 1 to 0 through ease-in, while the new content's t rises through
            // ease-out-back, whose overshoot above 1 flipLook clamps at 1.2.
            paintContent(painter, cell.previous, inner, Easing::at(Easing::easeIn(), 1.0 - progress), pixelRatio);
            paintContent(painter, cell.shown, inner, Easing::at(Easing::easeOutBack(), progress), pixelRatio);
        }
    }
}

void ClusterPopBoard::resizeEvent(QResizeEvent* event) {
    BoardBox::resizeEvent(event);
    // Cell sizes follow the widget size; keys include the size, so this only drops faces of old
    // sizes that would otherwise pile up.
    faces_.clear();
}

void ClusterPopBoard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        faces_.clear();
    }
    BoardBox::changeEvent(event);
}

// ---- view --------------------------------------------------------------------

ClusterPopConfig ClusterPopView::scaledConfig(const ClusterPopConfig& config, int level, GameDifficulty difficulty) {
    ClusterPopConfig scaled = config;
    scaled.targetScore = family::scaleInt(config.targetScore, level, kGoalFactor);
    const bool harder = difficulty == GameDifficulty::hard || difficulty == GameDifficulty::expert;
    // With a base of 4 colours the engine plays 5 on hard or expert and 4 otherwise. The result is
    // always clamped to 3 … 8, so a base of 2 becomes 3 and 8 stays 8.
    scaled.colorCount = std::clamp(config.colorCount + (harder ? 1 : 0), 3, 8);
    return scaled;
}

ClusterPopView::ClusterPopView(GameSessionController* controller, ClusterPopConfig config, QWidget* parent,
                               FrameTicker* ticker)
    : FamilyViewBase(controller, parent),
      config_(std::move(config)),
      engine_(scaledConfig(config_, sessionLevel(), sessionDifficulty()), sessionSeed()),
      goalChip_(family_chips::plainChip()),
      movesChip_(family_chips::plainChip()),
      board_(new ClusterPopBoard(engine_.config(), ticker)) {
    // Members are built in declaration order, so the engine reads config_ after the config was
    // moved into it. The board takes the engine's scaled config, so both agree on rows and cols.
    installRestartRule([this] { return engine_.moves() > 0; }, [this] { engine_.reset(); });

    auto* hud = new FamilyHudRow;
    hud_ = hud;
    hud->addChip(goalChip_);
    hud->addChip(movesChip_);

    // Presses go to the view, which finds the cell under them.
    auto* column = new QWidget;
    column->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    column->setMaximumSize(kMaxWidth, kMaxHeight);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(kHudGap);
    columnLayout->addWidget(hud);
    columnLayout->addWidget(board_, 1);
    column_ = column;

    // The column is centred at most kMaxWidth × kMaxHeight.
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(0);
    row->addWidget(column, 1);
    row->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addStretch(0);
    layout->addLayout(row, 1);
    layout->addStretch(0);

    // The theme is applied first so the surface colour is set; the first setGrid then shows the
    // deal without flips.
    applyTheme();
    board_->setGrid(engine_.grid());
    refreshTexts();
}

QPointF ClusterPopView::cellCenter(int row, int col) const {
    // cellRect is in board coordinates; mapping it into the view gives the point a click must hit.
    return board_->mapTo(this, board_->cellRect(row, col).center());
}

std::optional<std::pair<int, int>> ClusterPopView::cellAtViewPoint(QPointF point) const {
    return board_->cellAt(board_->mapFrom(this, point));
}

void ClusterPopView::handleTap(int row, int col) {
    const bool accepted = engine_.tap(row, col);
    // accepted tells the session whether the tap counted; a refused tap leaves the grid, score and
    // end flags as they were.
    reportAcceptedInput(accepted, engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

void ClusterPopView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    goalChip_->setText(texts.hudGoal() + QStringLiteral(": ") + QString::number(engine_.config().targetScore));
    movesChip_->setText(texts.gameMoves() + QStringLiteral(": ") + QString::number(engine_.moves()));
}

void ClusterPopView::rebuild() {
    board_->setGrid(engine_.grid());
    refreshTexts();
    update();
}

void ClusterPopView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Only a left press records a cell; a press off the grid records none, so its release does
        // nothing.
        pressedCell_ = cellAtViewPoint(event->position());
    }
    event->accept();
}

void ClusterPopView::mouseReleaseEvent(QMouseEvent* event) {
    const auto pressed = pressedCell_;
    // pressedCell_ is cleared on every release, so a release can never pair with an older press.
    pressedCell_.reset();
    event->accept();
    // A tap needs a left-button press and release over the same cell; dragging to another cell
    // cancels it.
    if (event->button() != Qt::LeftButton || !pressed || cellAtViewPoint(event->position()) != pressed) {
        return;
    }
    // Any exception from the engine or the session is swallowed here and does not propagate out of
    // the event handler.
    try {
        handleTap(pressed->first, pressed->second);
    } catch (...) {
    }
}

void ClusterPopView::fitContents() {
    // The board is as high as its width allows, the HUD right above it and
    // the two centred together, so no gap opens between them.
    const int columnWidth = std::max(0, std::min(width() - 24, kMaxWidth));
    const double chrome = std::ceil(board_->frameChrome());
    const double boxWidth = std::max(0.0, columnWidth - 2 * chrome);
    const int rows = std::max(1, engine_.config().rows);
    const int cols = std::max(1, engine_.config().cols);
    // Example: a 376-wide column with frame chrome of 10 leaves a box 356 wide; 10 rows of 8
    // columns make it 445 tall, and twice the chrome plus the shadow are added to that.
    const int boardHeight =
        static_cast<int>(std::ceil(boxWidth * rows / cols + 2 * chrome + CartoonBoard3D::kShadow));
    const int hudHeight = hud_->heightForWidth(columnWidth);
    // The column is capped at kMaxHeight even if a tall grid would need more.
    column_->setMaximumHeight(std::min(kMaxHeight, hudHeight + kHudGap + boardHeight));
}

void ClusterPopView::changeEvent(QEvent* event) {
    // The base class handles the event first; a palette change then recolours the board surface.
    FamilyViewBase::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyTheme();
    }
}

void ClusterPopView::applyTheme() {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    board_->setSurfaceColor(ColorShading::argb(dark ? kSurfaceDark : kSurfaceLight));
}

}  // namespace tolvaren
