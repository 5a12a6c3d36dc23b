/*
 * Plays xiangqi on a 10-row, 9-column array of optional pieces against a greedy one-move black
 * reply. tapCell is the player's entry: a tap on a piece of the side to move selects it and caches
 * getLegalMoves as targets_, and a tap on one of those targets runs executeMove and then, while
 * the game is open and black is to move, aiMove in the same call. Both sides take their moves from
 * appendLegalMoves. random_ is read only by aiMove, so one seed and one sequence of taps replay
 * the same game.
 */
#include "games/xiangqi/logic/xiangqi_engine.h"

#include <algorithm>

namespace tolvaren {
namespace {

struct Step {
    int dr;
    int dc;
};

constexpr std::array<Step, 4> kOrthogonal{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<Step, 4> kDiagonal{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
// The elephant's two-step diagonals; halving a step gives the eye square, which must be empty.
constexpr std::array<Step, 4> kElephant{{{-2, -2}, {-2, 2}, {2, -2}, {2, 2}}};

// leg is the orthogonal neighbour a horse must find empty: a jump of (-2, -1) is blocked by any
// piece one row up in the same column.
struct HorseJump {
    Step jump;
    Step leg;
};

constexpr std::array<HorseJump, 8> kHorse{{{{-2, -1}, {-1, 0}},
                                           {{-2, 1}, {-1, 0}},
                                           {{2, -1}, {1, 0}},
                                           {{2, 1}, {1, 0}},
                                           {{-1, -2}, {0, -1}},
                                           {{1, -2}, {0, -1}},
                                           {{-1, 2}, {0, 1}},
                                           {{1, 2}, {0, 1}}}};

// Columns 3 to 5, rows 7 to 9 for red and 0 to 2 for black.
bool inPalace(int row, int col, bool isRed) {
    if (col < 3 || col > 5) {
        return false;
    }
    return isRed ? row >= 7 && row <= 9 : row >= 0 && row <= 2;
}

// Red's half is rows 5 to 9, black's rows 0 to 4.
bool onOwnSide(int row, bool isRed) {
    return isRed ? row >= 5 : row <= 4;
}

int forward(bool isRed) {
    return isRed ? -1 : 1;
}

struct Candidate {
    XqPos from;
    XqPos to;
    int total;
};

}  // namespace

XiangqiEngine::XiangqiEngine(std::uint64_t seed) : random_(seed) {
    reset();
}

// Taking a general at 10000 outweighs any other black total (a chariot at most 900 + 14 + 10), and
// red scores a quarter of the value taken, such as 225 for a chariot.
int XiangqiEngine::pieceValue(XqPieceType type) {
    switch (type) {
        case XqPieceType::general: return 10000;
        case XqPieceType::advisor: return 200;
        case XqPieceType::elephant: return 200;
        case XqPieceType::horse: return 400;
        case XqPieceType::chariot: return 900;
        case XqPieceType::cannon: return 450;
        case XqPieceType::soldier: return 120;
    }
    return 0;
}

// The same mirrored row for both sides, general on column 4, so the two generals start facing each
// other down one column.
void XiangqiEngine::placeBackRow(int row, bool isRed) {
    static constexpr std::array<XqPieceType, kCols> kBackRow{
        XqPieceType::chariot, XqPieceType::horse,    XqPieceType::elephant, XqPieceType::advisor, XqPieceType::general,
        XqPieceType::advisor, XqPieceType::elephant, XqPieceType::horse,    XqPieceType::chariot};
    for (int col = 0; col < kCols; ++col) {
        board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] =
            XqPiece{kBackRow[static_cast<std::size_t>(col)], isRed};
    }
}

// Cannons go on columns 1 and 7 of rows 2 and 7, soldiers on the even columns of rows 3 and 6.
void XiangqiEngine::reset() {
    board_ = Board{};
    placeBackRow(0, false);
    placeBackRow(9, true);
    for (int col : {1, 7}) {
        board_[2][static_cast<std::size_t>(col)] = XqPiece{XqPieceType::cannon, false};
        board_[7][static_cast<std::size_t>(col)] = XqPiece{XqPieceType::cannon, true};
    }
    for (int col : {0, 2, 4, 6, 8}) {
        board_[3][static_cast<std::size_t>(col)] = XqPiece{XqPieceType::soldier, false};
        board_[6][static_cast<std::size_t>(col)] = XqPiece{XqPieceType::soldier, true};
    }
    redTurn_ = true;
    clearSelection();
    winner_ = 0;
    score_ = 0;
    moveCount_ = 0;
}

// Winner, score and move count are kept as they were.
void XiangqiEngine::setPosition(const Board& board, bool redTurn) {
    board_ = board;
    redTurn_ = redTurn;
    clearSelection();
}

void XiangqiEngine::clearSelection() {
    selected_.reset();
    targets_.clear();
}

std::optional<XqPiece> XiangqiEngine::pieceAt(int row, int col) const {
    if (!onBoard(row, col)) {
        return std::nullopt;
    }
    return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool XiangqiEngine::canLand(int row, int col, bool isRed) const {
    if (!onBoard(row, col)) {
        return false;
    }
    const auto& cell = board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    return !cell || cell->isRed != isRed;
}

std::vector<XqPos> XiangqiEngine::getLegalMoves(int row, int col) const {
    std::vector<XqPos> moves;
    appendLegalMoves(row, col, moves);
    return moves;
}

// Generates for a piece of either colour without looking at whose turn it is; at() does no bounds
// check, so each use below comes after onBoard or sits between two on-board squares.
void XiangqiEngine::appendLegalMoves(int row, int col, std::vector<XqPos>& out) const {
    const auto piece = pieceAt(row, col);
    if (!piece) {
        return;
    }
    const bool red = piece->isRed;
    const auto at = [this](int r, int c) -> const std::optional<XqPiece>& {
        return board_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    switch (piece->type) {
        case XqPieceType::general: {
            for (const Step& s : kOrthogonal) {
                const int r = row + s.dr;
                const int c = col + s.dc;
                if (inPalace(r, c, red) && canLand(r, c, red)) {
                    out.push_back({r, c});
                }
            }
            // Across an open column the general takes the facing general.
            for (int r = row + forward(red); r >= 0 && r < kRows; r += forward(red)) {
                if (const auto& met = at(r, col)) {
                    if (met->type == XqPieceType::general && met->isRed != red) {
                        out.push_back({r, col});
                    }
                    break;
                }
            }
            break;
        }
        case XqPieceType::advisor:
            for (const Step& s : kDiagonal) {
                const int r = row + s.dr;
                const int c = col + s.dc;
                if (inPalace(r, c, red) && canLand(r, c, red)) {
                    out.push_back({r, c});
                }
            }
            break;
        case XqPieceType::elephant:
            for (const Step& s : kElephant) {
                const int r = row + s.dr;
                const int c = col + s.dc;
                // onOwnSide on the target keeps the elephant from crossing the river.
                if (onBoard(r, c) && onOwnSide(r, red) && !at(row + s.dr / 2, col + s.dc / 2) &&
                    canLand(r, c, red)) {
                    out.push_back({r, c});
                }
            }
            break;
        case XqPieceType::horse:
            for (const HorseJump& h : kHorse) {
                const int r = row + h.jump.dr;
                const int c = col + h.jump.dc;
                if (onBoard(r, c) && !at(row + h.leg.dr, col + h.leg.dc) && canLand(r, c, red)) {
                    out.push_back({r, c});
                }
            }
            break;
        case XqPieceType::chariot:
            // Slides each way, listing empty squares, and stops at the first piece, listing it too
            // when it is an enemy.
            for (const Step& s : kOrthogonal) {
                for (int r = row + s.dr, c = col + s.dc; onBoard(r, c); r += s.dr, c += s.dc) {
                    if (const auto& met = at(r, c)) {
                        if (met->isRed != red) {
                            out.push_back({r, c});
                        }
                        break;
                    }
                    out.push_back({r, c});
                }
            }
            break;
        case XqPieceType::cannon:
            // The first piece met becomes the screen and is never a target; the next piece past it
            // ends the ray. From the start, red's cannon on (7, 1) upward gets (6..3, 1), passes
            // its screen on (2, 1) and takes the black horse on (0, 1).
            for (const Step& s : kOrthogonal) {
                bool screened = false;
                for (int r = row + s.dr, c = col + s.dc; onBoard(r, c); r += s.dr, c += s.dc) {
                    const auto& met = at(r, c);
                    if (!screened) {
                        if (met) {
                            screened = true;
                        } else {
                            out.push_back({r, c});
                        }
                    } else if (met) {
                        if (met->isRed != red) {
                            out.push_back({r, c});
                        }
                        break;
                    }
                }
            }
            break;
        case XqPieceType::soldier: {
            const int ahead = row + forward(red);
            if (canLand(ahead, col, red)) {
                out.push_back({ahead, col});
            }
            // Sideways steps only once across the river; there is never a backward move.
            if (!onOwnSide(row, red)) {
                for (int c : {col - 1, col + 1}) {
                    if (canLand(row, c, red)) {
                        out.push_back({row, c});
                    }
                }
            }
            break;
        }
    }
}

// Expects a piece on the source and two on-board positions. Only red captures score: a red chariot
// taking the black general earns 10000 / 4 + 600 = 3100, while black's captures add nothing.
void XiangqiEngine::executeMove(int fromRow, int fromCol, int toRow, int toCol) {
    auto& from = board_[static_cast<std::size_t>(fromRow)][static_cast<std::size_t>(fromCol)];
    auto& to = board_[static_cast<std::size_t>(toRow)][static_cast<std::size_t>(toCol)];
    const XqPiece mover = *from;
    const std::optional<XqPiece> taken = to;
    to = mover;
    from.reset();
    ++moveCount_;
    if (taken && mover.isRed) {
        score_ += pieceValue(taken->type) / 4;
    }
    if (taken && taken->type == XqPieceType::general) {
        winner_ = mover.isRed ? 1 : 2;
        if (mover.isRed) {
            score_ += kVictoryBonus;
        }
        // Returning before the flip leaves the turn with the winner; tapCell then refuses every
        // tap while winner_ is set.
        return;
    }
    redTurn_ = !redTurn_;
}

bool XiangqiEngine::tapCell(int row, int col) {
    if (winner_ != 0) {
        return false;
    }
    if (!onBoard(row, col)) {
        clearSelection();
        return false;
    }
    const XqPos tapped{row, col};
    // The target check comes first; own pieces are never targets, so a tap on another own piece,
    // or on the selected one, selects it again instead of moving.
    if (selected_ && std::find(targets_.begin(), targets_.end(), tapped) != targets_.end()) {
        const XqPos from = *selected_;
        clearSelection();
        executeMove(from.row, from.col, row, col);
        if (winner_ == 0 && !redTurn_) {
            aiMove();
        }
        return true;
    }
    const auto piece = pieceAt(row, col);
    if (piece && piece->isRed == redTurn_) {
        selected_ = tapped;
        targets_ = getLegalMoves(row, col);
        return true;
    }
    clearSelection();
    return false;
}

// For example, a black horse taking a red cannon one row forward with a draw of 7 totals 450 + 7 +
// 10 = 467, far above a quiet forward step's 10 to 24.
void XiangqiEngine::aiMove() {
    std::vector<Candidate> candidates;
    candidates.reserve(64);
    std::vector<XqPos> destinations;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            const auto& piece = board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (!piece || piece->isRed) {
                continue;
            }
            destinations.clear();
            appendLegalMoves(row, col, destinations);
            for (const XqPos& to : destinations) {
                const auto& taken = board_[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.col)];
                int total = taken ? pieceValue(taken->type) : 0;
                total += static_cast<int>(random_.nextInt(kAiRandomBound));
                // Black advances toward row 9, so a larger row counts as forward.
                if (to.row > row) {
                    total += kAiForwardBonus;
                }
                candidates.push_back({{row, col}, to, total});
            }
        }
    }
    if (candidates.empty()) {
        winner_ = 1;
        score_ += kVictoryBonus;
        return;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.total > b.total; });
    const Candidate& best = candidates.front();
    executeMove(best.from.row, best.from.col, best.to.row, best.to.col);
}

}  // namespace tolvaren
