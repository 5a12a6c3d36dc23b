#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tolvaren::testing {

// A small QR reader for tests: reads an error-free symbol of versions 1 to 10
// at error correction level M and returns its text (numeric, alphanumeric and
// byte segments), or nothing when the grid is not such a symbol.
std::optional<std::string> readQrSymbol(int size, const std::function<bool(int column, int row)>& isDark);

// Whether the three finder patterns sit in their corners of the grid.
bool hasFinderPatterns(int size, const std::function<bool(int column, int row)>& isDark);

}  // namespace tolvaren::testing
