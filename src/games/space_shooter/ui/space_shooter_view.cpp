#include "games/space_shooter/ui/space_shooter_view.h"

#include "core/audio/game_audio.h"
#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "games/common/board_box.h"
#include "games/common/frame_clock.h"
#include "games/common/fresh_engine_on_restart.h"
#include "games/common/gesture_area.h"
#include "games/common/stat_pill.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tolvaren {
namespace {

constexpr quint32 kChipColor = 0xFFFEF9C3;
constexpr double kChipTextSize = 13.5;
constexpr quint32 kFrameColor = 0xFF4F46E5;
constexpr quint32 kSurfaceColor = 0xFF090D1F;
constexpr double kFieldRadius = 16;
constexpr quint32 kBulletGlow = 0xFF38BDF8;
constexpr quint32 kBulletCore = 0xFF7DD3FC;
constexpr quint32 kEnemy = 0xFFEF4444;
constexpr quint32 kToughEnemy = 0xFFF59E0B;
constexpr quint32 kEnemyEyes = 0xFFFEF08A;
constexpr quint32 kExhaust = 0xFFF97316;
constexpr quint32 kHullTop = 0xFF818CF8;
constexpr quint32 kHullBottom = 0xFF4F46E5;
constexpr quint32 kCockpit = 0xFF38BDF8;

QPolygonF triangle(QPointF a, QPointF b, QPointF c) {
    return QPolygonF({a, b, c});
}

}  // namespace

SpaceShooterView::SpaceShooterView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), controller_(controller) {
    setFocusPolicy(Qt::StrongFocus);
    chip_ = new StatPill(ColorShading::argb(kChipColor), kChipTextSize, this);

    board_ = new BoardBox(QSizeF(SpaceShooterEngine::kWidth, SpaceShooterEngine::kHeight), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(kFrameColor));
    board_->setSurfaceColor(ColorShading::argb(kSurfaceColor));
    board_->setClipRadius(kFieldRadius);
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { paintField(painter, box); });
    board_->installEventFilter(this);

    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { pointAt(at); });
    connect(gestures_, &GestureArea::dragStarted, this, [this](QPointF, QPointF at) { pointAt(at); });
    connect(gestures_, &GestureArea::dragUpdated, this, [this](QPointF at, QPointF) { pointAt(at); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 4, 16, 12);
    column->setSpacing(8);
    column->addWidget(chip_, 0, Qt::AlignHCenter);
    column->addWidget(board_, 1);

    initFresh();
    new FreshEngineOnRestart(controller, this, [this] { initFresh(); });
    new FrameClock(controller, this, [this](double dt) { step(dt); }, ticker);
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, &SpaceShooterView::refreshChip);
}

SpaceShooterView::~SpaceShooterView() = default;

void SpaceShooterView::initFresh() {
    engine_.emplace(controller_ ? controller_->difficulty() : GameDifficulty::normal,
                    controller_ ? controller_->dailySeed() : std::nullopt);
    refreshChip();
    board_->update();
}

void SpaceShooterView::step(double dt) {
    const bool destroyed = engine_->step(dt);
    const QPointer<SpaceShooterView> alive(this);
    if (destroyed && controller_) {
        if (GameAudio* audio = controller_->audio()) {
            audio->playMerge();
        }
        controller_->updateScore(engine_->score);
    }
    if (!alive) {
        return;
    }
    if (engine_->lives != shownLives_) {
        refreshChip();
    }
    if (engine_->gameOver && controller_) {
        controller_->finish(engine_->score, GameSessionStatus::lost);
    }
    if (alive) {
        board_->update();
    }
}

void SpaceShooterView::pointAt(QPointF at) {
    if (const auto world = board_->toWorld(at)) {
        engine_->setShipX(world->x());
        board_->update();
    }
}

void SpaceShooterView::refreshChip() {
    shownLives_ = engine_->lives;
    chip_->setText(currentTexts().gameLives() + QStringLiteral(": ") +
                   QStringLiteral("\u2764\uFE0F").repeated(std::max(0, engine_->lives)));
}

void SpaceShooterView::keyPressEvent(QKeyEvent* event) {
    const auto direction = GameInputAdapter::directionFromKey(event->key());
    if (direction == GameDirection::left || direction == GameDirection::right) {
        event->accept();
        engine_->moveShip(direction == GameDirection::left ? -kKeyStep : kKeyStep);
        board_->update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SpaceShooterView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!focusTaken_) {
        focusTaken_ = true;
        setFocus(Qt::OtherFocusReason);
    }
}

bool SpaceShooterView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(board_->geometry());
        gestures_->raise();
        sky_.invalidate();
    }
    return QWidget::eventFilter(watched, event);
}

void SpaceShooterView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        sky_.invalidate();
    }
}

void SpaceShooterView::paintField(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    sky_.paint(painter, size.toSize(), QStringLiteral("space_shooter"), [size](QPainter& p) {
        const double w = size.width();
        const double h = size.height();
        QLinearGradient sky(0, 0, 0, h);
        sky.setColorAt(0.0, ColorShading::argb(0xFF090D1F));
        sky.setColorAt(0.5, ColorShading::argb(0xFF1E1B4B));
        sky.setColorAt(1.0, ColorShading::argb(0xFF0F172A));
        p.fillRect(QRectF(0, 0, w, h), sky);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        QColor star(Qt::white);
        star.setAlphaF(0.45);
        p.setBrush(star);
        for (int i = 0; i < 24; ++i) {
            const double radius = i % 3 == 0 ? 1.8 : 1.1;
            p.drawEllipse(QPointF((73 * i + 19) % 100 / 100.0 * w, (41 * i + 7) % 100 / 100.0 * h), radius, radius);
        }
    });

    const SpaceShooterEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    QColor glow = ColorShading::argb(kBulletGlow);
    glow.setAlphaF(0.45);
    const QColor core = ColorShading::argb(kBulletCore);
    for (const Bullet& bullet : e.bullets) {
        const QPointF c(bullet.x * sx, bullet.y * sy);
        const double hw = 2.75 * sx;
        const double hh = 7 * sy;
        painter.setBrush(glow);
        painter.drawRoundedRect(QRectF(c.x() - hw - 1.5, c.y() - hh - 1.5, 2 * hw + 3, 2 * hh + 3), 4, 4);
        painter.setBrush(core);
        painter.drawRoundedRect(QRectF(c.x() - hw, c.y() - hh, 2 * hw, 2 * hh), 3, 3);
    }
    const QColor eyes = ColorShading::argb(kEnemyEyes);
    for (const EnemyShip& enemy : e.enemies) {
        const QPointF c(enemy.x * sx, enemy.y * sy);
        Cartoon3D::drawExtrudedBox(painter, QRectF(c.x() - 15 * sx, c.y() - 11 * sy, 30 * sx, 22 * sy),
                                   ColorShading::argb(enemy.hp < 2 ? kEnemy : kToughEnemy), 4, 7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(eyes);
        painter.drawEllipse(QPointF(c.x() - 5.5 * sx, c.y() - sy), 2.5 * sx, 2.5 * sx);
        painter.drawEllipse(QPointF(c.x() + 5.5 * sx, c.y() - sy), 2.5 * sx, 2.5 * sx);
    }

    const double g = e.shipX * sx;
    const double h = SpaceShooterEngine::kShipY * sy;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(kExhaust));
    painter.drawPolygon(triangle({g - 6 * sx, h + 13 * sy}, {g, h + 24 * sy}, {g + 6 * sx, h + 13 * sy}));
    painter.setBrush(ColorShading::argb(Cartoon3D::kNavy));
    painter.drawPolygon(triangle({g, h - 15 * sy}, {g - 17 * sx, h + 17 * sy}, {g + 17 * sx, h + 17 * sy}));
    QLinearGradient hull(QPointF(g, h - 17 * sy), QPointF(g, h + 17 * sy));
    hull.setColorAt(0.0, ColorShading::argb(kHullTop));
    hull.setColorAt(1.0, ColorShading::argb(kHullBottom));
    painter.setBrush(hull);
    painter.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(triangle({g, h - 19 * sy}, {g - 17 * sx, h + 14 * sy}, {g + 17 * sx, h + 14 * sy}));
    Cartoon3D::drawSphere(painter, QPointF(g, h + 2 * sy), ColorShading::argb(kCockpit), 6.2 * sx);
}

}  // namespace tolvaren
