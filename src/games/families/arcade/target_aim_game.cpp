/*
 * The target aim view: a HUD line over a BoardBox field, with a GestureArea laid over it. The
 * field only paints: the arena, the bullseye at the engine's target and the last hit marker. Each
 * tap down on the gestures goes to tapAt. tapAt turns the press into field fractions for shoot and
 * reports the score and result. eventFilter keeps the gestures the same size and place as the
 * field, and resizeEvent caps the heights so the HUD stays next to the field.
 */
#include "games/families/arcade/target_aim_game.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/gesture_area.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

namespace {

constexpr int kMaxWidth = 420;
constexpr int kMaxHeight = 520;
constexpr int kGap = 8;
constexpr double kClipRadius = 18.0;

}  // namespace

TargetAimConfig TargetAimView::scaledConfig(const TargetAimConfig& config, int level) {
    TargetAimConfig scaled = config;
    scaled.targetScore = family::scaleInt(config.targetScore, level, kGoalFactor);
    return scaled;
}

TargetAimView::TargetAimView(GameSessionController* controller, TargetAimConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent),
      config_(std::move(config)),
      engine_(scaledConfig(config_, sessionLevel()), sessionSeed()),
      hud_(new QLabel),
      field_(new BoardBox(QSizeF(kFieldWidth, kFieldHeight))) {
    // Once a shot is spent, the round counts as started. The engine's reset refills the shots and
    // draws a new target.
    installRestartRule([this] { return engine_.shotsLeft() < engine_.config().shots; }, [this] { engine_.reset(); });

    hud_->setTextFormat(Qt::PlainText);
    hud_->setAlignment(Qt::AlignCenter);
    hud_->setWordWrap(true);
    hud_->setFont(AppFonts::font(15, 800));
    field_->setClipRadius(kClipRadius);
    field_->setPainter([this](QPainter& painter, const BoardBox& box) { paintField(painter, box); });
    // This filter lets the view follow the field's resizes and moves, to keep the gestures over
    // it.
    field_->installEventFilter(this);
    // The field only draws (input passes through it): the gestures lie over
    // it as a sibling of the same geometry.
    gestures_ = new GestureArea(this);
    gestures_->setCursor(Qt::CrossCursor);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { tapAt(at); });

    column_ =
        layOutCentredColumn({{hud_}, {field_, 1}}, QSize(kMaxWidth, kMaxHeight), kGap, QMargins(12, 8, 12, 6 + 6));
    // The gestures move into the column that holds the field, so the field geometry copied in
    // eventFilter lines up with them.
    gestures_->setParent(column_);
    gestures_->show();
    refreshTexts();
}

// Maps field fractions to view coordinates through the box rectangle. For example, x 0.5 in a box
// at left 10 and 300 wide is 160 in the field, then mapped into the view.
QPointF TargetAimView::fieldPoint(double x, double y) const {
    const QRectF box = field_->boxRect();
    return field_->mapTo(this, QPointF(box.left() + x * box.width(), box.top() + y * box.height()));
}

void TargetAimView::tapAt(QPointF position) {
    try {
        const QRectF box = field_->boxRect();
        // A press outside the box, such as on the margin around it, is not a shot. An empty box is
        // also refused, which avoids dividing by a zero width.
        if (box.isEmpty() || !box.contains(position)) {
            return;
        }
        // Example: a press at (160, 90) in a box at (10, 10), 300 × 400, shoots at (0.5, 0.2).
        engine_.shoot((position.x() - box.left()) / box.width(), (position.y() - box.top()) / box.height());
        reportEveryInput(engine_.score(), resultOf(engine_.won(), engine_.lost()));
    } catch (...) {
    }
}

void TargetAimView::refreshTexts() {
    const auto& texts = currentTexts();
    const QString dot = QStringLiteral(" \u2022 ");
    hud_->setText(texts.hudRound() + QStringLiteral(": ") + QString::number(engine_.shotsLeft()) + dot +
                  texts.hudWind() + QStringLiteral(": ") +
                  // "→ +12" keeps its arrow and sign in a right-to-left sentence.
                  BidiText::leftToRightUnit(QString::fromStdString(TargetAimEngine::windText(engine_.wind()))) +
                  dot + texts.hudGoal() +
                  QStringLiteral(": ") + QString::number(engine_.config().targetScore));
}

void TargetAimView::rebuild() {
    refreshTexts();
    field_->update();
}

bool TargetAimView::eventFilter(QObject* watched, QEvent* event) {
    // Both a resize and a move of the field change its geometry, so each one copies it to the
    // gestures.
    if (watched == field_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        gestures_->setGeometry(field_->geometry());
        // Raising keeps the gestures above the field, so presses reach them.
        gestures_->raise();
    }
    return FamilyViewBase::eventFilter(watched, event);
}

void TargetAimView::resizeEvent(QResizeEvent* event) {
    FamilyViewBase::resizeEvent(event);
    // The field no taller than its box and the column no taller than both, so
    // that the line above stays next to the field.
    const int columnWidth = std::max(0, std::min(width() - 24, kMaxWidth));
    // The field's maximum height follows its width. The column's maximum height is the HUD plus
    // the gap plus that field height, capped at kMaxHeight.
    field_->limitHeightToWidth(columnWidth);
    column_->setMaximumHeight(std::min(kMaxHeight, hud_->heightForWidth(columnWidth) + kGap + field_->maximumHeight()));
}

void TargetAimView::paintField(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    const QColor field = ColorShading::argb(config_.fieldColor);
    painter.setRenderHint(QPainter::Antialiasing);
    Cartoon3D::drawPerspectiveArena(painter, size, ColorShading::argb(0xFF16A34A), ColorShading::argb(0xFF86EFAC),
                                    ColorShading::shade(field, 0.1, 0.15, 0.92),
                                    ColorShading::shade(field, -0.14, 0.1, 0.85), 0.56, true);
    // The target is placed in field fractions times the box size. The rings are 0.2 of the box
    // width across.
    Cartoon3D::drawBullseyeTarget(painter, QPointF(engine_.targetX() * size.width(), engine_.targetY() * size.height()),
                                  ColorShading::argb(config_.accentColor), 0.2 * size.width());
    // No marker is drawn before the first shot, because reset clears both coordinates.
    if (engine_.lastHitX() && engine_.lastHitY()) {
        const QPointF hit(*engine_.lastHitX() * size.width(), *engine_.lastHitY() * size.height());
        Cartoon3D::drawStarburst(painter, hit, 18);
        Cartoon3D::drawSphere(painter, hit, ColorShading::argb(0xFFEF4444), 7.5);
    }
}

}  // namespace tolvaren
