/*
 * Tests the chess engine's rules, end of game, evaluation and computer moves under its rule set of
 * no castling, no en passant and promotion only to a queen. Positions come from FEN placements or
 * eight strings, with square 0 at a8 and 63 at h1. Move counts are checked against known numbers
 * and, at depths 1 to 3, against a second, naive generator in namespace reference that works on a
 * 10 by 12 mailbox. Table-driven cases then cover single rules and game ends, followed by
 * computeBestMove at each difficulty and the outcome and score recorded for each kind of opponent.
 */
#include "games/chess/logic/chess_engine.h"
#include "games/common/perft.h"
#include "games/common/whole_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tolvaren {
namespace {

using Board = ChessEngine::Board;

// Maps a letter to a piece: upper case is white, and the position in "pnbrqk" becomes the type,
// which relies on the enum running pawn, knight, bishop, rook, queen, king from 0. 'N' gives a
// white knight and '.' gives no piece.
std::optional<ChessPiece> pieceOf(char letter) {
    static const std::string kLetters = "pnbrqk";
    const auto index = kLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    if (index == std::string::npos) {
        return std::nullopt;
    }
    return ChessPiece{std::isupper(static_cast<unsigned char>(letter)) ? ChessColor::white : ChessColor::black,
                      static_cast<ChessPieceType>(index)};
}

// The piece placement of a FEN record: its first rank is row 0.
Board boardFromFen(const std::string& placement) {
    // Every square starts empty.
    Board board{};
    int square = 0;
    for (const char ch : placement) {
        if (ch == '/') {
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            // A digit skips that many empty squares; the count runs on across '/', which only
            // separates ranks of eight squares. "r3k2r" puts rooks on 0 and 7 and the king on 4.
            square += ch - '0';
        } else {
            board[static_cast<std::size_t>(square++)] = pieceOf(ch);
        }
    }
    return board;
}

// Eight rows of eight characters, '.' for an empty square.
Board boardOf(const std::array<std::string, 8>& rows) {
    Board board{};
    for (std::size_t r = 0; r < 8; ++r) {
        for (std::size_t c = 0; c < 8; ++c) {
            // Row-major: row r, column c is square r * 8 + c.
            board[r * 8 + c] = pieceOf(rows[r][c]);
        }
    }
    return board;
}

ChessEngine engineAt(const Board& board, ChessColor turn, GameDifficulty difficulty = GameDifficulty::normal) {
    ChessEngine engine(difficulty);
    engine.setPosition(board, turn);
    return engine;
}

// The rank digit gives the row counted from the top and the file letter gives the column; "e2" is
// (8 - 2) * 8 + 4 = 52 and "e1" is 60.
int sq(const char* name) { return (8 - (name[1] - '0')) * 8 + (name[0] - 'a'); }

ChessMove mv(const char* from, const char* to) { return {sq(from), sq(to)}; }

std::int64_t perft(const ChessEngine& engine, int depth) {
    // No finished-game filter is added here; each generated move must still be accepted by
    // makeMove.
    return perftLeaves(
        engine, depth, [](const ChessEngine& e) { return e.allLegalMoves(e.turn()); },
        [](ChessEngine& e, const ChessMove& move) { EXPECT_TRUE(e.makeMove(move)); });
}

// A second, deliberately naive move generator on a 10 × 12 mailbox: a move
// is legal when no pseudo-move of the opponent afterwards lands on the
// mover's king. Same rule set (no castling or en passant, queen promotion).
namespace reference {

using Mailbox = std::array<char, 120>;  // ' ' off the board, '.' empty

// Square s moves to 21 + row * 10 + column, so a8 is 21 and h1 is 98. The ' ' border of two rows
// above and below and one column on each side catches every king, slider or knight step off the
// board, since even 98 + 21 = 119 stays inside the array.
Mailbox fromBoard(const Board& board) {
    Mailbox box;
    box.fill(' ');
    for (int s = 0; s < 64; ++s) {
        const auto& piece = board[static_cast<std::size_t>(s)];
        char ch = '.';
        if (piece) {
            // The same pnbrqk order as pieceOf, so both directions agree on the enum.
            ch = "pnbrqk"[static_cast<int>(piece->type)];
            if (piece->color == ChessColor::white) {
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            }
        }
        box[static_cast<std::size_t>(21 + (s / 8) * 10 + s % 8)] = ch;
    }
    return box;
}

bool isWhite(char ch) { return ch >= 'A' && ch <= 'Z'; }
bool isBlack(char ch) { return ch >= 'a' && ch <= 'z'; }
// ' ' and '.' are neither colour, so they are never enemies.
bool isEnemy(char ch, bool white) { return white ? isBlack(ch) : isWhite(ch); }

// Pseudo-legal moves for one side as (from, to) mailbox pairs, ignoring whether the mover's own
// king is left attacked.
std::vector<std::pair<int, int>> pseudo(const Mailbox& box, bool white) {
    std::vector<std::pair<int, int>> out;
    const std::vector<int> knight{-21, -19, -12, -8, 8, 12, 19, 21};
    const std::vector<int> diag{-11, -9, 9, 11};
    const std::vector<int> straight{-10, -1, 1, 10};
    // 21 to 98 spans every board cell; border cells in between are skipped by the ' ' test.
    for (int from = 21; from < 99; ++from) {
        const char ch = box[static_cast<std::size_t>(from)];
        if (ch == ' ' || ch == '.' || isWhite(ch) != white) {
            continue;
        }
        const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        auto target = [&](int to) { return box[static_cast<std::size_t>(to)]; };
        if (kind == 'p') {
            // White moves toward lower indices, one row being 10.
            const int dir = white ? -10 : 10;
            if (target(from + dir) == '.') {
                out.emplace_back(from, from + dir);
                // 81 to 88 is the row of white's second rank and 31 to 38 the row of black's
                // seventh; only from there is the two-square step allowed, and only through an
                // empty square.
                const bool home = white ? (from >= 81 && from <= 88) : (from >= 31 && from <= 38);
                if (home && target(from + 2 * dir) == '.') {
                    out.emplace_back(from, from + 2 * dir);
                }
            }
            // Diagonal pawn moves only onto an enemy piece; there is no en passant.
            for (int side : {-1, 1}) {
                if (isEnemy(target(from + dir + side), white)) {
                    out.emplace_back(from, from + dir + side);
                }
            }
            continue;
        }
        // Knights and kings take a single step in each direction because of the break below.
        const bool slides = kind == 'b' || kind == 'r' || kind == 'q';
        std::vector<int> dirs;
        if (kind == 'n') {
            dirs = knight;
        }
        if (kind == 'b' || kind == 'q' || kind == 'k') {
            dirs.insert(dirs.end(), diag.begin(), diag.end());
        }
        // The king gets both direction sets, like the queen, but without sliding.
        if (kind == 'r' || kind == 'q' || kind == 'k') {
            dirs.insert(dirs.end(), straight.begin(), straight.end());
        }
        for (int d : dirs) {
            // A ray stops at the border, stops at any piece, and takes that piece only when it is
            // an enemy.
            for (int to = from + d; target(to) != ' '; to += d) {
                if (target(to) == '.') {
                    out.emplace_back(from, to);
                } else {
                    if (isEnemy(target(to), white)) {
                        out.emplace_back(from, to);
                    }
                    break;
                }
                if (!slides) {
                    break;
                }
            }
        }
    }
    return out;
}

Mailbox play(Mailbox box, std::pair<int, int> move) {
    char ch = box[static_cast<std::size_t>(move.first)];
    box[static_cast<std::size_t>(move.first)] = '.';
    // Indices below 30 are the top board row and above 90 the bottom row; a pawn arriving there
    // becomes a queen of its colour.
    if ((ch == 'P' && move.second < 30) || (ch == 'p' && move.second > 90)) {
        ch = ch == 'P' ? 'Q' : 'q';
    }
    box[static_cast<std::size_t>(move.second)] = ch;
    return box;
}

// A move is kept only when, after it, no pseudo-move of the opponent lands on the mover's king. A
// side with no king on the board counts as unsafe and gets no moves.
std::vector<Mailbox> children(const Mailbox& box, bool white) {
    std::vector<Mailbox> out;
    const char king = white ? 'K' : 'k';
    for (const auto& move : pseudo(box, white)) {
        Mailbox next = play(box, move);
        const auto kingAt = std::find(next.begin(), next.end(), king);
        bool safe = kingAt != next.end();
        for (const auto& reply : pseudo(next, !white)) {
            // Replies include captures onto any enemy square, so a reply that "takes" the king
            // shows the king was left attacked.
            if (safe && reply.second == kingAt - next.begin()) {
                safe = false;
            }
        }
        if (safe) {
            out.push_back(next);
        }
    }
    return out;
}

// Counts leaf positions recursively; called here only with depth 1 or more, where depth 1 is the
// number of children.
std::int64_t perft(const Mailbox& box, bool white, int depth) {
    const auto next = children(box, white);
    if (depth == 1) {
        return static_cast<std::int64_t>(next.size());
    }
    std::int64_t leaves = 0;
    for (const Mailbox& child : next) {
        leaves += perft(child, !white, depth - 1);
    }
    return leaves;
}

}  // namespace reference

TEST(ChessEnginePerftTest, TheStartPositionMatchesTheKnownCountsToDepthFour) {
    const ChessEngine start;
    // Within four plies from the start no castling, en passant or under-promotion can occur, so
    // the usual counts apply unchanged.
    const std::array<std::int64_t, 4> known{20, 400, 8902, 197281};
    for (int depth = 1; depth <= 4; ++depth) {
        EXPECT_EQ(perft(start, depth), known[static_cast<std::size_t>(depth - 1)]) << "depth " << depth;
    }
}

// Well-known test positions. Their published counts include castling, en
// passant and under-promotion; the expected numbers here are those counts
// less the moves this rule set does not have, taken only to depths where
// that difference is known exactly (it is zero for "position 6").
struct PerftCase {
    const char* name;
    const char* placement;
    ChessColor turn;
    // One expected count per depth, starting at depth 1.
    std::vector<std::int64_t> counts;
};

TEST(ChessEnginePerftTest, KnownPositionsWithoutCastlingEnPassantOrUnderPromotion) {
    const std::vector<PerftCase> cases{
        // 48 less the two castlings.
        {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", ChessColor::white, {46}},
        // 2812 at depth 3 holds two en passant captures, all leaves.
        {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8", ChessColor::white, {14, 191, 2810}},
        // 264 at depth 2 less 6 castlings and 36 under-promotions.
        {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1", ChessColor::white, {6, 222}},
        // 44 less one castling and three under-promotions.
        {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R", ChessColor::white, {40}},
        {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1", ChessColor::white,
         {46, 2079, 89890}},
    };
    for (const PerftCase& c : cases) {
        const ChessEngine engine = engineAt(boardFromFen(c.placement), c.turn);
        for (std::size_t depth = 1; depth <= c.counts.size(); ++depth) {
            // Depths run only as far as each case lists counts.
            EXPECT_EQ(perft(engine, static_cast<int>(depth)), c.counts[depth - 1]) << c.name << " depth " << depth;
        }
    }
}

TEST(ChessEnginePerftTest, DeeperCountsAgreeWithANaiveSecondGenerator) {
    const std::vector<std::pair<const char*, ChessColor>> positions{
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", ChessColor::white},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1", ChessColor::white},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R", ChessColor::white},
        // Promotions on both sides and kings close together.
        {"4k3/1P4P1/8/3K4/8/8/1p4p1/8", ChessColor::black},
    };
    for (const auto& [placement, turn] : positions) {
        const Board board = boardFromFen(placement);
        const ChessEngine engine = engineAt(board, turn);
        const auto box = reference::fromBoard(board);
        for (int depth = 1; depth <= 3; ++depth) {
            // Both generators must agree at every depth from 1 to 3 for every position.
            EXPECT_EQ(perft(engine, depth), reference::perft(box, turn == ChessColor::white, depth))
                << placement << " depth " << depth;
        }
    }
}

TEST(ChessEngineTest, TheStartPosition) {
    const ChessEngine engine;
    EXPECT_EQ(engine.turn(), ChessColor::white);
    EXPECT_FALSE(engine.isOver());
    // d1 is 59, e1 60, d8 3 and e8 4.
    EXPECT_EQ(engine.board()[59], (ChessPiece{ChessColor::white, ChessPieceType::queen}));
    EXPECT_EQ(engine.board()[60], (ChessPiece{ChessColor::white, ChessPieceType::king}));
    EXPECT_EQ(engine.board()[3], (ChessPiece{ChessColor::black, ChessPieceType::queen}));
    EXPECT_EQ(engine.board()[4], (ChessPiece{ChessColor::black, ChessPieceType::king}));
    const auto moves = engine.allLegalMoves(ChessColor::white);
    ASSERT_EQ(moves.size(), 20u);
    // Generation order: squares upwards, each piece's own order.
    EXPECT_EQ(moves.front(), mv("a2", "a3"));
    EXPECT_EQ(moves[1], mv("a2", "a4"));
    // The white pawns on squares 48 to 55 give sixteen moves first; the a1 rook has none, so the
    // b1 knight's move to a3 is entry 16.
    EXPECT_EQ(moves[16], mv("b1", "a3"));
    EXPECT_EQ(moves.back(), mv("g1", "h3"));
}

// One rule per row: the position, the side to move, and a move that must be
// refused or accepted, with the square to inspect afterwards.
struct RuleCase {
    const char* name;
    std::array<std::string, 8> rows;
    ChessColor turn;
    ChessMove move;
    bool accepted;
    // Compared with the piece on move.to; a promoted pawn is expected to arrive as a queen.
    std::optional<ChessPiece> landed;  // on move.to when accepted
};

TEST(ChessEngineTest, RulesOfTheGame) {
    const ChessPiece whiteQueen{ChessColor::white, ChessPieceType::queen};
    const ChessPiece blackQueen{ChessColor::black, ChessPieceType::queen};
    // The black knight on e3 stands in front of the white pawn on e2.
    const std::array<std::string, 8> blocked{"....k...", "........", "........", "........",
                                             "........", "....n...", "....P...", "....K..."};
    const std::vector<RuleCase> cases{
        {"blocked pawn has no double step", blocked, ChessColor::white, mv("e2", "e4"), false, {}},
        {"blocked pawn has no single step", blocked, ChessColor::white, mv("e2", "e3"), false, {}},
        {"white pawn becomes a queen",
         {"....k...", ".P......", "........", "........", "........", "........", "........", "....K..."},
         ChessColor::white, mv("b7", "b8"), true, whiteQueen},
        {"black pawn capturing becomes a queen",
         {"....k...", "........", "........", "........", "........", "........", ".p......", "R...K..."},
         ChessColor::black, mv("b2", "a1"), true, blackQueen},
        {"pinned knight stays",
         {"....k...", "........", "........", "........", "....r...", "........", "....N...", "....K..."},
         ChessColor::white, mv("e2", "c3"), false, {}},
        {"pinned rook slides along the pin",
         {"....k...", "........", "........", "........", "....r...", "........", "....R...", "....K..."},
         ChessColor::white, mv("e2", "e4"), true, ChessPiece{ChessColor::white, ChessPieceType::rook}},
        {"kings never stand side by side",
         {"........", "........", "...k....", "........", "...K....", "........", "........", "........"},
         ChessColor::white, mv("d4", "d5"), false, {}},
        {"king may not take a defended piece",
         {"....k...", "........", "........", "........", "...r....", "...pK...", "........", "........"},
         ChessColor::white, mv("e3", "d3"), false, {}},
        {"no castling",
         {"r...k..r", "........", "........", "........", "........", "........", "........", "R...K..R"},
         ChessColor::white, mv("e1", "g1"), false, {}},
        {"a move that leaves the king in check",
         {"....k...", "........", "........", "........", "........", "........", ".......P", "r...K..."},
         ChessColor::white, mv("h2", "h3"), false, {}},
        {"a piece of the side not to move", blocked, ChessColor::black, mv("e1", "d1"), false, {}},
        {"an empty square", blocked, ChessColor::white, mv("a2", "a3"), false, {}},
        {"a square off the board", blocked, ChessColor::white, ChessMove{-1, 3}, false, {}},
        {"a destination off the board", blocked, ChessColor::white, ChessMove{60, 64}, false, {}},
    };
    for (const RuleCase& c : cases) {
        ChessEngine engine = engineAt(boardOf(c.rows), c.turn);
        const Board before = engine.board();
        EXPECT_EQ(engine.makeMove(c.move), c.accepted) << c.name;
        if (c.accepted) {
            // An accepted move leaves the mover's piece, or its promotion, on the target, empties
            // the source and passes the turn.
            EXPECT_EQ(engine.board()[static_cast<std::size_t>(c.move.to)], c.landed) << c.name;
            EXPECT_FALSE(engine.board()[static_cast<std::size_t>(c.move.from)].has_value()) << c.name;
            EXPECT_NE(engine.turn(), c.turn) << c.name;
        } else {
            // A refused move changes neither the board nor the side to move.
            EXPECT_EQ(engine.board(), before) << c.name;
            EXPECT_EQ(engine.turn(), c.turn) << c.name;
        }
    }
}

TEST(ChessEngineTest, NoEnPassantAfterADoubleStep) {
    ChessEngine engine = engineAt(
        boardOf({"....k...", "...p....", "........", "....P...", "........", "........", "........", "....K..."}),
        ChessColor::black);
    // The black pawn passes the white pawn on e5 with a double step.
    ASSERT_TRUE(engine.makeMove(mv("d7", "d5")));
    // Taking en passant on d6 is refused, leaving only the push to e6.
    EXPECT_FALSE(engine.makeMove(mv("e5", "d6")));
    const auto pawnMoves = engine.legalMovesFor(sq("e5"));
    ASSERT_EQ(pawnMoves.size(), 1u);
    EXPECT_EQ(pawnMoves.front(), mv("e5", "e6"));
}

TEST(ChessEngineTest, BadSquaresGiveNoMoves) {
    const ChessEngine engine;
    // Off-board numbers, an empty square and a black pawn with white to move all give no moves.
    for (const int square : {-1, 64, 1000, sq("e4"), sq("e7")}) {
        EXPECT_TRUE(engine.legalMovesFor(square).empty()) << square;
    }
}

TEST(ChessEngineTest, AColourWithoutAKingIsInCheck) {
    const ChessEngine engine = engineAt(
        boardOf({"........", "........", "........", "........", "........", "........", "....P...", "....K..."}),
        ChessColor::white);
    // A side with no king on the board is reported as in check.
    EXPECT_TRUE(engine.isKingInCheck(ChessColor::black));
    EXPECT_FALSE(engine.isKingInCheck(ChessColor::white));
}

struct EndCase {
    const char* name;
    std::array<std::string, 8> rows;
    ChessColor turn;
    ChessMove move;
    // Empty for a draw.
    std::optional<ChessColor> winner;
    bool draw;
};

TEST(ChessEngineTest, MateAndStalemateEndTheGameAndRefuseEveryLaterMove) {
    const std::vector<EndCase> cases{
        {"back-rank mate by white",
         {"......k.", ".....ppp", "........", "........", "........", "........", "........", "R.....K."},
         ChessColor::white, mv("a1", "a8"), ChessColor::white, false},
        {"mate by black",
         {"....k...", "........", "........", "........", "........", ".r......", "r.......", ".......K"},
         ChessColor::black, mv("b3", "b1"), ChessColor::black, false},
        {"stalemate",
         {"k.......", "........", ".Q......", "........", "........", "........", "........", ".......K"},
         ChessColor::white, mv("b6", "c7"), std::nullopt, true},
    };
    for (const EndCase& c : cases) {
        ChessEngine engine = engineAt(boardOf(c.rows), c.turn);
        ASSERT_TRUE(engine.makeMove(c.move)) << c.name;
        EXPECT_EQ(engine.winner(), c.winner) << c.name;
        EXPECT_EQ(engine.isDraw(), c.draw) << c.name;
        EXPECT_TRUE(engine.isOver()) << c.name;
        const Board after = engine.board();
        // After the end, every move allLegalMoves lists and a move one row down from each square
        // are all refused; (from + 8) % 64 keeps the target on the board.
        for (int from = 0; from < 64; ++from) {
            for (const ChessMove& move : engine.allLegalMoves(engine.turn())) {
                EXPECT_FALSE(engine.makeMove(move)) << c.name;
            }
            EXPECT_FALSE(engine.makeMove({from, (from + 8) % 64})) << c.name;
        }
        // None of those attempts changed the board.
        EXPECT_EQ(engine.board(), after) << c.name;
    }
}

TEST(ChessEngineTest, FoolsMateEndsTheGameWonByBlack) {
    ChessEngine engine;
    // f3, e5, g4, then the black queen to h4 mates.
    for (const ChessMove& move : {mv("f2", "f3"), mv("e7", "e5"), mv("g2", "g4"), mv("d8", "h4")}) {
        ASSERT_TRUE(engine.makeMove(move));
    }
    EXPECT_EQ(engine.winner(), ChessColor::black);
    EXPECT_TRUE(engine.isKingInCheck(ChessColor::white));
}

TEST(ChessEngineTest, TheEvaluationCountsValuesAndCentrality) {
    // The start position is symmetric.
    EXPECT_EQ(ChessEngine::evaluate(ChessEngine::initialBoard(), ChessColor::white), 0);
    const Board lone = boardOf({"k.......", "........", "........", "...Q....", "........", "........", "........",
                                "........"});
    // Queen on a centre square (6) against a king in the corner (0).
    EXPECT_EQ(ChessEngine::evaluate(lone, ChessColor::white), 900 + 4 * 6 - 20000);
    EXPECT_EQ(ChessEngine::evaluate(lone, ChessColor::black), 20000 - 900 - 4 * 6);
}

// computeBestMove receives only the board and picks black's move; the engine then plays it with
// black to move to check that it mates.
TEST(ChessComputerTest, EveryStrengthButEasyPlaysAMateInOne) {
    // Black mates with Rb3-b1 (the other rook guards the second row).
    const Board board =
        boardOf({"....k...", "........", "........", "........", "........", ".r......", "r.......", ".......K"});
    for (const auto difficulty : {GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
        const auto move = ChessEngine::computeBestMove(board, difficulty);
        ASSERT_TRUE(move.has_value());
        ChessEngine engine = engineAt(board, ChessColor::black);
        ASSERT_TRUE(engine.makeMove(*move));
        EXPECT_EQ(engine.winner(), ChessColor::black) << static_cast<int>(difficulty);
    }
}

TEST(ChessComputerTest, TheSearchPromotesToAQueen) {
    // Promoting wins a queen; the lone kings are far apart.
    const Board board =
        boardOf({"k.......", "........", "........", "........", "........", "........", "......p.", "K......."});
    for (const auto difficulty : {GameDifficulty::normal, GameDifficulty::expert}) {
        const auto move = ChessEngine::computeBestMove(board, difficulty);
        ASSERT_TRUE(move.has_value());
        // Black pawn g2 to g1 promotes; the landing square then holds a black queen.
        EXPECT_EQ(*move, mv("g2", "g1"));
        ChessEngine engine = engineAt(board, ChessColor::black);
        ASSERT_TRUE(engine.makeMove(*move));
        EXPECT_EQ(engine.board()[static_cast<std::size_t>(sq("g1"))],
                  (ChessPiece{ChessColor::black, ChessPieceType::queen}));
    }
}

TEST(ChessComputerTest, EqualScoresKeepTheEarliestMove) {
    // Two lone kings on the a8-h1 diagonal: the position is its own mirror
    // image across it, so the black king's two moves b8 (square 1) and a7
    // (square 8) score the same at every depth (b7 touches the white king).
    const Board board =
        boardOf({"k.......", "........", "..K.....", "........", "........", "........", "........", "........"});
    for (const auto difficulty : {GameDifficulty::normal, GameDifficulty::expert}) {
        const auto move = ChessEngine::computeBestMove(board, difficulty);
        ASSERT_TRUE(move.has_value());
        // Both king moves score the same, and a8 to b8 (target 1) comes before a8 to a7 (target
        // 8), so the earlier move is kept.
        EXPECT_EQ(*move, mv("a8", "b8")) << static_cast<int>(difficulty);
    }
}

TEST(ChessComputerTest, EasyDrawsAmongBlacksLegalMoves) {
    const ChessEngine start;
    const auto legal = start.allLegalMoves(ChessColor::black);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 400; ++i) {
        // Easy is given the start board, and every pick must be one of black's twenty legal
        // replies.
        const auto move = ChessEngine::computeBestMove(start.board(), GameDifficulty::easy);
        ASSERT_TRUE(move.has_value());
        EXPECT_NE(std::find(legal.begin(), legal.end(), *move), legal.end());
        seen.emplace(move->from, move->to);
    }
    // 400 draws from 20 moves miss one with odds far below one in a million.
    EXPECT_EQ(seen.size(), legal.size());
}

TEST(ChessComputerTest, NoMoveWhenBlackHasNone) {
    // Black is already mated by the rook on a8, so no difficulty finds a move.
    const Board mated =
        boardOf({"R.....k.", ".....ppp", "........", "........", "........", "........", "........", "......K."});
    for (const auto difficulty :
         {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert}) {
        EXPECT_FALSE(ChessEngine::computeBestMove(mated, difficulty).has_value());
    }
}

// White plays random legal moves; the computer's search runs as a worker
// would run it and the engine plays its answer. (Easy draws its moves from
// an unseeded generator, so only the searching strengths repeat.)
TEST(ChessComputerTest, WholeGamesAgainstTheComputerRecordTheirOutcomeAndScore) {
    const std::vector<WholeGame> games{
        {GameDifficulty::normal, Opponent::computer, 4, {GameSessionStatus::lost, 100}},
    };
    for (const WholeGame& game : games) {
        ChessEngine engine(game.difficulty, game.opponent);
        const GameOutcome outcome = playToTheEnd(
            engine, game.seed,
            [](ChessEngine& e, SeededRandom& random) {
                ASSERT_TRUE(e.makeMove(anyOf(random, e.allLegalMoves(e.turn()))));
            },
            [](ChessEngine& e) {
                if (e.computerToMove()) {
                    // computerSearch returns a callable; calling it runs the search, and
                    // playComputerMove applies the move it returns.
                    EXPECT_TRUE(e.playComputerMove(e.computerSearch()()));
                }
            },
            500);
        EXPECT_EQ(outcome, game.expected) << "seed " << game.seed;
    }
}

TEST(ChessComputerTest, TheComputerMovesOnlyOnItsTurnAgainstTheComputer) {
    ChessEngine vsComputer(GameDifficulty::normal);
    // White, the human side, moves first.
    EXPECT_FALSE(vsComputer.computerToMove());
    EXPECT_FALSE(vsComputer.playComputerMove(mv("e7", "e5")));  // white to move
    ASSERT_TRUE(vsComputer.makeMove(mv("e2", "e4")));
    EXPECT_TRUE(vsComputer.computerToMove());
    // An empty move and an illegal one are both refused without passing the turn.
    EXPECT_FALSE(vsComputer.playComputerMove(std::nullopt));
    EXPECT_FALSE(vsComputer.playComputerMove(mv("e7", "e3")));  // not legal
    const auto search = vsComputer.computerSearch();
    // The search holds the board as it was when the search was made.
    EXPECT_EQ(search.board, vsComputer.board());
    // The search gives the same move as computeBestMove on that board at the engine's difficulty.
    EXPECT_EQ(search(), ChessEngine::computeBestMove(vsComputer.board(), GameDifficulty::normal));
    EXPECT_TRUE(vsComputer.playComputerMove(search()));
    // After the computer's reply, white is to move again.
    EXPECT_EQ(vsComputer.turn(), ChessColor::white);

    ChessEngine twoPlayers(GameDifficulty::normal, Opponent::secondPlayer);
    ASSERT_TRUE(twoPlayers.makeMove(mv("e2", "e4")));
    EXPECT_FALSE(twoPlayers.computerToMove());
    // With a second player, even a legal black move is refused from the computer path.
    EXPECT_FALSE(twoPlayers.playComputerMove(mv("e7", "e5")));
}

// Fool's mate: black mates. Against the computer that is lost with 100,
// between two players won with 1000; a stalemate is drawn with 300.
TEST(ChessComputerTest, EndsRecordTheirScoreByOpponent) {
    const auto foolsMate = [](Opponent opponent) {
        ChessEngine engine(GameDifficulty::normal, opponent);
        for (const ChessMove move : {mv("f2", "f3"), mv("e7", "e5"), mv("g2", "g4"), mv("d8", "h4")}) {
            EXPECT_TRUE(engine.makeMove(move));
        }
        return engine.outcome();
    };
    // The same mate by black is a loss of 100 against the computer and a win of 1000 between two
    // players.
    EXPECT_EQ(foolsMate(Opponent::computer), (GameOutcome{GameSessionStatus::lost, 100}));
    EXPECT_EQ(foolsMate(Opponent::secondPlayer), (GameOutcome{GameSessionStatus::won, 1000}));

    // The queen to c7 leaves the black king in the corner without a move.
    ChessEngine stalemate = engineAt(
        boardOf({"k.......", "........", ".Q......", "........", "........", "........", "........", ".......K"}),
        ChessColor::white);
    ASSERT_TRUE(stalemate.makeMove(mv("b6", "c7")));
    ASSERT_TRUE(stalemate.isDraw());
    // A stalemate is a draw worth 300.
    EXPECT_EQ(stalemate.outcome(), (GameOutcome{GameSessionStatus::draw, 300}));
}

}  // namespace
}  // namespace tolvaren
