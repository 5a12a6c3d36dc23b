/*
 * Checks StageEffects, which spawns ripples, particles and score labels from a random source and
 * moves them with step. ScriptedDraws feeds a fixed list of values so that the order and number of
 * draws can be traced; the other tests use a constant source. The tests cover a tap's spark
 * fields, score-burst sizes, caps and labels, movement and ageing, and limiting of burst points.
 * They also cover the star path, moving effects with their anchor rectangle, and score labels that
 * paint the same in either layout direction.
 */
#include "shared/rendering/stage_effects.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tolvaren {
namespace {

// Replays a fixed list of draws, so the order in which a spawner draws shows.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<double> values) : m_values(std::move(values)) {}
    StageEffects::RandomSource source() {
        // The modulo wraps a short list so it repeats, while m_next keeps counting so that used()
        // reports the total number of draws.
        return [this] { return m_values[m_next++ % m_values.size()]; };
    }
    std::size_t used() const { return m_next; }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

TEST(StageEffectsTest, TapSparkDrawsItsValuesInOrder) {
    // ripple colour, then per spark: angle, speed, size, colour, life, 3 angles, 3 spins
    ScriptedDraws draws({0.5, 0.25, 0.5, 0.5, 0.9, 0.5, 0.1, 0.2, 0.3, 1.0, 0.0, 0.75});
    StageEffects effects(draws.source());
    effects.spawnTap(QPointF(10, 20));
    ASSERT_EQ(effects.ripples().size(), 1u);
    EXPECT_EQ(effects.ripples()[0].color.rgba(), 0xFF34D399u);  // palette index 3
    ASSERT_EQ(effects.particles().size(), 4u);
    const StageEffects::Particle& p = effects.particles()[0];
    // The angle draw 0.25 is a quarter turn, π/2, so cos is 0 and sin is 1. Speed is 0.5 × 95 + 55
    // = 102.5, which makes vx about 0 and vy 102.5 − 30 = 72.5.
    const double speed = 0.5 * 95 + 55;
    EXPECT_NEAR(p.vx, std::cos(0.5 * std::numbers::pi) * speed, 1e-9);
    EXPECT_NEAR(p.vy, speed - 30, 1e-9);
    EXPECT_DOUBLE_EQ(p.size, 0.5 * 4 + 5);
    EXPECT_EQ(p.color.rgba(), 0xFFA855F7u);  // index 5
    EXPECT_DOUBLE_EQ(p.life, 0.5 * 0.2 + 0.42);
    // rotX 0.6 and rotZ 1.8 match the draws 0.1 and 0.3 times 6.
    EXPECT_DOUBLE_EQ(p.rotX, 0.6);
    EXPECT_DOUBLE_EQ(p.rotZ, 1.8);
    // The spins are centred: draws 1.0, 0.0 and 0.75 minus 0.5 give 0.5, −0.5 and 0.25, times 14,
    // 16 and 12.
    EXPECT_DOUBLE_EQ(p.spinX, 0.5 * 14);
    EXPECT_DOUBLE_EQ(p.spinY, -0.5 * 16);
    EXPECT_DOUBLE_EQ(p.spinZ, 0.25 * 12);
    EXPECT_EQ(p.shape, 1);
    EXPECT_EQ(effects.particles()[1].shape, 2);
    // One ripple-colour draw plus eleven per spark for four sparks gives 45, with the 12-value
    // list wrapping after the first spark.
    EXPECT_EQ(draws.used(), 1u + 4 * 11);
}

TEST(StageEffectsTest, BurstSizesCapsAndLabels) {
    const struct {
        int delta;
        int combo;
        std::size_t particles;
        const char* text;
        quint32 color;
    } cases[] = {{10, 1, 8, "+10", 0xFFFACC15},      {40, 2, 12, "+40", 0xFFFACC15},
                 {100, 1, 12, "★ +100", 0xFFF97316}, {120, 1, 18, "★ +120", 0xFFF97316},
                 {12, 3, 8, "🔥 +12 ×3", 0xFFF97316}};
    for (const auto& c : cases) {
        StageEffects effects([] { return 0.3; });
        effects.spawnScoreBurst(QPointF(200, 200), QSizeF(400, 400), c.delta, c.combo);
        EXPECT_EQ(effects.particles().size(), c.particles) << c.delta;
        ASSERT_EQ(effects.pops().size(), 1u);
        EXPECT_EQ(effects.pops()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(effects.pops()[0].color.rgba(), c.color);
    }
    // Bursts add only below 90 particles, labels only below 6; fireworks are never capped.
    StageEffects effects([] { return 0.3; });
    for (int i = 0; i < 8; ++i) {
        effects.spawnScoreBurst(QPointF(200, 200), QSizeF(400, 400), 200, 1);
    }
    EXPECT_EQ(effects.particles().size(), 90u);
    EXPECT_EQ(effects.pops().size(), 6u);
    effects.spawnVictoryFireworks(QSizeF());
    // Fireworks, even with an empty size, add 48 particles past the burst cap: 138 − 90.
    EXPECT_EQ(effects.particles().size(), 138u);
}

TEST(StageEffectsTest, StepMovesAgesAndDropsWhatRanOut) {
    StageEffects effects([] { return 0.0; });  // angle 0: straight right
    effects.spawnTap(QPointF(0, 0));
    effects.step(0.05);
    const StageEffects::Particle& p = effects.particles().back();
    // After 0.05 s, x = 55 × 0.05 (speed 55 from draw 0) and y uses the starting vy of −30.
    // Position is therefore moved with the velocity from before the step; then gravity 280 adds to
    // vy and vx is damped by 0.985.
    EXPECT_NEAR(p.x, 55 * 0.05, 1e-9);
    EXPECT_NEAR(p.y, -30 * 0.05, 1e-9);
    EXPECT_NEAR(p.vy, -30 + 280 * 0.05, 1e-9);
    EXPECT_NEAR(p.vx, 55 * 0.985, 1e-9);
    effects.step(0.4);  // sparks live 0.42 s, the ripple 0.38 s
    // The total age of 0.45 s exceeds the spark life of 0.42 (draw 0) and the ripple life of 0.38,
    // so everything is dropped.
    EXPECT_TRUE(effects.isEmpty());
}

TEST(StageEffectsTest, BurstPointIsLimitedIntoTheStage) {
    // In the larger stage the point keeps 68 from the sides and 48 from top and bottom: 400 − 68 =
    // 332 and 300 − 48 = 252.
    EXPECT_EQ(StageEffects::limitBurstPoint(QPointF(0, 0), QSizeF(100, 100)), QPointF(68, 48));
    EXPECT_EQ(StageEffects::limitBurstPoint(QPointF(500, 500), QSizeF(400, 300)), QPointF(332, 252));
    EXPECT_EQ(StageEffects::limitBurstPoint(QPointF(500, 500), QSizeF(100, 100)), QPointF(68, 64));
}

TEST(StageEffectsTest, StarPathStartsStraightUpWithTenCorners) {
    const QPainterPath star = StageEffects::starPath(10);
    ASSERT_EQ(star.elementCount(), 11);  // ten corners and the closing line
    EXPECT_NEAR(star.elementAt(0).x, 0.0, 1e-9);
    EXPECT_NEAR(star.elementAt(0).y, -10.0, 1e-9);
    // The second corner is an inner point at radius 4.6, 0.46 of the outer 10.
    EXPECT_NEAR(std::hypot(star.elementAt(1).x, star.elementAt(1).y), 4.6, 1e-9);
}

TEST(StageEffectsTest, MovingAnAnchorMovesOnlyItsEffectsWithTheRectangle) {
    StageEffects effects([] { return 0.25; });
    effects.spawnTap(QPointF(20, 40), 1);
    // The tap uses anchor 1 and the burst uses anchor 2; (100, 100) already lies within the
    // stage's margins, so the burst starts there.
    effects.spawnScoreBurst(QPointF(100, 100), QSizeF(400, 300), 10, 1, 2);
    const StageEffects::Particle spark = effects.particles()[0];
    const std::size_t sparks = 4;

    // Anchor 2's rectangle doubles in size and moves right by 50.
    effects.moveAnchor(2, QRectF(0, 0, 200, 200), QRectF(50, 0, 400, 400));
    // (100, 100) scaled by 2 is (200, 200), then shifted right by 50 to (250, 200).
    EXPECT_EQ(effects.pops()[0].position, QPointF(250, 200));
    EXPECT_EQ(effects.pops()[0].anchor, 2);
    // Particles from index 4 on belong to the burst and have not been stepped, so all of them
    // still sit at its moved point.
    for (std::size_t i = sparks; i < effects.particles().size(); ++i) {
        EXPECT_DOUBLE_EQ(effects.particles()[i].x, 250) << i;
        EXPECT_DOUBLE_EQ(effects.particles()[i].y, 200) << i;
    }
    EXPECT_EQ(effects.ripples()[0].position, QPointF(20, 40));
    EXPECT_DOUBLE_EQ(effects.particles()[0].x, spark.x);
    // An empty rectangle moves nothing; speeds and sizes stay.
    effects.moveAnchor(1, QRectF(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(effects.ripples()[0].position, QPointF(20, 40));
    // Anchor 1's x halves and its y doubles, so (20, 40) becomes (10, 80).
    effects.moveAnchor(1, QRectF(0, 0, 100, 100), QRectF(0, 0, 50, 200));
    EXPECT_EQ(effects.ripples()[0].position, QPointF(10, 80));
    EXPECT_DOUBLE_EQ(effects.particles()[0].size, spark.size);
    EXPECT_DOUBLE_EQ(effects.particles()[0].vx, spark.vx);
    EXPECT_TRUE(effects.usesAnchor(1));
    EXPECT_FALSE(effects.usesAnchor(3));
}

// A score label is made of numbers, signs and symbols: in Hebrew and Arabic,
// where the stage paints right to left, it is drawn as in English ("+20",
// not "20+"; "🔥 +10 ×3", not "3× 10+ 🔥").
TEST(StageEffectsTest, AScoreLabelIsDrawnAsInEnglishRightToLeft) {
    const struct {
        int delta;
        int combo;
    } cases[] = {{20, 1}, {100, 1}, {10, 3}};
    for (const auto& c : cases) {
        // Half-way through its life the label stands upright at full size.
        const StageEffects::ScorePop pop{QPointF(120, 90), StageEffects::popText(c.delta, c.combo),
                                         StageEffects::popColor(c.delta, c.combo), 0.46, 0};
        const auto picture = [&pop](Qt::LayoutDirection direction) {
            QImage image(260, 120, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setLayoutDirection(direction);
            StageEffects::paintPop(painter, pop);
            return image;
        };
        const QImage english = picture(Qt::LeftToRight);
        EXPECT_NE(english, QImage(english.size(), english.format())) << pop.text.toStdString();
        // Right to left must give the very same image, neither mirrored nor reordered.
        EXPECT_TRUE(picture(Qt::RightToLeft) == english) << pop.text.toStdString();
    }
}

}  // namespace
}  // namespace tolvaren
