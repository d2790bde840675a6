#include "eval/varuvoeval.h"

#include <type_traits>

#include "board/piecesquaretable.h"

// The searcher calls evaluate at every leaf, so this is the engine's hottest
// code. It gives exactly the score of the plain per-piece description (value,
// mobility, threats, pairs, safety; see the class comment) but works on cell
// indices 0..89 with compile-time tables:
//  - each piece's value is looked up once per call and kept in its slot, so
//    the value differences of attacks cost one subtraction;
//  - the reach of the step pieces (King steps, Horse, Guard, Elephant,
//    Soldier) comes from per-cell tables of target and blocking cell, and the
//    rays of Tanks and Cannons walk the board directly, so nothing is written
//    to reachSquares;
//  - per-piece scratch lives on the stack, indexed by a slot number given in
//    board scan order, and only the slots in use are cleared.
// The score is a sum, so the order pieces are visited in does not change it;
// the early return for an attacked King gives the same value whichever
// attacker finds it first.

namespace tavoli {
namespace {

constexpr int cellCol(int c) { return c % 9; }  // 0-based column
constexpr int cellRow(int c) { return c / 9; }  // 0-based row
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

// Reach of the pieces that step: per family and cell, the target cells in
// order, each with the cell that must be empty. The lists are padded to a
// fixed length (8 for the Horse, 4 for the others) so that a piece's targets
// are gone through without data-dependent branches; `live` says which
// entries are real and `guarded` which have a cell to test.
struct StepList {
  std::int8_t n = 0;
  std::uint8_t to[8] = {};
  std::uint8_t block[8] = {};
  std::uint8_t live[8] = {};
  std::uint8_t guarded[8] = {};
};

enum Family : std::int8_t {
  NoFamily = -1,
  TopKingSteps,
  BottomKingSteps,
  HorseSteps,
  TopGuardSteps,
  BottomGuardSteps,
  TopElephantSteps,
  BottomElephantSteps,
  TopSoldierSteps,
  BottomSoldierSteps,
  FamilyCount
};

constexpr std::int8_t familyOf[15] = {
    NoFamily,         TopKingSteps,     NoFamily,        HorseSteps, NoFamily,
    TopGuardSteps,    TopElephantSteps, TopSoldierSteps, BottomKingSteps,
    NoFamily,         HorseSteps,       NoFamily,        BottomGuardSteps,
    BottomElephantSteps, BottomSoldierSteps,
};

struct StepTables {
  StepList list[FamilyCount][90];
};

constexpr StepTables buildSteps() {
  StepTables t{};
  for (int c = 0; c < 90; ++c) {
    const int X = cellCol(c) + 1, Y = cellRow(c) + 1;
    // Padding entries point at the piece's own cell and are never live.
    for (int f = 0; f < FamilyCount; ++f) {
      for (int k = 0; k < 8; ++k) {
        t.list[f][c].to[k] = static_cast<std::uint8_t>(c);
        t.list[f][c].block[k] = static_cast<std::uint8_t>(c);
      }
    }
    const auto add = [&](int family, int x, int y, int bx, int by) {
      StepList& l = t.list[family][c];
      l.to[l.n] = static_cast<std::uint8_t>(cellAt(x, y));
      l.block[l.n] = static_cast<std::uint8_t>(bx == 0 ? c : cellAt(bx, by));
      l.live[l.n] = 1;
      l.guarded[l.n] = bx != 0;
      ++l.n;
    };
    // Kings: palace steps only; the facing capture is looked at separately.
    for (int f = TopKingSteps; f <= BottomKingSteps; ++f) {
      const int edge = f == TopKingSteps ? 2 : 9;
      if (Y >= edge) add(f, X, Y - 1, 0, 0);
      if (Y <= edge) add(f, X, Y + 1, 0, 0);
      if (X >= 5) add(f, X - 1, Y, 0, 0);
      if (X <= 5) add(f, X + 1, Y, 0, 0);
    }
    // Horse: each jump needs its leg empty.
    if (X >= 3 && Y >= 2) add(HorseSteps, X - 2, Y - 1, X - 1, Y);
    if (X <= 7 && Y <= 9) add(HorseSteps, X + 2, Y + 1, X + 1, Y);
    if (X >= 3 && Y <= 9) add(HorseSteps, X - 2, Y + 1, X - 1, Y);
    if (X <= 7 && Y >= 2) add(HorseSteps, X + 2, Y - 1, X + 1, Y);
    if (X >= 2 && Y >= 3) add(HorseSteps, X - 1, Y - 2, X, Y - 1);
    if (X <= 8 && Y <= 8) add(HorseSteps, X + 1, Y + 2, X, Y + 1);
    if (X >= 2 && Y <= 8) add(HorseSteps, X - 1, Y + 2, X, Y + 1);
    if (X <= 8 && Y >= 3) add(HorseSteps, X + 1, Y - 2, X, Y - 1);
    // Guards: a corner sees the centre, the centre sees the four corners.
    for (int f = TopGuardSteps; f <= BottomGuardSteps; ++f) {
      const int centre = f == TopGuardSteps ? 2 : 9;
      if (X != 5) {
        add(f, 5, centre, 0, 0);
      } else {
        add(f, 4, centre - 1, 0, 0);
        add(f, 4, centre + 1, 0, 0);
        add(f, 6, centre - 1, 0, 0);
        add(f, 6, centre + 1, 0, 0);
      }
    }
    // Elephants: each step needs its eye empty and stays in the own half.
    for (int f = TopElephantSteps; f <= BottomElephantSteps; ++f) {
      const int middle = f == TopElephantSteps ? 3 : 8;
      if (X >= 3 && Y >= middle) add(f, X - 2, Y - 2, X - 1, Y - 1);
      if (X <= 7 && Y <= middle) add(f, X + 2, Y + 2, X + 1, Y + 1);
      if (X <= 7 && Y >= middle) add(f, X + 2, Y - 2, X + 1, Y - 1);
      if (X >= 3 && Y <= middle) add(f, X - 2, Y + 2, X - 1, Y + 1);
    }
    // Soldiers: forward, and sideways once across the river.
    if (Y <= 9) add(TopSoldierSteps, X, Y + 1, 0, 0);
    if (Y >= 6) {
      if (X >= 2) add(TopSoldierSteps, X - 1, Y, 0, 0);
      if (X <= 8) add(TopSoldierSteps, X + 1, Y, 0, 0);
    }
    if (Y >= 2) add(BottomSoldierSteps, X, Y - 1, 0, 0);
    if (Y <= 5) {
      if (X >= 2) add(BottomSoldierSteps, X - 1, Y, 0, 0);
      if (X <= 8) add(BottomSoldierSteps, X + 1, Y, 0, 0);
    }
  }
  return t;
}

constexpr StepTables stepTables = buildSteps();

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

}  // namespace

std::int32_t varuvoEval::evaluate(const Board& board, Side side) {
  const PieceCode* cell = board.cells.data();

  // Census: the occupied cells in scan order and the occupancy of every row,
  // built without branches.
  std::uint8_t cellOfSlot[BoardCells + 1];
  unsigned rowBits[10];
  std::uint64_t packedRows[3] = {0, 0, 0};
  int n = 0;
  unsigned bad = 0;
  for (int y = 0; y < 10; ++y) {
    unsigned r = 0;
    for (int x = 0; x < 9; ++x) {
      const int c = y * 9 + x;
      const PieceCode p = cell[c];
      bad |= static_cast<unsigned>(p) > 14u;
      cellOfSlot[n] = static_cast<std::uint8_t>(c);
      n += p != 0;
      r |= static_cast<unsigned>(p != 0) << x;
    }
    rowBits[y] = r;
    packedRows[y >> 2] |= static_cast<std::uint64_t>(r) << (16 * (y & 3));
  }
  // Codes outside 0..14 never reach an evaluation (every loader refuses
  // them); such a board is scored 0 rather than read out of bounds.
  if (bad != 0) return 0;
  // Counted over the pieces only: counting empty cells too would chain
  // dozens of increments of one counter through memory.
  std::int32_t counts[15] = {};
  for (int i = 0; i < n; ++i) ++counts[cell[cellOfSlot[i]]];

  for (int code = 1; code <= 14; ++code) pieceCount[code] = counts[code];
  totalPieces = n;
  bottomPieces = counts[8] + counts[9] + counts[10] + counts[11] + counts[12] + counts[13] + counts[14];
  bottomMajors = counts[BottomTank] + counts[BottomHorse] + counts[BottomCannon];
  topMajors = counts[TopTank] + counts[TopHorse] + counts[TopCannon];
  majorPieces = bottomMajors + topMajors;
  GamePhase = totalPieces >= 28 ? 0 : (majorPieces < 7 ? 2 : 1);

  // Value of code t on cell s.
  std::int32_t extra[15] = {};
  extra[BottomGuard] = counts[TopTank] == 2 ? 25 : 0;
  extra[TopGuard] = counts[BottomTank] == 2 ? 25 : 0;
  extra[BottomElephant] = counts[TopCannon] == 2 ? 25 : 0;
  extra[TopElephant] = counts[BottomCannon] == 2 ? 25 : 0;
  const auto& values = valueTables.v[GamePhase == 2 ? 1 : 0];
  const auto valueAt = [&](PieceCode t, int s) { return values[t][s] + extra[t]; };

  // Whether some piece of the own side / of the enemy lists the cell.
  std::uint8_t defended[BoardCells] = {};
  std::uint8_t attacked[BoardCells] = {};
  std::int32_t slotValue[BoardCells];
  std::int32_t slotBonus[BoardCells];

  const int kingCell[2] = {findKingCell(cell, bottomPalace, BottomKing), findKingCell(cell, topPalace, TopKing)};

  // First pass: reach, threats and pairs of every piece.
  for (int i = 0; i < n; ++i) {
    const int c = cellOfSlot[i];
    const PieceCode p = cell[c];
    const bool bottom = p > 7;
    const std::int32_t v = valueAt(p, c);
    std::int32_t b = 0;
    std::int32_t mob = 0;
    // Enemy pieces in reach; their threat bonuses are summed after the
    // piece's reach is known, so that listing a cell costs no branch.
    std::uint8_t enemies[20];
    int enemyCount = 0;

    // One listed cell; `live` 0 makes it count for nothing.
    const auto reach = [&](unsigned live, int s) {
      const PieceCode t = cell[s];
      const unsigned occupied = t != 0;
      const unsigned sameColour = static_cast<unsigned>((t > 7) == bottom);
      const unsigned enemy = live & occupied & (sameColour ^ 1u);
      const unsigned own = live & occupied & sameColour;
      mob += static_cast<std::int32_t>(live & (own ^ 1u));
      attacked[s] |= static_cast<std::uint8_t>(enemy);
      defended[s] |= static_cast<std::uint8_t>(own);
      enemies[enemyCount] = static_cast<std::uint8_t>(s);
      enemyCount += static_cast<int>(enemy);
      if ((live & static_cast<unsigned>(t == p)) != 0) b += pairBonus(cell, p, c, s);
    };
    const auto steps = [&](const StepList& l, auto count) {
      for (int k = 0; k < decltype(count)::value; ++k) {
        const unsigned live = l.live[k] & ((l.guarded[k] ^ 1u) | static_cast<unsigned>(cell[l.block[k]] == 0));
        reach(live, l.to[k]);
      }
    };

    const int x = cellCol(c), y = cellRow(c);
    switch (p) {
      case TopTank:
      case BottomTank:
      case TopCannon:
      case BottomCannon: {
        // The four rays, found with bit searches on the row and column
        // occupancy: a Tank reaches the empty points and the first piece, a
        // Cannon the empty points and the first piece behind the screen.
        const bool tank = p == TopTank || p == BottomTank;
        const unsigned column = columnBits(packedRows, x);
        const LineScan right = scanUp(rowBits[y], x, 9);
        const LineScan left = scanDown(rowBits[y], x);
        const LineScan down = scanUp(column, y, 10);
        const LineScan up = scanDown(column, y);
        mob += right.empties + left.empties + down.empties + up.empties;
        const int r = tank ? right.first : right.second;
        const int l = tank ? left.first : left.second;
        const int d = tank ? down.first : down.second;
        const int u = tank ? up.first : up.second;
        reach(r < 9, r < 9 ? y * 9 + r : c);
        reach(l >= 0, l >= 0 ? y * 9 + l : c);
        reach(d < 10, d < 10 ? d * 9 + x : c);
        reach(u >= 0, u >= 0 ? u * 9 + x : c);
        if (!tank) {
          const int k = kingCell[bottom ? 1 : 0];
          if (k >= 0 && (cellCol(k) == x || cellRow(k) == y)) {
            const int between = countBetweenCells(cell, c, k);
            if (between == 2) {
              b += x == 4 ? 140 : 80;
            } else if (between == 0) {
              const int row = cellRow(k) * 9;
              if (x != 4) {
                b += cell[row + 4] != 0 ? 240 : 80;
              } else {
                b += 80 + (cell[row + 3] != 0 ? 80 : 0) + (cell[row + 5] != 0 ? 80 : 0);
              }
            }
          }
        }
        break;
      }
      case TopHorse:
      case BottomHorse:
        steps(stepTables.list[HorseSteps][c], std::integral_constant<int, 8>{});
        break;
      case TopKing:
      case BottomKing: {
        steps(stepTables.list[familyOf[p]][c], std::integral_constant<int, 4>{});
        // Kings facing on an open file: the first enemy King on the
        // column's far palace rows, with nothing between.
        const PieceCode enemy = bottom ? TopKing : BottomKing;
        const int first = bottom ? cellAt(x + 1, 1) : cellAt(x + 1, 8);
        for (int s = first; s < first + 27; s += 9) {
          if (cell[s] != enemy) continue;
          if (countBetweenCells(cell, c, s) == 0) reach(1, s);
          break;
        }
        break;
      }
      default:
        steps(stepTables.list[familyOf[p]][c], std::integral_constant<int, 4>{});
        break;
    }

    // An enemy King in reach ends the evaluation when this piece's side is
    // to move; otherwise every enemy in reach earns its threat bonus.
    const PieceCode decisiveKing = side == (bottom ? Bottom : Top) ? (bottom ? TopKing : BottomKing) : -1;
    for (int k = 0; k < enemyCount; ++k) {
      const int s = enemies[k];
      const PieceCode t = cell[s];
      if (t == decisiveKing) return side == Top ? 30000 : -30000;
      b += 50 + (valueAt(t, s) - v) / 64;
    }
    slotValue[i] = v;
    slotBonus[i] = b + MobilityWeight[kindOf(p)] * mob + v;
  }

  // Second and third passes: safety, summed per side.
  std::int32_t total = 0;
  for (int i = 0; i < n; ++i) {
    const int c = cellOfSlot[i];
    const PieceCode p = cell[c];
    const std::int32_t w = slotValue[i] / 16;
    const bool isDefended = defended[c] != 0;
    std::int32_t b = slotBonus[i];
    if (attacked[c] == 0) {
      b += isDefended ? 10 : 0;
    } else if (sideOf(p) == side) {
      b -= p == TopKing || p == BottomKing ? 20 : (isDefended ? w : 2 * w);
    } else {
      b -= isDefended ? w : 8 * w;
    }
    total += p > 7 ? -b : b;
  }
  return total;
}

}  // namespace tavoli
