/*
 * Keeps three lists of short-lived stage effects: spinning particles, tap ripples and score pops.
 * Spawn calls append to these lists, step(dt) ages and moves the effects, and paint() draws them
 * with the caller's painter. Every random choice goes through r(), so a fixed RandomSource makes
 * spawns repeatable, and the order of the draws is part of the result. Each effect carries an
 * anchor number: moveAnchor() remaps that anchor's effects when their area moves or resizes, and
 * usesAnchor() reports whether any of them are left. Taps and bursts stop spawning at their caps,
 * but fireworks have no cap.
 */
#include "shared/rendering/stage_effects.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/matrix4.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tolvaren {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr quint32 kNavy = 0xFF0F172A;

// Built once on first use; the order matters because popColor's two colours equal entries 0 and 1.
const std::array<QColor, 6>& effectsPalette() {
    static const std::array<QColor, 6> colors = {
        QColor::fromRgba(0xFFFACC15), QColor::fromRgba(0xFFF97316), QColor::fromRgba(0xFFFB7185),
        QColor::fromRgba(0xFF34D399), QColor::fromRgba(0xFF38BDF8), QColor::fromRgba(0xFFA855F7)};
    return colors;
}

}  // namespace

// An empty source falls back to the global generator, whose generateDouble yields values in [0,
// 1).
StageEffects::StageEffects(RandomSource random) : m_random(std::move(random)) {
    if (!m_random) {
        m_random = [] { return QRandomGenerator::global()->generateDouble(); };
    }
}

double StageEffects::r() {
    return m_random();
}

const QColor& StageEffects::paletteColor(int index) {
    // Out-of-range indices clamp to the first or last colour instead of reading past the array.
    return effectsPalette()[static_cast<std::size_t>(std::clamp(index, 0, 5))];
}

QColor StageEffects::randomPaletteColor() {
    // floor(r × 6) spreads [0, 1) over indices 0–5, e.g. 0.51 gives 3; a draw of exactly 1 would
    // give 6, which clamps to 5.
    return paletteColor(static_cast<int>(std::floor(r() * 6.0)));
}

// Ranges of one kind of particle: a value "r × range + min" takes one random draw.
struct StageEffects::ParticleRecipe {
    // Spark example: speedRange 95 and speedMin 55 give a speed from 55 up to just under 150.
    double speedRange, speedMin;
    double lift;  // subtracted from the upward velocity
    // Added to vy per unit of dt in step(), so a positive value pulls towards larger y, against
    // lift.
    double gravity;
    double sizeRange, sizeMin;
    double lifeRange, lifeMin;
    double spinX, spinY, spinZ;  // spin = (r − 0.5) × factor
};

// Draws ten values in a fixed order after the caller's angle draws: speed, size, colour, life,
// three start rotations in [0, 6) radians, then three spins. Changing this order changes the
// particles a fixed source yields.
StageEffects::Particle StageEffects::makeParticle(QPointF at, double angle, int shape, const ParticleRecipe& recipe,
                                                  int anchor) {
    Particle p;
    p.anchor = anchor;
    p.x = at.x();
    p.y = at.y();
    const double speed = r() * recipe.speedRange + recipe.speedMin;
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed - recipe.lift;
    p.gravity = recipe.gravity;
    p.size = r() * recipe.sizeRange + recipe.sizeMin;
    p.color = randomPaletteColor();
    p.shape = shape;
    p.life = r() * recipe.lifeRange + recipe.lifeMin;
    p.rotX = r() * 6;
    p.rotY = r() * 6;
    p.rotZ = r() * 6;
    p.spinX = (r() - 0.5) * recipe.spinX;
    p.spinY = (r() - 0.5) * recipe.spinY;
    p.spinZ = (r() - 0.5) * recipe.spinZ;
    return p;
}

void StageEffects::spawnTap(QPointF position, int anchor) {
    if (static_cast<int>(m_ripples.size()) < kMaxRipples) {
        m_ripples.push_back(Ripple{position, randomPaletteColor(), 0.0, anchor});
    }
    // The cap is checked once per tap, so the list can pass it by up to three particles.
    if (static_cast<int>(m_particles.size()) < kTapParticleCap) {
        // Sparks get speed 55–150, lift 30, gravity 280, size 5–9 and life 0.42–0.62.
        static const ParticleRecipe spark{95, 55, 30, 280, 4, 5, 0.2, 0.42, 14, 16, 12};
        for (int n = 0; n < 4; ++n) {
            const double angle = r() * 2 * kPi;
            // Shapes alternate between star (1) and diamond (2); the rounded card (0) appears only
            // in bursts and fireworks.
            m_particles.push_back(makeParticle(position, angle, n % 2 == 0 ? 1 : 2, spark, anchor));
        }
    }
}

QString StageEffects::popText(int delta, int combo) {
    // A combo of 3 wins over a large delta: (150, 3) gives "🔥 +150 ×3", (150, 1) gives "★ +150",
    // and (20, 1) gives "+20".
    if (combo >= 3) {
        return QStringLiteral("🔥 +") + QString::number(delta) + QStringLiteral(" ×") + QString::number(combo);
    }
    if (delta >= 100) {
        return QStringLiteral("★ +") + QString::number(delta);
    }
    return QStringLiteral("+") + QString::number(delta);
}

QColor StageEffects::popColor(int delta, int combo) {
    return QColor::fromRgba(delta >= 100 || combo >= 3 ? 0xFFF97316 : 0xFFFACC15);
}

QPointF StageEffects::limitBurstPoint(QPointF point, QSizeF stageSize) {
    // Keeps the point 68 from each side and 48 from the top and bottom. On a stage narrower than
    // 136, x is pinned to 68; on one under 112 high, y stays within 48–64.
    const double x = std::clamp(point.x(), 68.0, std::max(68.0, stageSize.width() - 68.0));
    const double y = std::clamp(point.y(), 48.0, std::max(64.0, stageSize.height() - 48.0));
    return QPointF(x, y);
}

void StageEffects::spawnScoreBurst(QPointF point, QSizeF stageSize, int delta, int combo, int anchor) {
    const QPointF at = limitBurstPoint(point, stageSize);
    if (static_cast<int>(m_pops.size()) < kMaxPops) {
        m_pops.push_back(ScorePop{at, popText(delta, combo), popColor(delta, combo), 0.0, anchor});
    }
    // Bigger scores throw more confetti: 150 gives 18 pieces, 60 gives 12 and 30 gives 8.
    const int count = delta >= 120 ? 18 : delta >= 40 ? 12 : 8;
    // As with taps, the cap is checked once, so a burst can overshoot it by up to count − 1.
    if (static_cast<int>(m_particles.size()) < kBurstParticleCap) {
        static const ParticleRecipe confetti{190, 90, 95, 360, 5.5, 6.5, 0.36, 0.68, 16, 18, 14};
        for (int n = 0; n < count; ++n) {
            // Two draws per piece pick an angle in [−0.9π, −0.1π), shifted to [−0.3π, 0.5π) when
            // the second draw is below 0.5.
            double angle = r() * 0.8 * kPi - 0.9 * kPi;
            if (r() < 0.5) {
                angle += 0.6 * kPi;
            }
            m_particles.push_back(makeParticle(at, angle, n % 3, confetti, anchor));
        }
    }
}

void StageEffects::spawnVictoryFireworks(QSizeF stageSize, int anchor) {
    // A stage without a positive size falls back to 360 × 480.
    const double w = stageSize.width() > 0 ? stageSize.width() : 360.0;
    const double h = stageSize.height() > 0 ? stageSize.height() : 480.0;
    const std::array<QPointF, 3> origins = {QPointF(0.25 * w, 0.32 * h), QPointF(0.5 * w, 0.24 * h),
                                            QPointF(0.75 * w, 0.32 * h)};
    // No cap applies here: each call adds 3 × 16 = 48 particles.
    static const ParticleRecipe firework{210, 110, 120, 310, 6.5, 7.5, 0.55, 1.05, 16, 18, 14};
    for (const QPointF& origin : origins) {
        for (int n = 0; n < 16; ++n) {
            const double angle = r() * 2 * kPi;
            m_particles.push_back(makeParticle(origin, angle, n % 3, firework, anchor));
        }
    }
}

void StageEffects::step(double dt) {
    // Walking backwards lets erase remove an item without skipping the next one.
    for (auto i = m_particles.size(); i-- > 0;) {
        Particle& p = m_particles[i];
        p.age += dt;
        // A particle is removed without moving on the step where its age reaches its life.
        if (p.age >= p.life) {
            m_particles.erase(m_particles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The position moves with the old velocity before gravity updates vy; the 0.985 damping of
        // vx applies once per call, whatever dt is.
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.vy += p.gravity * dt;
        p.vx *= 0.985;
        p.rotX += p.spinX * dt;
        p.rotY += p.spinY * dt;
        p.rotZ += p.spinZ * dt;
    }
    for (auto i = m_ripples.size(); i-- > 0;) {
        m_ripples[i].age += dt;
        if (m_ripples[i].age >= kRippleLife) {
            m_ripples.erase(m_ripples.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (auto i = m_pops.size(); i-- > 0;) {
        m_pops[i].age += dt;
        if (m_pops[i].age >= kPopLife) {
            m_pops.erase(m_pops.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Maps proportionally, e.g. (50, 10) from (0, 0, 100, 100) to (0, 0, 200, 100) gives (100, 10);
// from needs a non-zero width and height.
QPointF StageEffects::mapBetween(QPointF point, const QRectF& from, const QRectF& to) {
    return QPointF(to.x() + (point.x() - from.x()) * to.width() / from.width(),
                   to.y() + (point.y() - from.y()) * to.height() / from.height());
}

void StageEffects::moveAnchor(int anchor, const QRectF& from, const QRectF& to) {
    // Skipping empty rects also keeps mapBetween from dividing by zero; an unchanged rect needs no
    // work.
    if (from.isEmpty() || to.isEmpty() || from == to) {
        return;
    }
    for (Particle& p : m_particles) {
        if (p.anchor == anchor) {
            const QPointF moved = mapBetween(QPointF(p.x, p.y), from, to);
            p.x = moved.x();
            p.y = moved.y();
        }
    }
    for (Ripple& ripple : m_ripples) {
        if (ripple.anchor == anchor) {
            ripple.position = mapBetween(ripple.position, from, to);
        }
    }
    for (ScorePop& pop : m_pops) {
        if (pop.anchor == anchor) {
            pop.position = mapBetween(pop.position, from, to);
        }
    }
}

bool StageEffects::usesAnchor(int anchor) const {
    const auto carries = [anchor](const auto& effect) { return effect.anchor == anchor; };
    return std::any_of(m_particles.begin(), m_particles.end(), carries) ||
           std::any_of(m_ripples.begin(), m_ripples.end(), carries) ||
           std::any_of(m_pops.begin(), m_pops.end(), carries);
}

// Ripples are kept, so tap feedback finishes while particles and pops vanish.
void StageEffects::clearParticlesAndPops() {
    m_particles.clear();
    m_pops.clear();
}

void StageEffects::clear() {
    clearParticlesAndPops();
    m_ripples.clear();
}

// Ten points, 36° apart starting at −π/2, alternate between radius size and 0.46 × size.
QPolygonF StageEffects::starPolygon(double size) {
    QPolygonF polygon;
    for (int k = 0; k < 10; ++k) {
        const double angle = k * kPi / 5.0 - kPi / 2.0;
        const double distance = k % 2 == 0 ? size : 0.46 * size;
        polygon << QPointF(std::cos(angle) * distance, std::sin(angle) * distance);
    }
    return polygon;
}

QPainterPath StageEffects::starPath(double size) {
    QPainterPath path;
    path.addPolygon(starPolygon(size));
    // Closes the subpath so the last inner point joins the first tip.
    path.closeSubpath();
    return path;
}

void StageEffects::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Ripple& ripple : m_ripples) {
        // The radius eases from 8 to 42 while alpha falls from 0.65 to 0 and pen width from 3.2 to
        // 1.28; the 0.825 factor flattens the ring vertically.
        const double p = std::clamp(ripple.age / kRippleLife, 0.0, 1.0);
        const double g = Easing::at(Easing::easeOutCubic(), p);
        const double radius = 8 + 34 * g;
        QPen pen(ColorShading::withAlpha(ripple.color, (1 - p) * 0.65), (1 - 0.6 * p) * 3.2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ripple.position, radius, 0.825 * radius);
    }
    const QColor navy = QColor::fromRgba(kNavy);
    const QColor black(0, 0, 0);
    // Saved so each particle's transform can be built on top of the caller's and then put back.
    const QTransform base = painter.transform();
    QPen outline(navy, 1.4);
    outline.setJoinStyle(Qt::MiterJoin);
    for (const Particle& particle : m_particles) {
        const double p = std::clamp(particle.age / particle.life, 0.0, 1.0);
        // Alpha stays full until 70% of life, then fades linearly: p = 0.85 gives 0.5.
        const double a = p < 0.7 ? 1.0 : std::clamp(1.0 - (p - 0.7) / 0.3, 0.0, 1.0);
        // The cosine of rotY narrows the shape to no less than 22% width and darkens it towards
        // black (75% colour when edge-on). The cosine of rotX flattens it to no less than 35%
        // height.
        const double cy = std::abs(std::cos(particle.rotY));
        const double sx = std::clamp(cy, 0.22, 1.0);
        const double sy = std::clamp(std::abs(std::cos(particle.rotX)), 0.35, 1.0);
        painter.setBrush(ColorShading::withAlpha(ColorShading::lerp(black, particle.color, 0.75 + 0.25 * cy), a));
        outline.setColor(ColorShading::withAlpha(navy, 0.85 * a));
        painter.setPen(outline);
        QTransform local;
        local.translate(particle.x, particle.y);
        local.rotateRadians(particle.rotZ);
        local.scale(sx, sy);
        // local * base applies the particle's scale, turn and move to its position before the
        // caller's own transform.
        painter.setTransform(local * base);
        const double s = particle.size;
        // Shape 0 is a 1.35 × 0.9 rounded card, 1 is a star, and 2 is a diamond 0.78 wide per unit
        // of half-height.
        if (particle.shape == 0) {
            painter.drawRoundedRect(QRectF(-0.675 * s, -0.45 * s, 1.35 * s, 0.9 * s), 2.5, 2.5);
        } else {
            const QPolygonF polygon = particle.shape == 1
                                          ? starPolygon(s)
                                          : QPolygonF({QPointF(0, -s), QPointF(0.78 * s, 0), QPointF(0, s),
                                                       QPointF(-0.78 * s, 0)});
            painter.drawPolygon(polygon);
        }
    }
    painter.setTransform(base);
    painter.restore();
    // Pops are drawn after the restore, on top of every particle; each one saves painter state
    // itself.
    for (const ScorePop& pop : m_pops) {
        paintPop(painter, pop);
    }
}

void StageEffects::paintPop(QPainter& painter, const ScorePop& pop) {
    const double p = std::clamp(pop.age / kPopLife, 0.0, 1.0);
    // The box rises 64 along an ease-out curve over the pop's life.
    const double rise = Easing::at(Easing::easeOutCubic(), p);
    // The scale springs in over the first 22% with overshoot, holds at 1, then shrinks to 0.75
    // after 65%: p = 0.825 gives 0.875.
    const double s = p < 0.22 ? Easing::easeOutBack().valueForProgress(std::clamp(p / 0.22, 0.0, 1.0))
                              : 1.0 - std::clamp(p - 0.65, 0.0, 0.35) / 0.35 * 0.25;
    const double opacity = p < 0.7 ? 1.0 : std::clamp(1.0 - (p - 0.7) / 0.3, 0.0, 1.0);
    // The tilt about Y unwinds from 0.8 radians to 0 over the first 40% of life.
    const double turn = Easing::at(Easing::easeOut(), std::clamp(p, 0.0, 0.4) / 0.4);

    const QFont font = AppFonts::font(15, 900);
    const QFontMetricsF metrics(font);
    const double border = 2.2;
    const double textW = metrics.horizontalAdvance(pop.text);
    const double textH = 15 * 1.1;
    // The width is the text plus 12 padding and the border on each side, but never below 72; the
    // left edge sits 54 left of the pop's point.
    const double w = std::max(72.0, textW + 24 + 2 * border);
    const double h = textH + 10 + 2 * border;
    const QRectF box(pop.position.x() - 54, pop.position.y() - 24 - 64 * rise, w, h);

    Matrix4 m;
    // Entry (3, 2) makes w = 1 + 0.002·z, adding perspective. Because each call multiplies on the
    // right, the scale acts first, then the Y tilt, then this perspective.
    m.set(3, 2, 0.002);
    m.rotateY((1 - turn) * 0.8);
    m.scale(s, s);

    painter.save();
    // Multiplied, so any opacity the caller set still applies.
    painter.setOpacity(painter.opacity() * opacity);
    // Combined with the painter's transform and centred on the box, so the box turns and scales
    // about its middle.
    painter.setTransform(m.toTransform(box.center()), true);
    CartoonBox::Style style;
    style.radius = 999;
    style.fill = pop.color;
    style.border = QColor::fromRgba(kNavy);
    style.borderWidth = border;
    style.shadow = QColor::fromRgba(kNavy);
    style.shadowDepth = 3;
    CartoonBox::paint(painter, box, style);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(kNavy));
    // "+20" and "🔥 +10 ×3" read as written in every language.
    BidiText::drawLeftToRight(painter, box, Qt::AlignCenter, pop.text);
    painter.restore();
}

}  // namespace tolvaren
