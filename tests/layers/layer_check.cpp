/*
 * Checks a source tree's quoted includes against a layer table read from Markdown. parseLayerTable
 * turns the fenced layers and layer-exceptions blocks into rule lists plus error messages, and
 * readSourceTree collects the sorted files and each quoted include with its line number.
 * checkLayers joins the two results. For each file, the rule with the longest matching path prefix
 * fixes its unit, which is the folder the file may always include from, and that rule's allowed
 * folders add to it. A per-file exception can admit an include the rules forbid, and an exception
 * target that admits nothing is reported as no longer needed.
 */
#include "layers/layer_check.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace tolvaren::layers {

namespace {

// Empty segments are dropped, so "a//b/" gives {"a", "b"} and "" or "/" gives none. The loop runs
// while start <= size so that the part after the last slash is still taken.
std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) {
            segments.emplace_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return segments;
}

// Everything from the first "#" on is a comment. With no "#", find returns npos and the whole line
// is split on whitespace.
std::vector<std::string> words(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> result;
    for (std::string word; stream >> word;) {
        result.push_back(word);
    }
    return result;
}

// True for the folder itself or for a path under it. "core/a.h" is within "core", but
// "coreish/a.h" is not, because the character after the folder must be "/".
bool within(const std::string& path, const std::string& folder) {
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              path[folder.size()] == '/');
}

bool matches(const LayerRule& rule, const std::vector<std::string>& segments) {
    if (rule.from.size() > segments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < rule.from.size(); ++i) {
        if (rule.from[i] != "*" && rule.from[i] != segments[i]) {
            return false;
        }
    }
    return true;
}

// The rule of a file: the one naming the most segments; on a tie, the one
// with fewer "*".
const LayerRule* ruleFor(const std::vector<LayerRule>& rules, const std::vector<std::string>& segments) {
    const LayerRule* best = nullptr;
    auto wildcards = [](const LayerRule& rule) { return std::count(rule.from.begin(), rule.from.end(), "*"); };
    for (const LayerRule& rule : rules) {
        if (!matches(rule, segments)) {
            continue;
        }
        if (best == nullptr || rule.from.size() > best->from.size() ||
            (rule.from.size() == best->from.size() && wildcards(rule) < wildcards(*best))) {
            best = &rule;
        }
    }
    return best;
}

std::string joined(const std::vector<std::string>& segments, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count && i < segments.size(); ++i) {
        result += (i == 0 ? "" : "/") + segments[i];
    }
    return result;
}

// The target of a line `#include "target"` (blanks allowed around "#").
std::optional<std::string> quotedInclude(std::string_view line) {
    // Trims spaces and tabs from the front of the captured view, so each call advances the same
    // line.
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
    };
    skipBlanks();
    if (line.empty() || line.front() != '#') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    skipBlanks();
    // The text after "#" must start with "include". Angle-bracket includes and other directives
    // then fail the quote check below and yield nothing.
    if (line.substr(0, 7) != "include") {
        return std::nullopt;
    }
    line.remove_prefix(7);
    skipBlanks();
    // The closing quote is searched from index 1 so that the opening quote is not found again. On
    // an empty view find returns npos, and the emptiness test below rejects the line.
    const std::size_t close = line.find('"', 1);
    if (line.empty() || line.front() != '"' || close == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(line.substr(1, close - 1));
}

}  // namespace

LayerTable parseLayerTable(std::string_view markdown) {
    LayerTable table;
    std::istringstream stream{std::string(markdown)};
    std::vector<LayerRule>* block = nullptr;  // inside a table block
    bool fenced = false;                      // inside any fenced block
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        // A fence line toggles fenced. Only an opening fence whose info string is exactly "layers"
        // or "layer-exceptions" (a trailing "#" comment allowed) selects a block. Every fence
        // line, closing ones included, clears block, so other code blocks are skipped whole.
        if (line.rfind("```", 0) == 0) {
            const std::vector<std::string> name = words(line.substr(3));
            block = nullptr;
            if (!fenced && name == std::vector<std::string>{"layers"}) {
                block = &table.rules;
            } else if (!fenced && name == std::vector<std::string>{"layer-exceptions"}) {
                block = &table.exceptions;
            }
            fenced = !fenced;
            continue;
        }
        if (block == nullptr) {
            continue;
        }
        const std::vector<std::string> parts = words(line);
        if (parts.empty()) {
            continue;
        }
        // The first word is the covered path and the rest are the allowed folders. number keeps
        // the 1-based line within the whole Markdown text for later messages.
        LayerRule rule{splitPath(parts.front()), {parts.begin() + 1, parts.end()}, number};
        // A lone "-" means the files may include only from their own unit.
        if (rule.allowed == std::vector<std::string>{"-"}) {
            rule.allowed.clear();
        }
        const bool wildcard = std::find(rule.from.begin(), rule.from.end(), "*") != rule.from.end();
        // Rejected lines: a path with no segments; an exception with a "*" or without targets,
        // since an exception names one file and must admit something; and a "-" mixed with other
        // folders.
        if (rule.from.empty() || (block == &table.exceptions && (wildcard || rule.allowed.empty())) ||
            std::find(rule.allowed.begin(), rule.allowed.end(), "-") != rule.allowed.end()) {
            table.errors.push_back("line " + std::to_string(number) + ": cannot read \"" + line + "\"");
            continue;
        }
        block->push_back(std::move(rule));
    }
    // A text with no usable rule is an error, so a missing or misnamed block cannot pass as an
    // empty table.
    if (table.rules.empty()) {
        table.errors.push_back("no ```layers block");
    }
    return table;
}

SourceTree readSourceTree(const std::filesystem::path& root) {
    static const std::vector<std::string> extensions{".h", ".cpp", ".inc", ".in"};
    SourceTree tree;
    // Only regular files with one of these extensions count. extension() gives the last suffix, so
    // "config.h.in" counts as ".in".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() ||
            std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
            continue;
        }
        tree.files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
    // Sorting makes the file order, and with it the order of include messages, independent of the
    // directory iteration order.
    std::sort(tree.files.begin(), tree.files.end());
    for (const std::string& file : tree.files) {
        // Files are reopened by their generic relative path joined onto root. Includes are
        // recorded with 1-based line numbers.
        std::ifstream in(root / file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (std::optional<std::string> target = quotedInclude(line)) {
                tree.includes.push_back({file, number, std::move(*target)});
            }
        }
    }
    return tree;
}

std::vector<std::string> checkLayers(const LayerTable& table, const SourceTree& tree) {
    std::vector<std::string> problems;
    for (const std::string& error : table.errors) {
        problems.push_back("layer table: " + error);
    }
    // used[i][k]: an include needed the k-th target of the i-th exception.
    std::vector<std::vector<bool>> used;
    for (const LayerRule& exception : table.exceptions) {
        used.emplace_back(exception.allowed.size(), false);
    }
    for (const std::string& file : tree.files) {
        // Each uncovered file is reported once here, and its includes are skipped below.
        if (!ruleFor(table.rules, splitPath(file))) {
            problems.push_back(file + ": no line of the layer table covers this file");
        }
    }
    for (const IncludeLine& include : tree.includes) {
        const std::vector<std::string> segments = splitPath(include.file);
        const LayerRule* rule = ruleFor(table.rules, segments);
        if (rule == nullptr) {
            continue;  // reported above
        }
        const std::string unit = joined(segments, rule->from.size());
        const bool allowed = within(include.target, unit) ||
                             std::any_of(rule->allowed.begin(), rule->allowed.end(), [&](const std::string& folder) {
                                 return within(include.target, folder);
                             });
        if (allowed) {
            continue;
        }
        bool excepted = false;
        for (std::size_t i = 0; i < table.exceptions.size() && !excepted; ++i) {
            const LayerRule& exception = table.exceptions[i];
            // An exception applies only when its path equals the including file exactly. The first
            // matching target is marked used and the search stops, so one include marks at most
            // one target.
            if (joined(exception.from, exception.from.size()) != include.file) {
                continue;
            }
            for (std::size_t k = 0; k < exception.allowed.size() && !excepted; ++k) {
                if (within(include.target, exception.allowed[k])) {
                    used[i][k] = true;
                    excepted = true;
                }
            }
        }
        if (!excepted) {
            problems.push_back(include.file + ":" + std::to_string(include.line) + ": includes \"" +
                               include.target + "\", which " + unit + " may not include");
        }
    }
    // A target counts as needed only if it admitted an include the rules forbid. A target whose
    // includes the rules already allow is therefore reported as no longer needed too.
    for (std::size_t i = 0; i < table.exceptions.size(); ++i) {
        for (std::size_t k = 0; k < used[i].size(); ++k) {
            if (!used[i][k]) {
                problems.push_back("layer table line " + std::to_string(table.exceptions[i].line) +
                                   ": the exception " + joined(table.exceptions[i].from, 99) + " -> " +
                                   table.exceptions[i].allowed[k] + " is no longer needed; remove it");
            }
        }
    }
    return problems;
}

}  // namespace tolvaren::layers
