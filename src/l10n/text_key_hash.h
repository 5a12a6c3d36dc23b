#pragma once

// The hash of the constant text tables: FNV-1a over the key's code units.
// Plain C++ so that the text-table generator and the lookups agree.

#include <cstdint>

namespace tolvaren {

template <typename CodeUnits>
constexpr std::uint32_t textKeyHash(const CodeUnits& key) {
  std::uint32_t hash = 2166136261u;
  for (auto unit : key) {
    hash ^= static_cast<std::uint32_t>(unit);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace tolvaren
