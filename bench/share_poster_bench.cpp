/*
 * Times two things: the share poster captured as PNG, and the daily challenge pick for one date.
 * The poster widget is built and sized to 240 × 320 once, so each iteration pays only the capture
 * at 2.5x; the daily service and its 250 game ids are likewise built once, so each iteration pays
 * one forDate call.
 */
#include "bench_app.h"
#include "core/daily/daily_challenge_service.h"
#include "core/share/share_payload_factory.h"
#include "features/share/share_poster_widget.h"
#include "shared/rendering/widget_png_capture.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void ensureApplication() { tolvaren::bench::application(); }

// What the share button costs: the 3:4 preview rendered at 2.5x and encoded as PNG.
void BM_PosterCapture(benchmark::State& state) {
    // Qt needs an application object before any widget, here the poster, is constructed.
    ensureApplication();
    const tolvaren::ShareLocale locale{"en", ""};
    const auto payload = tolvaren::SharePayloadFactory::gameCard(locale, "sudoku", "Sudoku", "Fill the grid.", 900);
    tolvaren::SharePosterWidget poster(payload, tolvaren::SharePlatformPreset::wechatMoments, locale);
    poster.resize(240, 320);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tolvaren::captureRepaintBoundaryPng(&poster, 2.5));
    }
}
BENCHMARK(BM_PosterCapture)->Unit(benchmark::kMillisecond);

void BM_DailyForDate(benchmark::State& state) {
    const tolvaren::DailyChallengeService service;
    QStringList ids;
    for (int i = 0; i < 250; ++i) {
        ids << QStringLiteral("game_%1").arg(i);
    }
    const QDate date(2026, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(service.forDate(date, ids));
    }
}
BENCHMARK(BM_DailyForDate);

}  // namespace
