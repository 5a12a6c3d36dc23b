/*
 * Decodes a QR grid given as a dark-module callback. It checks the finder corners, reads the first
 * format copy to learn the mask and marks the function modules as reserved. It then walks the
 * zigzag to collect unmasked codewords, de-interleaves the data codewords of each block and parses
 * numeric, alphanumeric and byte segments. The two tables give the block split and the alignment
 * centres for each version, indexed by version minus one. No error correction is attempted: the
 * correction codewords are never read back.
 */
#include "qr_reader_fixture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <vector>

namespace tolvaren::testing {

namespace {

// How a version's codewords split into blocks. Long blocks follow the short ones and each holds
// one more data codeword.
struct BlockLayout {
    int eccPerBlock;
    int shortBlocks;
    int shortDataLength;
    int longBlocks;  // each one data codeword longer
};

// Level M, versions 1 to 10.
constexpr std::array<BlockLayout, 10> kLevelM{{
    {10, 1, 16, 0}, {16, 1, 28, 0}, {26, 1, 44, 0}, {18, 2, 32, 0}, {24, 2, 43, 0},
    {16, 4, 27, 0}, {18, 4, 31, 0}, {22, 2, 38, 2}, {22, 3, 36, 2}, {26, 4, 43, 1},
}};

// Alignment centre coordinates for each version. Zero entries are unused, because readQrSymbol
// sets how many centres apply.
constexpr std::array<std::array<int, 3>, 10> kAlignment{{
    {0, 0, 0}, {6, 18, 0}, {6, 22, 0}, {6, 26, 0}, {6, 30, 0},
    {6, 34, 0}, {6, 22, 38}, {6, 24, 42}, {6, 26, 46}, {6, 28, 50},
}};

// Returns whether the mask flips the module at column x, row y. Any mask number above 6 takes the
// last pattern.
bool maskBit(int mask, int x, int y) {
    switch (mask) {
    case 0: return (x + y) % 2 == 0;
    case 1: return y % 2 == 0;
    case 2: return x % 3 == 0;
    case 3: return (x + y) % 3 == 0;
    case 4: return (x / 3 + y / 2) % 2 == 0;
    case 5: return x * y % 2 + x * y % 3 == 0;
    case 6: return (x * y % 2 + x * y % 3) % 2 == 0;
    default: return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
}

int formatCodeword(int data) {
    int rem = data;
    for (int i = 0; i < 10; ++i) {
        // Each step shifts in a zero bit. When bit 9 was set, it also XORs the generator, which
        // clears the new bit 10. So rem stays below 1024 and ends as the 10-bit remainder of data
        // shifted left by 10.
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    }
    // The 5 data bits sit above the 10 check bits, and the whole 15-bit word is XORed with a fixed
    // pattern.
    return ((data << 10) | (rem & 0x3FF)) ^ 0x5412;
}

// Reads big-endian bit fields, taking the most significant bit of each byte first.
class BitReader {
public:
    explicit BitReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool has(int n) const { return position_ + n <= static_cast<int>(bytes_.size()) * 8; }
    int read(int n) {
        int value = 0;
        for (int i = 0; i < n; ++i, ++position_) {
            // Bit position p lies in byte p/8, at shift 7 - p%8.
            value = (value << 1) | ((bytes_[static_cast<std::size_t>(position_ / 8)] >> (7 - position_ % 8)) & 1);
        }
        return value;
    }

private:
    // The reader keeps a reference, so the vector must outlive it; in readQrSymbol the data vector
    // does.
    const std::vector<std::uint8_t>& bytes_;
    int position_ = 0;
};

}  // namespace

bool hasFinderPatterns(int size, const std::function<bool(int, int)>& isDark) {
    // Below 21 modules the corner patterns cannot fit apart, so the check stops before reading any
    // module.
    if (size < 21) {
        return false;
    }
    const auto finderAt = [&](int left, int top) {
        for (int dy = 0; dy < 7; ++dy) {
            for (int dx = 0; dx < 7; ++dx) {
                // ring is the Chebyshev distance from the pattern's centre at offset (3, 3), so it
                // runs from 0 to 3.
                const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
                const bool expected = ring != 2;  // dark 3x3 centre, light ring, dark border
                if (isDark(left + dx, top + dy) != expected) {
                    return false;
                }
            }
        }
        return true;
    };
    // Only the top-left, top-right and bottom-left corners carry a finder. The separators around
    // them are not checked.
    return finderAt(0, 0) && finderAt(size - 7, 0) && finderAt(0, size - 7);
}

std::optional<std::string> readQrSymbol(int size, const std::function<bool(int, int)>& isDark) {
    // Sizes that fall between valid ones round down and then fail the exact test: 22 gives version
    // 1, which needs size 21.
    const int version = (size - 17) / 4;
    if (version < 1 || version > 10 || size != 17 + 4 * version || !hasFinderPatterns(size, isDark)) {
        return std::nullopt;
    }

    // Format information, first copy, checked against all 32 codewords.
    int formatBits = 0;
    const auto setFormatBit = [&](int bit, int x, int y) {
        if (isDark(x, y)) {
            formatBits |= 1 << bit;
        }
    };
    // The bits run down column 8 from row 0, skip timing row 6, turn at (8, 8) and go left along
    // row 8, skipping column 6. Bit 14 lands at column 0.
    for (int i = 0; i <= 5; ++i) setFormatBit(i, 8, i);
    setFormatBit(6, 8, 7);
    setFormatBit(7, 8, 8);
    setFormatBit(8, 7, 8);
    for (int i = 9; i < 15; ++i) setFormatBit(i, 14 - i, 8);
    int mask = -1;
    // Only an exact codeword match counts. With no match, mask stays -1 and the symbol is
    // rejected.
    for (int data = 0; data < 32; ++data) {
        if (formatCodeword(data) == formatBits) {
            // Of the five data bits, the top two are the level field and the low three are the
            // mask.
            if ((data >> 3) != 0) {  // 00 is level M
                return std::nullopt;
            }
            mask = data & 7;
        }
    }
    if (mask < 0) {
        return std::nullopt;
    }

    // Function modules.
    std::vector<bool> reserved(static_cast<std::size_t>(size * size));
    const auto reserve = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                reserved[static_cast<std::size_t>(y * size + x)] = true;
            }
        }
    };
    // The top-left 9x9 block holds the finder, its separator and the format bits. The other two
    // corners reserve 8 by 9 and 9 by 8 regions for the same purpose.
    reserve(0, 0, 9, 9);
    reserve(size - 8, 0, 8, 9);
    reserve(0, size - 8, 9, 8);
    // Column 6 and row 6 hold the timing patterns across the whole grid.
    reserve(6, 0, 1, size);
    reserve(0, 6, size, 1);
    const auto& centres = kAlignment[static_cast<std::size_t>(version - 1)];
    // Version 1 has no alignment patterns, versions 2 to 6 use two centres and versions 7 to 10
    // use three. The centres are combined in pairs of coordinates.
    const int count = version == 1 ? 0 : (version < 7 ? 2 : 3);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            // The three pairings that would fall on finder corners are skipped. That leaves one
            // pattern when there are two centres and six when there are three.
            if ((i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0)) {
                continue;
            }
            reserve(centres[static_cast<std::size_t>(i)] - 2, centres[static_cast<std::size_t>(j)] - 2, 5, 5);
        }
    }
    if (version >= 7) {
        // From version 7 on, a 3x6 block and a 6x3 block carry the version information.
        reserve(size - 11, 0, 3, 6);
        reserve(0, size - 11, 6, 3);
    }

    // Codewords in zigzag order, unmasked.
    const BlockLayout layout = kLevelM[static_cast<std::size_t>(version - 1)];
    const int blocks = layout.shortBlocks + layout.longBlocks;
    // Each long block adds one data codeword. For the eighth entry, 2 short blocks of 38 and 2
    // long ones give 2*38 + 2*39 = 154 data codewords.
    const int dataTotal = layout.shortBlocks * layout.shortDataLength +
                          layout.longBlocks * (layout.shortDataLength + 1);
    const int allTotal = dataTotal + blocks * layout.eccPerBlock;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(allTotal));
    int bitIndex = 0;
    // Columns are read in pairs from the right edge. Column 6 is the vertical timing pattern, so
    // the pair that would start there moves to columns 5 and 4.
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6) {
            right = 5;
        }
        for (int vert = 0; vert < size; ++vert) {
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                // The direction alternates from pair to pair. For size 21, columns 20 and 19 run
                // bottom to top, then columns 18 and 17 run top to bottom.
                const bool upward = ((right + 1) & 2) == 0;
                const int y = upward ? size - 1 - vert : vert;
                // Reserved modules are skipped. Bits beyond the last codeword, the leftover
                // remainder modules, are ignored.
                if (reserved[static_cast<std::size_t>(y * size + x)] || bitIndex >= allTotal * 8) {
                    continue;
                }
                // A module is a 1 bit when its darkness differs from its mask bit, which undoes
                // the mask.
                if (isDark(x, y) != maskBit(mask, x, y)) {
                    raw[static_cast<std::size_t>(bitIndex / 8)] |= static_cast<std::uint8_t>(1 << (7 - bitIndex % 8));
                }
                ++bitIndex;
            }
        }
    }

    // De-interleave the data codewords.
    std::vector<std::vector<std::uint8_t>> blockData(static_cast<std::size_t>(blocks));
    int next = 0;
    // Codewords are interleaved one per block per round. The extra round, where i equals
    // shortDataLength, takes codewords only from the long blocks. For the 154-codeword case, 38
    // rounds take four each and the last round takes two.
    for (int i = 0; i <= layout.shortDataLength; ++i) {
        for (int b = 0; b < blocks; ++b) {
            const int length = layout.shortDataLength + (b >= layout.shortBlocks ? 1 : 0);
            if (i < length) {
                blockData[static_cast<std::size_t>(b)].push_back(raw[static_cast<std::size_t>(next++)]);
            }
        }
    }
    // The blocks are joined in order to rebuild the data bit stream.
    std::vector<std::uint8_t> data;
    for (const auto& block : blockData) {
        data.insert(data.end(), block.begin(), block.end());
    }

    // Segments.
    static const char* const kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
    BitReader reader(data);
    std::string text;
    // Each segment starts with a 4-bit mode. The text ends when fewer than 4 bits remain or when
    // mode 0 appears.
    while (reader.has(4)) {
        const int mode = reader.read(4);
        if (mode == 0) {
            break;
        }
        if (mode == 1) {
            // For all three modes, the count field widens at version 10.
            int length = reader.read(version < 10 ? 10 : 12);
            for (; length >= 3; length -= 3) {
                const int v = reader.read(10);
                // Three digits travel as one 10-bit number; 123, for example, gives "1", "2", "3".
                text += std::to_string(v / 100) + std::to_string(v / 10 % 10) + std::to_string(v % 10);
            }
            if (length == 2) {
                // A final pair of digits uses 7 bits, and a single final digit uses 4 bits.
                const int v = reader.read(7);
                text += std::to_string(v / 10) + std::to_string(v % 10);
            } else if (length == 1) {
                text += std::to_string(reader.read(4));
            }
        } else if (mode == 2) {
            int length = reader.read(version < 10 ? 9 : 11);
            for (; length >= 2; length -= 2) {
                // Two characters are packed as 45 times the first index plus the second. "AB",
                // with indexes 10 and 11, gives 461.
                const int v = reader.read(11);
                text += kAlphanumeric[v / 45];
                text += kAlphanumeric[v % 45];
            }
            if (length == 1) {
                // An odd final character uses 6 bits.
                text += kAlphanumeric[reader.read(6)];
            }
        } else if (mode == 4) {
            const int length = reader.read(version < 10 ? 8 : 16);
            for (int i = 0; i < length; ++i) {
                // Bytes are appended unchanged, so UTF-8 text comes back as the same byte
                // sequence.
                text += static_cast<char>(reader.read(8));
            }
        } else {
            // Any other mode fails the read.
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace tolvaren::testing
