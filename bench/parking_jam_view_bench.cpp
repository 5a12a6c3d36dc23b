// One repaint of the parking jam view at 1280 × 800: the framed 6 × 6 lot of
// a fresh game and the Hint button, rendered into an image the size of the
// view. Also the expert 8 × 8 lot, and the phone size 390 × 844.
#include "bench_view_scene.h"

#include "games/parking_jam/ui/parking_jam_view.h"

namespace {

using namespace tolvaren;

void run(benchmark::State& state, QSize size, GameDifficulty difficulty) {
    bench::SceneSession setup(QStringLiteral("parking_jam"));
    setup.before([difficulty](GameSessionController& session) { session.setDifficulty(difficulty); });
    bench::ViewScene<ParkingJamView> scene(size, setup);
    scene.repaintLoop(state);
}

void BM_ParkingJamViewRepaint_1280x800(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::normal);
}
void BM_ParkingJamViewRepaint_1280x800_Expert8x8(benchmark::State& state) {
    run(state, QSize(1280, 800), GameDifficulty::expert);
}
void BM_ParkingJamViewRepaint_390x844(benchmark::State& state) {
    run(state, QSize(390, 844), GameDifficulty::normal);
}

BENCHMARK(BM_ParkingJamViewRepaint_1280x800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkingJamViewRepaint_1280x800_Expert8x8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkingJamViewRepaint_390x844)->Unit(benchmark::kMicrosecond);

}  // namespace
