#pragma once

// Reads the layer table of docs/architecture.md and checks every
// `#include "..."` of a source tree against it. Plain C++: the check runs
// without Qt and without the library.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaren::layers {

// One line of the table: the files it covers (a path under src/ whose
// segments may be "*", for any one folder) and what they may include
// besides their own folder.
struct LayerRule {
    std::vector<std::string> from;  // path segments
    std::vector<std::string> allowed;
    int line = 0;  // in the table's text
};

struct LayerTable {
    std::vector<LayerRule> rules;       // the ```layers block
    std::vector<LayerRule> exceptions;  // the ```layer-exceptions block: one file each
    std::vector<std::string> errors;    // lines the reader did not understand
};

// One `#include "..."` of a source file.
struct IncludeLine {
    std::string file;  // relative to the source root, with "/"
    int line = 0;
    std::string target;
};

struct SourceTree {
    std::vector<std::string> files;  // relative to the source root, sorted
    std::vector<IncludeLine> includes;
};

// The table of a Markdown text: its "```layers" and "```layer-exceptions"
// blocks, one rule a line ("from  allowed allowed ..."; "#" starts a comment).
LayerTable parseLayerTable(std::string_view markdown);

// Every .h, .cpp, .inc and .in file under `root` and their quoted includes.
SourceTree readSourceTree(const std::filesystem::path& root);

// One message per include the table does not allow ("file:line: ..."), per
// file no rule covers, and per exception no include needs any more.
std::vector<std::string> checkLayers(const LayerTable& table, const SourceTree& tree);

}  // namespace tolvaren::layers
