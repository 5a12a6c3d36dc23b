// The catalog's search at each keystroke (filter, card list and relayout of
// the cards in view) over 250 fake registered games, and one repaint of the
// catalog and of the favourites tab at 1280x800 with every game played and
// marked as a favourite.
#include "bench_app.h"
#include "../tests/support/fake_catalog.h"
#include "features/catalog/catalog_screen.h"
#include "features/favorites/favorites_screen.h"
#include "shared/widgets/game_card_scroll_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace tolvaren;

constexpr int kGames = 250;

void ensureApplication() { bench::application(); }

// Games with real text keys (resolved like shipped games) and unresolved
// family-style keys, in all ten categories, with a tag each.
std::vector<GameModulePtr> benchCatalog() {
    const std::array<const char*, 5> names{"gameSudoku", "game2048", "gameChess", "gameSnake", "gameFruitMerge"};
    std::vector<GameModulePtr> modules;
    for (int i = 0; i < kGames; ++i) {
        const QString id = QStringLiteral("game_%1").arg(i);
        const bool realKeys = i % 2 == 0;
        const QString name = QString::fromLatin1(names[static_cast<std::size_t>(i / 2) % names.size()]);
        GameModulePtr module = testing::iconModule(id, static_cast<GameCategory>(i % 10), false,
                                                   realKeys ? name + "Title" : QStringLiteral("pb_%1_t").arg(id),
                                                   realKeys ? name + "Desc" : QStringLiteral("pb_%1_d").arg(id));
        GameMetadata metadata = module->metadata();
        metadata.tags = {QStringLiteral("tag%1").arg(i % 7), QStringLiteral("casual fun")};
        modules.push_back(std::make_shared<testing::FakeIconModule>(std::move(metadata)));
    }
    return modules;
}

struct Fixture {
    testing::FakeCatalogContainer container{benchCatalog()};

    Fixture() {
        GameStorage& storage = container.storage();
        for (int i = 0; i < kGames; ++i) {
            const std::string id = "game_" + std::to_string(i);
            storage.recordMatchResult({.gameId = id, .score = i * 10, .durationMs = 1000, .result = "won"}).wait();
            storage.toggleFavorite(id).wait();
        }
        while (!container->read(allStatsProvider).hasData() || !container->read(favoriteIdsProvider).hasData()) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
};

// Shows a screen at 1280x800 and lets its first events settle.
template <typename Screen>
std::unique_ptr<Screen> showScreen(ProviderContainer& container) {
    auto screen = std::make_unique<Screen>(container);
    screen->resize(1280, 800);
    screen->show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return screen;
}

// Typing "sudoku" and deleting it again, one character per iteration.
void BM_CatalogKeystroke(benchmark::State& state) {
    ensureApplication();
    Fixture fixture;
    auto screen = showScreen<CatalogScreen>(*fixture.container);
    const QStringList steps{"s",     "su", "sud", "sudo", "sudok", "sudoku", "sudok",
                            "sudo",  "sud", "su",  "s",    "",      "g",      "ga",
                            "gam",   "game", "game_", "game_1", "game_12", "game_1", "game_",
                            "game",  "gam", "ga",  "g",    ""};
    // One pass first so that every card of these lists exists.
    for (const QString& step : steps) {
        screen->searchEdit()->setText(step);
    }
    qsizetype index = 0;
    std::size_t listed = 0;
    for (auto _ : state) {
        screen->searchEdit()->setText(steps[index]);
        listed += screen->results().size();
        index = (index + 1) % steps.size();
    }
    state.counters["listed"] = benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
    state.counters["kept"] = screen->grid()->keptCardCount();
}
BENCHMARK(BM_CatalogKeystroke)->Unit(benchmark::kMicrosecond);

// The first pass of the same typing on a fresh screen: cards are made as
// they come into view.
void BM_CatalogKeystrokeFirstPass(benchmark::State& state) {
    ensureApplication();
    Fixture fixture;
    const QStringList steps{"s", "su", "sud", "sudo", "sudok", "sudoku", "sudok", "sudo", "sud", "su", "s", ""};
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = showScreen<CatalogScreen>(*fixture.container);
        state.ResumeTiming();
        for (const QString& step : steps) {
            screen->searchEdit()->setText(step);
        }
        state.PauseTiming();
        screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["keystrokes"] = static_cast<double>(steps.size());
}
BENCHMARK(BM_CatalogKeystrokeFirstPass)->Unit(benchmark::kMillisecond)->Iterations(10);

template <typename Screen>
void repaint(benchmark::State& state) {
    ensureApplication();
    Fixture fixture;
    auto screen = showScreen<Screen>(*fixture.container);
    QImage image(screen->size(), QImage::Format_ARGB32_Premultiplied);
    const auto cards = static_cast<double>(screen->grid()->placedCards().size());
    for (auto _ : state) {
        QPainter painter(&image);
        screen->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cards"] = cards;
}

void BM_CatalogRepaint(benchmark::State& state) {
    repaint<CatalogScreen>(state);
}
BENCHMARK(BM_CatalogRepaint)->Unit(benchmark::kMillisecond);

void BM_FavoritesRepaint(benchmark::State& state) {
    repaint<FavoritesScreen>(state);
}
BENCHMARK(BM_FavoritesRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
