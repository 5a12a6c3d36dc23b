// temporary: renders the tube sort views into PNGs (ZZ_OUT folder)
#include "games/ball_sort/ui/ball_sort_view.h"
#include "games/water_sort/ui/water_sort_view.h"
#include <QDir>
#include <QThread>
#include <cstdlib>
#include "bench_view_scene.h"
namespace {
using namespace tolvaren;
template <class View>
void renderOne(const QString& gameId, const QString& name, QSize size, bool dark, GameDifficulty difficulty) {
    (dark ? AppTheme::dark() : AppTheme::light()).applyTo(*qApp);
    const auto beforeView = [difficulty](GameSessionController& session) { session.setDifficulty(difficulty); };
    bench::ViewScene<View> scene(size, bench::SceneSession(gameId).before(beforeView));
    View& view = scene.view();
    // Taps land 30 px above each tube's lower edge, on tube 0, then the last tube, then tube 2.
    auto tap = [&](int i) { QWidget* t = view.tubeWidget(i); bench::click(*t, QPointF(t->width() / 2.0, t->height() - 30.0)); };
    tap(0); tap(view.tubeCount() - 1); tap(2);
    // About 400 ms of event processing lets the pour and lift animations run out before the
    // capture.
    for (int i = 0; i < 40; ++i) { QThread::msleep(10); QApplication::processEvents(); }
    // ZZ_DPR sets the pixel ratio, 2.0 when unset; the image is size × ratio pixels and is filled
    // with the theme's page background first, so areas the view leaves clear match the theme.
    const qreal dpr = std::getenv("ZZ_DPR") ? std::atof(std::getenv("ZZ_DPR")) : 2.0;
    QImage image(size * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill((dark ? AppTheme::dark() : AppTheme::light()).spec().pageBackground);
    QPainter painter(&image);
    view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    // ZZ_OUT names the output folder, which mkpath creates if needed.
    const char* out = std::getenv("ZZ_OUT");
    QDir().mkpath(QString::fromLocal8Bit(out));
    image.save(QString::fromLocal8Bit(out) + QLatin1Char('/') + name);
}
void BM_Render(benchmark::State& state) {
    bench::themedApplication();
    for (auto _ : state) {
        // Two themes, two sizes and two difficulties give eight suffixes such as
        // "_1280x800_dark_expert.png", each rendered for both games: 16 files in one iteration.
        for (bool dark : {false, true}) for (QSize s : {QSize(1280, 800), QSize(390, 844)}) for (GameDifficulty d : {GameDifficulty::normal, GameDifficulty::expert}) {
            const QString suffix = QStringLiteral("_%1x%2_%3_%4.png").arg(s.width()).arg(s.height()).arg(dark ? "dark" : "light").arg(d == GameDifficulty::normal ? "normal" : "expert");
            renderOne<WaterSortView>(QStringLiteral("water_sort"), QStringLiteral("water_sort") + suffix, s, dark, d);
            renderOne<BallSortView>(QStringLiteral("ball_sort"), QStringLiteral("ball_sort") + suffix, s, dark, d);
        }
    }
}
BENCHMARK(BM_Render)->Iterations(1);
}
