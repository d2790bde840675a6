#include "eval/varuvoeval.h"

#include <cstdint>
#include <utility>

#include "board/piecesquaretable.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The searcher calls evaluate at every leaf, so this is the engine's hottest
// code. It gives exactly the score of the plain per-piece description (value,
// mobility, threats, pairs, safety; see the class comment) but works on sets
// of cells held as 90-bit masks, bit c for cell (c % 9 + 1, c / 9 + 1):
//  - the census reads the board four cells at a time;
//  - each piece's reach is a mask: Tank and Cannon rays come from bit
//    searches on the occupancy of their row and column, the step pieces from
//    per-cell tables (Horse legs and Elephant eyes tested one by one);
//  - only what the score needs is kept: the mobility count, the enemies in
//    reach (for the threat bonuses), and per side the union of all reaches,
//    which says at once which pieces are attacked and which defended;
//  - pieces are visited kind by kind, so each kind's code is specialised.
// The score is a sum, so the order pieces are visited in does not change it,
// and a King attacked by the side to move decides the score whichever
// attacker is found first, so that test is made once, on the unions.
// A mask holds a cell once: only a King standing outside its palace (which
// no loaded or played position has) could list one square twice.

namespace tavoli {
namespace {

constexpr int cellCol(int c) { return c % 9; }                        // 0-based column
constexpr int cellRow(int c) { return c / 9; }                        // 0-based row
constexpr int cellAt(int x, int y) { return (y - 1) * 9 + (x - 1); }  // 1-based in

// Piece values without the Guard/Elephant bonuses: [endgame][code][cell].
struct ValueTables {
  std::int32_t v[2][15][90];
};

constexpr ValueTables buildValues() {
  ValueTables t{};
  for (int code = 1; code <= 14; ++code) {
    for (int c = 0; c < 90; ++c) {
      const std::int32_t base = tableValue(code, cellCol(c) + 1, cellRow(c) + 1);
      std::int32_t end = base;
      switch (kindOf(code)) {
        case Cannon:
          end -= 50;
          break;
        case Horse:
          end += 50;
          break;
        case Soldier:
          end += end / 2;
          break;
        default:
          break;
      }
      t.v[0][code][c] = base;
      t.v[1][code][c] = end;
    }
  }
  return t;
}

constexpr ValueTables valueTables = buildValues();

// Palace points in the order findKing looks at them (cell indices).
constexpr std::int8_t topPalace[9] = {cellAt(5, 1), cellAt(4, 1), cellAt(6, 1), cellAt(4, 2), cellAt(5, 2),
                                      cellAt(6, 2), cellAt(4, 3), cellAt(5, 3), cellAt(6, 3)};
constexpr std::int8_t bottomPalace[9] = {cellAt(5, 10), cellAt(4, 10), cellAt(6, 10), cellAt(4, 9), cellAt(5, 9),
                                         cellAt(6, 9),  cellAt(4, 8),  cellAt(5, 8),  cellAt(6, 8)};

inline int findKingCell(const PieceCode* cell, const std::int8_t (&palace)[9], PieceCode king) {
  for (const std::int8_t c : palace) {
    if (cell[c] == king) return c;
  }
  return -1;
}

// Occupied cells strictly between two distinct cells of one row or column.
inline int countBetweenCells(const PieceCode* cell, int a, int b) {
  if (a > b) {
    const int t = a;
    a = b;
    b = t;
  }
  const int step = cellRow(a) == cellRow(b) ? 1 : 9;
  int n = 0;
  for (int c = a + step; c < b; c += step) n += cell[c] != 0;
  return n;
}

// What two like pieces of one side earn for protecting each other; c and s
// are their cells, s in the reach of c.
inline std::int32_t pairBonus(const PieceCode* cell, PieceCode p, int c, int s) {
  const int x = cellCol(c), y = cellRow(c), sx = cellCol(s), sy = cellRow(s);
  switch (kindOf(p)) {
    case Horse: {
      int legA = 0, legB = 0;
      if (y - sy == 1 || sy - y == 1) {
        const int mx = (x + sx) / 2;
        legA = y * 9 + mx;
        legB = sy * 9 + mx;
      } else {
        const int my = (y + sy) / 2;
        legA = my * 9 + x;
        legB = my * 9 + sx;
      }
      return cell[legA] == 0 && cell[legB] == 0 ? 75 : 10;
    }
    case Cannon:
    case Guard:
      return 20;
    case Elephant:
      return cell[((y + sy) / 2) * 9 + (x + sx) / 2] == 0 ? 30 : 10;
    case Soldier:
      return sy == y ? 200 : 0;
    default:
      return 0;
  }
}

// Occupancy of one column (10 bits, bit y = row y), gathered from the row
// occupancies packed four rows to a word, 16 bits a row: a multiply moves
// bit x of each 16-bit lane to four adjacent bits at the top.
inline unsigned columnBits(const std::uint64_t (&rows)[3], int x) {
  constexpr std::uint64_t lanes = 0x0001000100010001ull;
  constexpr std::uint64_t gather = 0x0001000200040008ull;
  const auto four = [&](std::uint64_t w) { return static_cast<unsigned>((((w >> x) & lanes) * gather) >> 48) & 15u; };
  return four(rows[0]) | four(rows[1]) << 4 | four(rows[2]) << 8;
}

// The first and second occupied points of a line (row or column) beyond
// position `at`, toward higher positions or toward lower ones. `line` holds
// the occupancy of the `len` points. Each answer is a position, or a value
// outside 0..len-1 when there is no such point; `empties` counts the free
// points before the first.
struct LineScan {
  int first;
  int second;
  int empties;
};

inline LineScan scanUp(unsigned line, int at, int len) {
  // Two sentinel bits past the end make the bit searches total.
  const unsigned beyond = (line | (3u << len)) >> (at + 1);
  const int e1 = __builtin_ctz(beyond);
  const int e2 = __builtin_ctz(beyond & (beyond - 1));
  return {at + 1 + e1, at + 1 + e2, e1};
}

inline LineScan scanDown(unsigned line, int at) {
  // Shifted up by two with two sentinel bits below position 0.
  const unsigned below = ((line << 2) | 3u) & ((4u << at) - 1u);
  const int h1 = 31 - __builtin_clz(below);
  const int h2 = 31 - __builtin_clz(below ^ (1u << h1));
  return {h1 - 2, h2 - 2, at - h1 + 1};
}

// A set of cells: bit c for cell c, bits 90..127 always clear.
__extension__ typedef unsigned __int128 Bits;

constexpr Bits cellBit(int c) { return static_cast<Bits>(1) << c; }

// The same from a table: a variable shift of 128 bits costs more.
// Entry 90 is the empty set, for targets that do not exist.
struct CellBits {
  Bits bit[91];
};
constexpr CellBits buildCellBits() {
  CellBits t{};
  for (int c = 0; c < 90; ++c) t.bit[c] = cellBit(c);
  return t;
}
constexpr CellBits cellBits = buildCellBits();

inline bool hasCell(Bits m, int c) { return ((m >> c) & 1u) != 0; }

// Bits set. The builtin is one instruction where the processor has it (see
// the clones of evaluateBoard below), a library routine where it does not.
[[gnu::always_inline]] inline int countCells(Bits m) {
  return __builtin_popcountll(static_cast<std::uint64_t>(m)) +
         __builtin_popcountll(static_cast<std::uint64_t>(m >> 64));
}

// Calls f(cell) for every cell of the set, in scan order.
template <typename F>
[[gnu::always_inline]] inline void forEachCell(Bits m, F&& f) {
  for (auto lo = static_cast<std::uint64_t>(m); lo != 0; lo &= lo - 1) f(__builtin_ctzll(lo));
  for (auto hi = static_cast<std::uint64_t>(m >> 64); hi != 0; hi &= hi - 1) f(64 + __builtin_ctzll(hi));
}

// Reach tables, built at compile time from the same rules as collectReach.
enum FixedReach { TopKingSteps, BottomKingSteps, TopGuardSteps, BottomGuardSteps, TopSoldierSteps, BottomSoldierSteps };

struct ReachTables {
  Bits fixed[6][90];        // pieces whose reach never depends on the board
  std::uint8_t leg[90][4];  // Horse legs: left, right, up, down (own cell when off the board)
  Bits jump[90][4];         // the Horse targets behind each leg
  std::uint8_t eye[90][4];  // Elephant eyes: up-left, down-right, up-right, down-left
  Bits step[2][90][4];      // the Elephant target behind each eye, [0] Bottom, [1] Top
};

constexpr ReachTables buildReach() {
  ReachTables t{};
  for (int c = 0; c < 90; ++c) {
    const int X = cellCol(c) + 1, Y = cellRow(c) + 1;
    const auto at = [](int x, int y) { return cellBit(cellAt(x, y)); };
    for (int side = 0; side < 2; ++side) {
      const bool top = side == 1;
      // King steps (the facing square is found on the board).
      Bits& king = t.fixed[top ? TopKingSteps : BottomKingSteps][c];
      const int edge = top ? 2 : 9;
      if (Y >= edge) king |= at(X, Y - 1);
      if (Y <= edge) king |= at(X, Y + 1);
      if (X >= 5) king |= at(X - 1, Y);
      if (X <= 5) king |= at(X + 1, Y);
      // Guard: a corner sees the centre, the centre the four corners.
      Bits& guard = t.fixed[top ? TopGuardSteps : BottomGuardSteps][c];
      const int centre = top ? 2 : 9;
      if (X != 5) {
        guard |= at(5, centre);
      } else {
        guard |= at(4, centre - 1) | at(4, centre + 1) | at(6, centre - 1) | at(6, centre + 1);
      }
      // Soldier: forward, and sideways once across the river.
      Bits& soldier = t.fixed[top ? TopSoldierSteps : BottomSoldierSteps][c];
      const bool across = top ? Y >= 6 : Y <= 5;
      if (top ? Y <= 9 : Y >= 2) soldier |= at(X, top ? Y + 1 : Y - 1);
      if (across && X >= 2) soldier |= at(X - 1, Y);
      if (across && X <= 8) soldier |= at(X + 1, Y);
      // Elephant: each step stays in the own half.
      const int middle = top ? 3 : 8;
      Bits(&step)[4] = t.step[side][c];
      if (X >= 3 && Y >= middle) step[0] = at(X - 2, Y - 2);
      if (X <= 7 && Y <= middle) step[1] = at(X + 2, Y + 2);
      if (X <= 7 && Y >= middle) step[2] = at(X + 2, Y - 2);
      if (X >= 3 && Y <= middle) step[3] = at(X - 2, Y + 2);
    }
    const auto cellOr = [&](int x, int y) {
      return static_cast<std::uint8_t>(x >= 1 && x <= 9 && y >= 1 && y <= 10 ? cellAt(x, y) : c);
    };
    t.eye[c][0] = cellOr(X - 1, Y - 1);
    t.eye[c][1] = cellOr(X + 1, Y + 1);
    t.eye[c][2] = cellOr(X + 1, Y - 1);
    t.eye[c][3] = cellOr(X - 1, Y + 1);
    // Horse: two jumps behind each leg.
    t.leg[c][0] = cellOr(X - 1, Y);
    t.leg[c][1] = cellOr(X + 1, Y);
    t.leg[c][2] = cellOr(X, Y - 1);
    t.leg[c][3] = cellOr(X, Y + 1);
    if (X >= 3 && Y >= 2) t.jump[c][0] |= at(X - 2, Y - 1);
    if (X >= 3 && Y <= 9) t.jump[c][0] |= at(X - 2, Y + 1);
    if (X <= 7 && Y <= 9) t.jump[c][1] |= at(X + 2, Y + 1);
    if (X <= 7 && Y >= 2) t.jump[c][1] |= at(X + 2, Y - 1);
    if (X >= 2 && Y >= 3) t.jump[c][2] |= at(X - 1, Y - 2);
    if (X <= 8 && Y >= 3) t.jump[c][2] |= at(X + 1, Y - 2);
    if (X <= 8 && Y <= 8) t.jump[c][3] |= at(X + 1, Y + 2);
    if (X >= 2 && Y <= 8) t.jump[c][3] |= at(X - 1, Y + 2);
  }
  return t;
}

constexpr ReachTables reachTables = buildReach();

// m when the flag is set, else the empty set.
[[gnu::always_inline]] inline Bits maskIf(bool flag, Bits m) {
  const std::uint64_t keep = -static_cast<std::uint64_t>(flag);
  return m & (static_cast<Bits>(keep) << 64 | keep);
}

// Scratch of one call.
struct Scan {
  const PieceCode* cell;
  const std::int32_t (*values)[90];
  std::int32_t extra[15];
  Bits side[2];     // occupancy by side flag: [0] Bottom, [1] Top
  Bits code[15];    // occupancy by code
  Bits reachOf[2];  // union of the reaches of each side's pieces
  unsigned rowBits[10];
  std::uint64_t packedRows[3];
  int kingCell[2];     // findKing's answer per side flag, -1 when none
  std::int32_t total;  // Top's sum minus Bottom's, safety not yet counted

  [[nodiscard]] std::int32_t valueAt(PieceCode t, int s) const { return values[t][s] + extra[t]; }
};

// The Tank's (or Cannon's) four rays: their targets into `reach`, the empty
// points before the first piece of each ray counted in `mobility`.
template <bool tank>
[[gnu::always_inline]] inline void rays(const Scan& scan, int c, Bits& reach, std::int32_t& mobility) {
  const int x = cellCol(c), y = cellRow(c);
  const unsigned column = columnBits(scan.packedRows, x);
  const LineScan right = scanUp(scan.rowBits[y], x, 9);
  const LineScan left = scanDown(scan.rowBits[y], x);
  const LineScan down = scanUp(column, y, 10);
  const LineScan up = scanDown(column, y);
  mobility += right.empties + left.empties + down.empties + up.empties;
  const int r = tank ? right.first : right.second;
  const int l = tank ? left.first : left.second;
  const int d = tank ? down.first : down.second;
  const int u = tank ? up.first : up.second;
  reach |= cellBits.bit[r < 9 ? y * 9 + r : 90] | cellBits.bit[l >= 0 ? y * 9 + l : 90] |
           cellBits.bit[d < 10 ? d * 9 + x : 90] | cellBits.bit[u >= 0 ? u * 9 + x : 90];
}

// The Cannon's threat on the enemy King.
inline std::int32_t cannonThreat(const Scan& scan, int c, int king) {
  if (king < 0) return 0;
  const int x = cellCol(c), y = cellRow(c);
  if (cellCol(king) != x && cellRow(king) != y) return 0;
  const int between = countBetweenCells(scan.cell, c, king);
  if (between == 2) return x == 4 ? 140 : 80;
  if (between != 0) return 0;
  const int row = cellRow(king) * 9;
  if (x != 4) return scan.cell[row + 4] != 0 ? 240 : 80;
  return 80 + (scan.cell[row + 3] != 0 ? 80 : 0) + (scan.cell[row + 5] != 0 ? 80 : 0);
}

// Everything the first pass adds up for the pieces of code P.
template <PieceCode P>
[[gnu::always_inline]] inline void scorePieces(Scan& scan) {
  constexpr bool bottom = P > 7;
  constexpr int own = bottom ? 0 : 1;
  constexpr PieceKind kind = kindOf(P);
  const PieceCode* cell = scan.cell;
  forEachCell(
      scan.code[P], [&](int c) __attribute__((always_inline)) {
        const std::int32_t v = scan.valueAt(P, c);
        std::int32_t b = 0;
        std::int32_t mob = 0;
        Bits reach = 0;
        if constexpr (kind == Tank || kind == Cannon) {
          rays<kind == Tank>(scan, c, reach, mob);
          if constexpr (kind == Cannon) b += cannonThreat(scan, c, scan.kingCell[own ^ 1]);
        } else if constexpr (kind == Horse) {
          const auto& leg = reachTables.leg[c];
          const auto& jump = reachTables.jump[c];
          reach = maskIf(cell[leg[0]] == 0, jump[0]) | maskIf(cell[leg[1]] == 0, jump[1]) |
                  maskIf(cell[leg[2]] == 0, jump[2]) | maskIf(cell[leg[3]] == 0, jump[3]);
        } else if constexpr (kind == Elephant) {
          const auto& eye = reachTables.eye[c];
          const auto& step = reachTables.step[own][c];
          reach = maskIf(cell[eye[0]] == 0, step[0]) | maskIf(cell[eye[1]] == 0, step[1]) |
                  maskIf(cell[eye[2]] == 0, step[2]) | maskIf(cell[eye[3]] == 0, step[3]);
        } else {
          constexpr int table = kind == King    ? (bottom ? BottomKingSteps : TopKingSteps)
                                : kind == Guard ? (bottom ? BottomGuardSteps : TopGuardSteps)
                                                : (bottom ? BottomSoldierSteps : TopSoldierSteps);
          reach = reachTables.fixed[table][c];
          if constexpr (kind == King) {
            // Kings facing on an open file: the first enemy King on the
            // column's far palace rows, with nothing between.
            constexpr PieceCode enemyKing = bottom ? TopKing : BottomKing;
            const int first = cellCol(c) + (bottom ? 0 : 63);
            for (int s = first; s < first + 27; s += 9) {
              if (cell[s] != enemyKing) continue;
              if (countBetweenCells(cell, c, s) == 0) reach |= cellBits.bit[s];
              break;
            }
          }
        }
        scan.reachOf[own] |= reach;
        const Bits enemies = reach & scan.side[own ^ 1];
        if constexpr (kind == Tank || kind == Cannon) {
          mob += countCells(enemies);
        } else {
          mob = countCells(reach & ~scan.side[own]);
        }
        forEachCell(
            enemies, [&](int s) __attribute__((always_inline)) { b += 50 + (scan.valueAt(cell[s], s) - v) / 64; });
        if constexpr (kind != King && kind != Tank) {
          const Bits pairs = reach & scan.code[P];
          if (pairs != 0)
            forEachCell(
                pairs, [&](int s) __attribute__((always_inline)) { b += pairBonus(cell, P, c, s); });
        }
        const std::int32_t score = b + MobilityWeight[kind] * mob + v;
        scan.total += bottom ? -score : score;
      });
}

template <int... codes>
[[gnu::always_inline]] inline void scoreAll(Scan& scan, std::integer_sequence<int, codes...>) {
  (scorePieces<codes + 1>(scan), ...);
}

// The whole evaluation, cloned for processors with and without a popcount
// instruction; the loader picks the clone once.
// Not under ThreadSanitizer: the clone resolver runs before its runtime is up.
#if defined(__x86_64__) && defined(__ELF__) && !defined(__POPCNT__) && !defined(__SANITIZE_THREAD__)
[[gnu::target_clones("popcnt", "default")]]
#endif
std::int32_t
evaluateBoard(varuvoEval& eval, const Board& board, Side side) {
  const PieceCode* cell = board.cells.data();
  auto& pieceCount = eval.pieceCount;

  // Census: occupancy and Bottom occupancy, cells 0..63 and 64..89.
  std::uint64_t occupied[2] = {0, 0};
  std::uint64_t bottoms[2] = {0, 0};
  bool bad = false;
#if defined(__SSE2__)
  {
    const __m128i zero = _mm_setzero_si128();
    const __m128i seven = _mm_set1_epi32(7);
    const __m128i fourteen = _mm_set1_epi32(14);
    __m128i wrong = zero;
#pragma GCC unroll 22
    for (int k = 0; k < 22; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + 4 * k));
      const auto empty = static_cast<std::uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, zero))));
      const auto low = static_cast<std::uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(v, seven))));
      wrong = _mm_or_si128(wrong, _mm_or_si128(_mm_cmpgt_epi32(v, fourteen), _mm_cmplt_epi32(v, zero)));
      const int half = k >> 4, shift = (4 * k) & 63;
      occupied[half] |= (~empty & 15u) << shift;
      bottoms[half] |= low << shift;
    }
    bad = _mm_movemask_epi8(wrong) != 0;
    for (int c = 88; c < 90; ++c) {
      const PieceCode p = cell[c];
      bad |= static_cast<unsigned>(p) > 14u;
      occupied[1] |= static_cast<std::uint64_t>(p != 0) << (c - 64);
      bottoms[1] |= static_cast<std::uint64_t>(p > 7) << (c - 64);
    }
  }
#else
  for (int c = 0; c < 90; ++c) {
    const PieceCode p = cell[c];
    bad |= static_cast<unsigned>(p) > 14u;
    occupied[c >> 6] |= static_cast<std::uint64_t>(p != 0) << (c & 63);
    bottoms[c >> 6] |= static_cast<std::uint64_t>(p > 7) << (c & 63);
  }
#endif
  // Codes outside 0..14 never reach an evaluation (every loader refuses
  // them); such a board is scored 0 rather than read out of bounds.
  if (bad) return 0;

  Scan scan;
  scan.cell = cell;
  const Bits occ = static_cast<Bits>(occupied[0]) | static_cast<Bits>(occupied[1]) << 64;
  scan.side[0] = static_cast<Bits>(bottoms[0]) | static_cast<Bits>(bottoms[1]) << 64;
  scan.side[1] = occ & ~scan.side[0];
  scan.packedRows[0] = scan.packedRows[1] = scan.packedRows[2] = 0;
  for (int y = 0; y < 10; ++y) {
    scan.rowBits[y] = static_cast<unsigned>(occ >> (9 * y)) & 511u;
    scan.packedRows[y >> 2] |= static_cast<std::uint64_t>(scan.rowBits[y]) << (16 * (y & 3));
  }

  // Counts and per-code sets, each half of the board in its own word.
  std::int32_t counts[15] = {};
  std::uint64_t codeHalves[2][15] = {};
  for (int half = 0; half < 2; ++half) {
    for (std::uint64_t m = occupied[half]; m != 0; m &= m - 1) {
      const int at = __builtin_ctzll(m);
      codeHalves[half][cell[64 * half + at]] |= std::uint64_t{1} << at;
    }
  }
  for (int code = 0; code < 15; ++code) {
    scan.code[code] = static_cast<Bits>(codeHalves[0][code]) | static_cast<Bits>(codeHalves[1][code]) << 64;
    counts[code] = __builtin_popcountll(codeHalves[0][code]) + __builtin_popcountll(codeHalves[1][code]);
  }

  for (int code = 1; code <= 14; ++code) pieceCount[code] = counts[code];
  eval.bottomPieces = counts[8] + counts[9] + counts[10] + counts[11] + counts[12] + counts[13] + counts[14];
  eval.totalPieces =
      counts[1] + counts[2] + counts[3] + counts[4] + counts[5] + counts[6] + counts[7] + eval.bottomPieces;
  eval.bottomMajors = counts[BottomTank] + counts[BottomHorse] + counts[BottomCannon];
  eval.topMajors = counts[TopTank] + counts[TopHorse] + counts[TopCannon];
  eval.majorPieces = eval.bottomMajors + eval.topMajors;
  eval.GamePhase = eval.totalPieces >= 28 ? 0 : (eval.majorPieces < 7 ? 2 : 1);

  for (std::int32_t& e : scan.extra) e = 0;
  scan.extra[BottomGuard] = counts[TopTank] == 2 ? 25 : 0;
  scan.extra[TopGuard] = counts[BottomTank] == 2 ? 25 : 0;
  scan.extra[BottomElephant] = counts[TopCannon] == 2 ? 25 : 0;
  scan.extra[TopElephant] = counts[BottomCannon] == 2 ? 25 : 0;
  scan.values = valueTables.v[eval.GamePhase == 2 ? 1 : 0];
  scan.kingCell[0] = findKingCell(cell, bottomPalace, BottomKing);
  scan.kingCell[1] = findKingCell(cell, topPalace, TopKing);
  scan.reachOf[0] = scan.reachOf[1] = 0;
  scan.total = 0;

  // First pass: value, mobility, threats and pairs, kind by kind.
  scoreAll(scan, std::make_integer_sequence<int, 14>{});

  // A King in reach of the side to move is captured next: decided.
  if (side == Top && (scan.reachOf[1] & scan.code[BottomKing]) != 0) return 30000;
  if (side == Bottom && (scan.reachOf[0] & scan.code[TopKing]) != 0) return -30000;

  // Safety. A piece in an enemy's reach is attacked, one in a friend's reach
  // defended; the defended pieces nobody attacks gain 10.
  const Bits& top = scan.side[1];
  const Bits& bottom = scan.side[0];
  const Bits attacked = (scan.reachOf[0] & top) | (scan.reachOf[1] & bottom);
  const Bits defended = (scan.reachOf[1] & top) | (scan.reachOf[0] & bottom);
  const Bits calm = defended & ~attacked;
  std::int32_t total = scan.total + 10 * (countCells(calm & top) - countCells(calm & bottom));
  forEachCell(
      attacked, [&](int c) __attribute__((always_inline)) {
        const PieceCode p = cell[c];
        const std::int32_t w = scan.valueAt(p, c) / 16;
        const bool isDefended = hasCell(defended, c);
        std::int32_t penalty = 0;
        if (sideOf(p) == side) {
          penalty = p == TopKing || p == BottomKing ? 20 : (isDefended ? w : 2 * w);
        } else {
          penalty = isDefended ? w : 8 * w;
        }
        total += p > 7 ? penalty : -penalty;
      });
  return total;
}

}  // namespace

std::int32_t varuvoEval::evaluate(const Board& board, Side side) { return evaluateBoard(*this, board, side); }

}  // namespace tavoli
