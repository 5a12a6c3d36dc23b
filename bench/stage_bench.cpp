// One frame of the game stage over a 1280 × 800 game area with a full victory
// firework burst in flight: at rest (view painted directly) and at the height
// of the punch (view rendered to an image and drawn through the homography).
#include "bench_app.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/widgets/game3d_stage.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tolvaren;

QApplication& app() { return bench::application(); }

// A game view: a flat background, and with tiles a grid of 96 outlined
// rounded tiles (a busy board).
class GameArea : public QWidget {
public:
    explicit GameArea(bool tiles) : m_tiles(tiles) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xEE, 0xF6, 0xFF));
        if (!m_tiles) {
            return;
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0x0F, 0x17, 0x2A), 2));
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 12; ++c) {
                p.setBrush(QColor::fromHsv((r * 12 + c) * 9 % 360, 160, 240));
                p.drawRoundedRect(QRectF(40 + c * 100, 20 + r * 95, 88, 84), 12, 12);
            }
        }
    }

private:
    bool m_tiles;
};

struct Scene {
    qint64 now = 0;
    FrameTicker ticker{[this] { return now; }};
    std::unique_ptr<Game3DStage> stage;
    QImage frame{1280, 800, QImage::Format_ARGB32_Premultiplied};

    Scene(qint64 afterWinMs, bool tiles) {
        app();
        stage = std::make_unique<Game3DStage>(new GameArea(tiles), nullptr, &ticker);
        stage->resize(1280, 800);
        stage->show();
        advance(600);  // entrance over
        stage->setWon(true);
        advance(afterWinMs);
    }
    void advance(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 16) {
            now += 16;
            ticker.tick();
        }
    }
    void render(bool viewChanged) {
        if (viewChanged && stage->view()->graphicsEffect() != nullptr) {
            stage->view()->graphicsEffect()->update();  // the game drew something new
        }
        QPainter painter(&frame);
        stage->render(&painter);
    }
};

void BM_StageFrameAtRest(benchmark::State& state) {
    Scene scene(320, state.range(0) != 0);  // punch over, 48 firework particles still in flight
    if (!scene.stage->viewTransform().isIdentity() || scene.stage->effects().particles().size() != 48) {
        state.SkipWithError("scene not at rest");
        return;
    }
    for (auto _ : state) {
        scene.render(true);
        benchmark::DoNotOptimize(scene.frame.constBits());
    }
}
// Arg: 0 flat game area, 1 busy board.
BENCHMARK(BM_StageFrameAtRest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StageFramePunch(benchmark::State& state) {
    Scene scene(128, state.range(0) != 0);  // the punch at its height
    if (!scene.stage->isPunchRunning()) {
        state.SkipWithError("no punch");
        return;
    }
    const bool viewChanged = state.range(1) != 0;
    for (auto _ : state) {
        scene.render(viewChanged);
        benchmark::DoNotOptimize(scene.frame.constBits());
    }
}
// Args: game area (0 flat, 1 busy board); whether the game drew something new
// since the last frame (the view is rendered to an image again).
BENCHMARK(BM_StageFramePunch)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// For reference: the game area alone, without the stage.
void BM_GameAreaAlone(benchmark::State& state) {
    app();
    GameArea area(true);
    area.resize(1280, 800);
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&frame);
        area.render(&painter);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_GameAreaAlone)->Unit(benchmark::kMillisecond);

// The effects alone: 48 firework particles painted over a frame.
void BM_FireworksLayerAlone(benchmark::State& state) {
    app();
    StageEffects effects;
    effects.spawnVictoryFireworks(QSizeF(1280, 800));
    effects.step(0.05);
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&frame);
        effects.paint(painter);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_FireworksLayerAlone)->Unit(benchmark::kMillisecond);

}  // namespace
