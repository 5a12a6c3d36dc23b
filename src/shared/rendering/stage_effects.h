#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPainterPath;

namespace tolvaren {

// The particles, tap ripples and floating score labels drawn above a game
// view by the game stage, with their spawners, their time step and their
// painting. Plain data and drawing; the stage decides when to spawn.
//
// Every effect carries an anchor id given by its spawner (0: none), so that
// the effects placed over one thing can later be moved together with it
// (moveAnchor), for example when the board under them is laid out anew.
class StageEffects {
public:
    struct Particle {
        double x = 0, y = 0;      // px
        double vx = 0, vy = 0;    // px/s, y downwards
        double gravity = 0;       // px/s², added to vy
        double size = 0;          // px
        QColor color;
        int shape = 0;            // 0 rounded chip, 1 star, 2 diamond
        double life = 0, age = 0; // s
        double rotX = 0, rotY = 0, rotZ = 0;
        double spinX = 0, spinY = 0, spinZ = 0;  // rad/s
        int anchor = 0;
    };
    struct Ripple {
        QPointF position;
        QColor color;
        double age = 0;
        int anchor = 0;
    };
    struct ScorePop {
        QPointF position;
        QString text;
        QColor color;
        double age = 0;
        int anchor = 0;
    };

    static constexpr double kRippleLife = 0.38;
    static constexpr double kPopLife = 0.92;
    static constexpr int kMaxRipples = 6;
    static constexpr int kMaxPops = 6;
    static constexpr int kTapParticleCap = 60;
    static constexpr int kBurstParticleCap = 90;

    // A uniform double in [0, 1); unseeded by default.
    using RandomSource = std::function<double()>;

    explicit StageEffects(RandomSource random = {});

    // A ripple (below 6) and 4 sparks (below 60 particles) at a tap.
    void spawnTap(QPointF position, int anchor = 0);
    // A score label and a fan of confetti at a point limited into the stage.
    void spawnScoreBurst(QPointF point, QSizeF stageSize, int delta, int combo, int anchor = 0);
    // Three bursts of 16 particles each, never capped.
    void spawnVictoryFireworks(QSizeF stageSize, int anchor = 0);

    // Moves every effect of `anchor` as `from` becomes `to`: a position keeps
    // its place relative to the rectangle (scaled with it). Sizes, speeds and
    // ages stay. Nothing moves while either rectangle is empty.
    void moveAnchor(int anchor, const QRectF& from, const QRectF& to);
    // Whether some effect still carries `anchor`.
    bool usesAnchor(int anchor) const;
    // A point of `from` at the same relative place of `to`.
    static QPointF mapBetween(QPointF point, const QRectF& from, const QRectF& to);

    // Advances everything by dt seconds and drops what has run out.
    void step(double dt);
    // Restart: particles and labels go, running ripples stay.
    void clearParticlesAndPops();
    void clear();

    bool isEmpty() const { return m_particles.empty() && m_ripples.empty() && m_pops.empty(); }
    const std::vector<Particle>& particles() const { return m_particles; }
    const std::vector<Ripple>& ripples() const { return m_ripples; }
    const std::vector<ScorePop>& pops() const { return m_pops; }

    // Ripples, then particles, then the score labels.
    void paint(QPainter& painter) const;

    static QString popText(int delta, int combo);
    static QColor popColor(int delta, int combo);
    // The burst point limited into the stage: x to 68 … max(68, w − 68), y to 48 … max(64, h − 48).
    static QPointF limitBurstPoint(QPointF point, QSizeF stageSize);
    // The star outline of a particle of the given size: ten corners, the
    // first straight up, alternating between size and 0.46 × size.
    static QPolygonF starPolygon(double size);
    static QPainterPath starPath(double size);
    // Paints one score label.
    static void paintPop(QPainter& painter, const ScorePop& pop);

    static const QColor& paletteColor(int index);

private:
    struct ParticleRecipe;

    double r();
    QColor randomPaletteColor();
    // Draws speed, size, colour, life, three angles and three spins, in that order.
    Particle makeParticle(QPointF at, double angle, int shape, const ParticleRecipe& recipe, int anchor);

    RandomSource m_random;
    std::vector<Particle> m_particles;
    std::vector<Ripple> m_ripples;
    std::vector<ScorePop> m_pops;
};

}  // namespace tolvaren
