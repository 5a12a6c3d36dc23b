#pragma once

#include "games/xiangqi/logic/xiangqi_engine.h"

#include <QString>

#include <array>

namespace tolvaren {

// The character of each piece, red and black, read once from the
// resource :/games/xiangqi_pieces.tsv (one line per type: type, red, black).
class XiangqiGlyphs {
public:
    static constexpr int kTypes = 7;
    // [type][0] red, [type][1] black; empty where the resource has no entry.
    using Table = std::array<std::array<QString, 2>, kTypes>;

    static const Table& table();
    static QString of(XqPiece piece);
};

}  // namespace tolvaren
