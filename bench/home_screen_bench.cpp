// The cost of one full repaint of the home screen (hero banner, daily card,
// 16 featured cards and the recently played row) and of one rebuild after new
// statistics, with a catalog of 250 fake games that have all been played.
#include "bench_app.h"
#include "core/providers/provider_container.h"
#include "core/providers/providers.h"
#include "core/storage/memory_key_value_store.h"
#include "features/home/daily_challenge_card.h"
#include "features/home/hero_banner_carousel.h"
#include "features/home/home_screen.h"
#include "shared/widgets/cartoon_app_bar.h"
#include "shared/widgets/cartoon_polka_background.h"
#include "shared/widgets/game_card.h"
#include "shared/widgets/game_card_grid.h"

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using namespace tolvaren;

void ensureApplication() { bench::application(); }

// Placeholder icon: a square widget painted as a rounded rectangle with a 2 px black outline, its
// colour taken from the game index.
class BenchIcon : public QWidget {
public:
    BenchIcon(int index, int size, QWidget* parent) : QWidget(parent), index_(index) { setFixedSize(size, size); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::black, 2));
        // Hue is index × 37 mod 360, so index 10 gives 370 → 10, and neighbouring games differ by
        // 37 degrees; saturation 170 and value 235 stay fixed.
        painter.setBrush(QColor::fromHsv(index_ * 37 % 360, 170, 235));
        // Inset by 2 px on every side so the 2 px outline stays inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
    }

private:
    int index_;
};

// A game module with the given metadata, no rule keys, an empty QWidget as its game and a
// BenchIcon as its icon.
class BenchModule : public GameModule {
public:
    BenchModule(int index, GameMetadata metadata) : index_(index), metadata_(std::move(metadata)) {}
    const GameMetadata& metadata() const override { return metadata_; }
    QStringList ruleKeys() const override { return {}; }
    QWidget* buildGame(QWidget* parent, GameSessionController*) const override { return new QWidget(parent); }
    QWidget* buildIcon(int size, QWidget* parent) const override { return new BenchIcon(index_, size, parent); }

private:
    int index_;
    GameMetadata metadata_;
};

// Sets the module count, the number of recorded matches and the number of recent cards the fixture
// waits for.
constexpr int kGames = 250;

struct HomeFixture {
    QTemporaryDir dir;
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<HomeScreen> home;

    // Builds 250 modules, a provider container around them, one won match per game, then the home
    // screen, and returns only once the recent row has a card for every game.
    HomeFixture() {
        std::vector<GameModulePtr> modules;
        for (int i = 0; i < kGames; ++i) {
            GameMetadata metadata;
            metadata.id = QStringLiteral("game_%1").arg(i);
            // Odd indices use the Sudoku title and description keys, even ones the 2048 keys, so
            // every card resolves real text.
            metadata.titleKey = i % 2 ? QStringLiteral("gameSudokuTitle") : QStringLiteral("game2048Title");
            metadata.descriptionKey = i % 2 ? QStringLiteral("gameSudokuDesc") : QStringLiteral("game2048Desc");
            // Categories cycle through the first ten enum values.
            metadata.category = static_cast<GameCategory>(i % 10);
            // Every third game (0, 3, 6, …) is daily eligible: 84 of the 250.
            metadata.dailyEligible = i % 3 == 0;
            modules.push_back(std::make_shared<BenchModule>(i, std::move(metadata)));
        }
        // The folder path is copied so the database lambda captures a string rather than the
        // temporary directory.
        const QString folder = dir.path();
        // The key-value store is kept in memory, the database lives in the temporary folder and is
        // closed on dispose, and the registry holds the 250 modules.
        container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            sharedPreferencesProvider.overrideWithValue(std::make_shared<MemoryKeyValueStore>()),
            appDatabaseProvider.overrideWith([folder](Ref& ref) {
                auto database = std::make_shared<AppDatabase>(folder);
                ref.onDispose([database] { database->close(); });
                return database;
            }),
            gameRegistryProvider.overrideWith([modules](Ref&) { return std::make_shared<GameRegistry>(modules); }),
        });
        auto storage = container->read(gameStorageProvider);
        for (int i = 0; i < kGames; ++i) {
            // Each record is awaited, so all 250 results are stored before the home screen reads
            // them.
            storage->recordMatchResult({.gameId = QStringLiteral("game_%1").arg(i).toStdString(),
                                        .score = i * 10,
                                        .durationMs = 1000,
                                        .result = "won"})
                .wait();
        }
        // The date callback always returns the same day, so anything the screen derives from the
        // date is the same on every run.
        home = std::make_unique<HomeScreen>(*container, nullptr, [] { return QDate(2026, 1, 15); });
        home->resize(1280, 800);
        home->show();
        // Events are handled in slices of up to 50 ms until the recent row holds one card per
        // game.
        while (home->recentCards().size() < static_cast<std::size_t>(kGames)) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // One more pass handles events posted by the last batch.
        QApplication::processEvents();
    }

    // The screen is destroyed before the container is disposed, so the database close registered
    // with onDispose runs with no widget still attached; the directory goes last.
    ~HomeFixture() {
        home.reset();
        container->dispose();
    }
};

// Paints the widget and its children into an image, once per iteration.
void repaintLoop(benchmark::State& state, QWidget* widget) {
    // One image is allocated outside the loop at the widget's size and painted over in each
    // iteration.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The painter is ended within each iteration, so the drawing is finished before the image
        // bits are touched.
        QPainter painter(&image);
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The window in view at 1280 x 800 (app bar, banner, daily card and the first
// row of the 16 featured cards) and at 390 x 844 (app bar, banner and the
// daily card).
void BM_HomeRepaint(benchmark::State& state) {
    ensureApplication();
    HomeFixture fixture;
    // The two benchmark arguments are the width and height of the window.
    fixture.home->resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QApplication::processEvents();
    repaintLoop(state, fixture.home.get());
    // Counters are set after the loop, reporting how many featured and recent cards the screen
    // built.
    state.counters["featured"] = static_cast<double>(fixture.home->featuredGrid()->cards().size());
    state.counters["recent"] = static_cast<double>(fixture.home->recentCards().size());
}
BENCHMARK(BM_HomeRepaint)->Args({1280, 800})->Args({390, 844})->Unit(benchmark::kMillisecond);

// The whole page in view at once, at the width of a 1280 x 800 or a
// 390 x 844 window: banner, daily card, all 16 featured cards and the
// recently played row, the window as tall as the page.
void BM_HomeRepaintWholePage(benchmark::State& state) {
    ensureApplication();
    HomeFixture fixture;
    const int width = static_cast<int>(state.range(0));
    fixture.home->resize(width, static_cast<int>(state.range(1)));
    QApplication::processEvents();
    const QScrollArea* scroll = fixture.home->findChild<QScrollArea*>();
    // Page height is the window minus its viewport plus the content's size hint: a window of 800
    // with a viewport of 700 and content of 2400 gives 2500.
    const int page = fixture.home->height() - scroll->viewport()->height() + scroll->widget()->sizeHint().height();
    fixture.home->resize(width, page);
    QApplication::processEvents();
    repaintLoop(state, fixture.home.get());
    state.SetLabel(QStringLiteral("%1x%2").arg(width).arg(fixture.home->height()).toStdString());
}
BENCHMARK(BM_HomeRepaintWholePage)->Args({1280, 800})->Args({390, 844})->Unit(benchmark::kMillisecond);

// The parts alone, to see where a repaint goes.
void renderPart(benchmark::State& state, const std::function<QWidget*(HomeFixture&)>& pick) {
    ensureApplication();
    HomeFixture fixture;
    // The part is taken at the fixture's size of 1280 × 800.
    QWidget* part = pick(fixture);
    repaintLoop(state, part);
    state.SetLabel(QStringLiteral("%1x%2").arg(part->width()).arg(part->height()).toStdString());
}
void BM_PartCarousel(benchmark::State& s) { renderPart(s, [](HomeFixture& f) -> QWidget* { return f.home->carousel(); }); }
void BM_PartCard(benchmark::State& s) {
    renderPart(s, [](HomeFixture& f) -> QWidget* { return f.home->featuredGrid()->cards()[0]; });
}
void BM_PartRecentRow(benchmark::State& s) { renderPart(s, [](HomeFixture& f) { return f.home->recentRow(); }); }
void BM_PartPageBody(benchmark::State& s) {
    renderPart(s, [](HomeFixture& f) -> QWidget* { return f.home->findChild<CartoonPolkaBackground*>(); });
}
void BM_PartDailyCard(benchmark::State& s) {
    renderPart(s, [](HomeFixture& f) -> QWidget* { return f.home->dailyCard(); });
}
void BM_PartAppBar(benchmark::State& s) {
    renderPart(s, [](HomeFixture& f) -> QWidget* { return f.home->findChild<CartoonAppBar*>(); });
}
BENCHMARK(BM_PartAppBar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartCarousel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartRecentRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartPageBody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartDailyCard)->Unit(benchmark::kMillisecond);

}  // namespace
