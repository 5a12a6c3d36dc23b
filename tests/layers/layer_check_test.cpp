/*
 * Tests the layer checker on the real sources and on small fixture trees. The first test reads
 * docs/architecture.md and the src folder under the source root, and turns every problem
 * checkLayers returns into a failure. The others write files into a FixtureTree, run
 * parseLayerTable on kFixtureTable and readSourceTree on the fixture, and compare the exact list
 * of messages.
 */
#include "layers/layer_check.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>

namespace tolvaren::layers {
namespace {

const std::filesystem::path kRoot = TOLVAREN_SOURCE_DIR;

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LayerCheckTest, EveryIncludeUnderSrcKeepsToTheTableOfDocsArchitecture) {
    const std::string doc = readText(kRoot / "docs/architecture.md");
    ASSERT_FALSE(doc.empty()) << "docs/architecture.md holds the layer table";
    const SourceTree tree = readSourceTree(kRoot / "src");
    // Requiring more than 1000 includes guards against a wrong root or an empty read, which would
    // otherwise pass with nothing checked.
    ASSERT_GT(tree.includes.size(), 1000u);
    for (const std::string& problem : checkLayers(parseLayerTable(doc), tree)) {
        // Problem paths are relative to src, so this prefix turns them back into paths from the
        // source root.
        ADD_FAILURE() << "src/" << problem;
    }
}

// A small tree in a temporary folder, removed afterwards.
class FixtureTree {
public:
    // The folder name joins the process id and a per-process counter, so each fixture of a run,
    // and each parallel run, gets its own folder. Anything left at that path is removed first.
    explicit FixtureTree(const std::vector<std::pair<std::string, std::string>>& files)
        : root_(std::filesystem::temp_directory_path() /
                ("tolvaren_layers_" + std::to_string(::getpid()) + "_" + std::to_string(next_++))) {
        std::filesystem::remove_all(root_);
        for (const auto& [path, text] : files) {
            // Parent folders are created for each file, so nested paths such as games/snake/ui
            // need no separate entry.
            std::filesystem::create_directories((root_ / path).parent_path());
            std::ofstream(root_ / path) << text;
        }
    }
    ~FixtureTree() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }

private:
    static inline std::atomic<int> next_{0};
    std::filesystem::path root_;
};

constexpr const char* kFixtureTable = R"(# Layers

```layers
# from      may include
main.cpp    app
app         core widgets
core/*      core       # any core area
widgets     core
games/*     games/common core widgets
games/common/rules  core   # plain rules: no widgets, no kit
```

```cpp
nothing here is read
```

```layer-exceptions
core/registry/list.cpp   games
```
)";

// Every include here is allowed: own folder, the arrows of the table, the
// one exception.
const std::vector<std::pair<std::string, std::string>> kAllowedFiles{
    {"main.cpp", "#include \"app/app.h\"\n"},
    {"app/app.h", "#pragma once\n#include \"widgets/card.h\"\n#include <vector>\n"},
    {"core/storage/db.cpp", "#include \"core/storage/db.h\"\n#  include \"core/random/seed.h\"\n"},
    {"core/registry/list.cpp", "#include \"games/snake/snake.h\"\n"},
    {"widgets/card.h", "#include \"core/storage/db.h\"\n"},
    {"games/common/board.h", "#include \"widgets/card.h\"\n"},
    {"games/snake/ui/snake_view.cpp", "#include \"games/snake/snake.h\"\n#include \"games/common/board.h\"\n"},
};

TEST(LayerCheckTest, AnIncludeAgainstTheArrowsIsNamedWithFileAndLine) {
    struct Case {
        const char* what;
        std::pair<std::string, std::string> file;  // added to the allowed tree
        std::string problem;                       // empty: none
    };
    const Case cases[] = {
        {"allowed tree", {"app/extra.h", "#include \"core/random/seed.h\"\n"}, ""},
        {"lower layer reaches up",
         {"widgets/share.cpp", "// share\n#include \"widgets/card.h\"\n#include \"app/app.h\"\n"},
         "widgets/share.cpp:3: includes \"app/app.h\", which widgets may not include"},
        {"core area reaches up", {"core/theme/theme.cpp", "#include \"widgets/card.h\"\n"},
         "core/theme/theme.cpp:1: includes \"widgets/card.h\", which core/theme may not include"},
        {"one game includes another", {"games/tetris/ui/view.cpp", "#include \"games/snake/snake.h\"\n"},
         "games/tetris/ui/view.cpp:1: includes \"games/snake/snake.h\", which games/tetris may not include"},
        {"an exception covers its one file only", {"core/registry/other.cpp", "#include \"games/snake/snake.h\"\n"},
         "core/registry/other.cpp:1: includes \"games/snake/snake.h\", which core/registry may not include"},
        {"a deeper line narrows its folder",
         {"games/common/rules/score.h", "#include \"core/random/seed.h\"\n#include \"games/common/board.h\"\n"},
         "games/common/rules/score.h:2: includes \"games/common/board.h\", which games/common/rules may not include"},
        {"a prefix is not a folder", {"app/x.cpp", "#include \"coreish/a.h\"\n"},
         "app/x.cpp:1: includes \"coreish/a.h\", which app may not include"},
        {"a folder without a line", {"tools/gen.cpp", ""},
         "tools/gen.cpp: no line of the layer table covers this file"},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> files = kAllowedFiles;
        files.push_back(c.file);
        // A fresh tree for each case keeps one case's added file out of the next.
        const FixtureTree tree(files);
        const std::vector<std::string> problems =
            checkLayers(parseLayerTable(kFixtureTable), readSourceTree(tree.root()));
        // Comparing whole lists also shows that the allowed tree adds no message of its own, not
        // even an unneeded exception, since list.cpp still uses it.
        const std::vector<std::string> expected =
            c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem};
        EXPECT_EQ(problems, expected) << c.what;
    }
}

TEST(LayerCheckTest, AnExceptionNoIncludeNeedsAnyMoreAndAnUnreadableLineFail) {
    std::vector<std::pair<std::string, std::string>> files = kAllowedFiles;
    // Index 3 is core/registry/list.cpp. Its include now stays within core, so the exception
    // admits nothing and only the table line is reported.
    files[3].second = "#include \"core/storage/db.h\"\n";  // the list no longer reaches the games
    const FixtureTree tree(files);
    EXPECT_EQ(checkLayers(parseLayerTable(kFixtureTable), readSourceTree(tree.root())),
              std::vector<std::string>{
                  "layer table line 18: the exception core/registry/list.cpp -> games is no longer needed; remove it"});

    const LayerTable broken =
        parseLayerTable("```layers\nmain.cpp app\napp core - widgets\n```\n```layer-exceptions\ncore/*  games\n```\n");
    EXPECT_EQ(broken.errors, (std::vector<std::string>{"line 3: cannot read \"app core - widgets\"",
                                                        "line 6: cannot read \"core/*  games\""}));
    // A text with no layers block yields exactly the missing-block error.
    EXPECT_EQ(parseLayerTable("no table").errors, std::vector<std::string>{"no ```layers block"});
}

}  // namespace
}  // namespace tolvaren::layers
