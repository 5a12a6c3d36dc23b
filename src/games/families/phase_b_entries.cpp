/*
 * Holds the phase B catalogue: three shared constant lists and an entry table built once from an
 * included initialiser list. Those initialisers reach the shared lists through the local names
 * kPalette, kSymbols and kTierLabels. phaseBConfig finds an entry by id string and, for an entry
 * that shares another's builder, follows that reference to the owner's configuration.
 */
#include "games/families/phase_b_entries.h"

#include <cstring>
#include <string>
#include <vector>

namespace tolvaren {

const std::vector<std::uint32_t>& phaseBPalette() {
    static const std::vector<std::uint32_t> palette{0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                                                    0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFFF97316};
    return palette;
}

const std::vector<std::string>& phaseBSymbols() {
    static const std::vector<std::string> symbols{"star_rounded",  "favorite_rounded", "diamond_rounded",
                                                  "bolt_rounded",  "eco_rounded",      "pets_rounded",
                                                  "cake_rounded",  "cookie_rounded",   "public_rounded"};
    return symbols;
}

const std::vector<std::string>& phaseBTierLabels() {
    static const std::vector<std::string> labels{"2",   "4",   "8",   "16",   "32",  "64",
                                                 "128", "256", "512", "1024", "2048"};
    return labels;
}

std::span<const PhaseBEntry> phaseBEntries() {
    // The lambda binds the local references the included records use; the function-local static
    // builds the table once, on first call.
    static const std::vector<PhaseBEntry> entries = [] {
        const std::vector<std::uint32_t>& kPalette = phaseBPalette();
        const std::vector<std::string>& kSymbols = phaseBSymbols();
        const std::vector<std::string>& kTierLabels = phaseBTierLabels();
        return std::vector<PhaseBEntry>{
#include "games/families/phase_b_entries.inc"
        };
    }();
    return entries;
}

std::optional<PhaseBConfig> phaseBConfig(const char* id) {
    const std::span<const PhaseBEntry> entries = phaseBEntries();
    for (const PhaseBEntry& entry : entries) {
        if (std::strcmp(entry.id, id) == 0) {
            // A sharing entry resolves by looking up its owner the same way, so chains are
            // followed and an unknown owner gives nullopt; the first entry with a matching id
            // wins.
            return entry.sharesBuilderOf != nullptr ? phaseBConfig(entry.sharesBuilderOf) : entry.config;
        }
    }
    return std::nullopt;
}

}  // namespace tolvaren
