#include "eval/varuvoeval.h"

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
// order, each with the cell that must be empty (-1 when none).
struct StepList {
  std::int8_t n = 0;
  std::int8_t to[8] = {};
  std::int8_t block[8] = {};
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
    const auto add = [&](int family, int x, int y, int bx, int by) {
      StepList& l = t.list[family][c];
      l.to[l.n] = static_cast<std::int8_t>(cellAt(x, y));
      l.block[l.n] = static_cast<std::int8_t>(bx == 0 ? -1 : cellAt(bx, by));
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

// Scratch of one call, one slot per piece in board scan order.
struct Slots {
  std::int32_t value[BoardCells];
  std::int32_t bonus[BoardCells];
  std::int32_t mobility[BoardCells];
  std::int32_t attackers[BoardCells];
  std::int32_t defenders[BoardCells];
};

}  // namespace

std::int32_t varuvoEval::evaluate(const Board& board, Side side) {
  const PieceCode* cell = board.cells.data();

  // Census and slots. Branch-free: slotOf is written for every cell but read
  // only for occupied ones.
  std::uint8_t cellOfSlot[BoardCells + 1];
  std::uint8_t slotOf[BoardCells];
  std::int32_t counts[16] = {};
  int n = 0;
  unsigned bad = 0;
  for (int c = 0; c < BoardCells; ++c) {
    const PieceCode p = cell[c];
    bad |= static_cast<unsigned>(p) > 14u;
    cellOfSlot[n] = static_cast<std::uint8_t>(c);
    slotOf[c] = static_cast<std::uint8_t>(n);
    n += p != 0;
    ++counts[p & 15];
  }
  // Codes outside 0..14 never reach an evaluation (every loader refuses
  // them); such a board is scored 0 rather than read out of bounds.
  if (bad != 0) return 0;

  for (int code = 1; code <= 14; ++code) pieceCount[code] = counts[code];
  totalPieces = n;
  bottomPieces = counts[8] + counts[9] + counts[10] + counts[11] + counts[12] + counts[13] + counts[14];
  bottomMajors = counts[BottomTank] + counts[BottomHorse] + counts[BottomCannon];
  topMajors = counts[TopTank] + counts[TopHorse] + counts[TopCannon];
  majorPieces = bottomMajors + topMajors;
  GamePhase = totalPieces >= 28 ? 0 : (majorPieces < 7 ? 2 : 1);

  std::int32_t extra[15] = {};
  extra[BottomGuard] = counts[TopTank] == 2 ? 25 : 0;
  extra[TopGuard] = counts[BottomTank] == 2 ? 25 : 0;
  extra[BottomElephant] = counts[TopCannon] == 2 ? 25 : 0;
  extra[TopElephant] = counts[BottomCannon] == 2 ? 25 : 0;
  const auto& values = valueTables.v[GamePhase == 2 ? 1 : 0];

  Slots slots;
  for (int i = 0; i < n; ++i) {
    const int c = cellOfSlot[i];
    const PieceCode p = cell[c];
    slots.value[i] = values[p][c] + extra[p];
    slots.bonus[i] = 0;
    slots.mobility[i] = 0;
    slots.attackers[i] = 0;
    slots.defenders[i] = 0;
  }

  const int kingCell[2] = {findKingCell(cell, bottomPalace, BottomKing), findKingCell(cell, topPalace, TopKing)};
  const std::int32_t decided = side == Top ? 30000 : -30000;

  // First pass: reach, threats and pairs of every piece.
  for (int i = 0; i < n; ++i) {
    const int c = cellOfSlot[i];
    const PieceCode p = cell[c];
    const bool bottom = p > 7;
    const Side own = bottom ? Bottom : Top;
    // An enemy King in reach ends the evaluation only when this piece's side
    // is to move.
    const PieceCode decisiveKing = side == own ? (bottom ? TopKing : BottomKing) : -1;
    const std::int32_t v = slots.value[i];
    std::int32_t b = 0;
    std::int32_t mob = 0;
    bool kingTaken = false;

    // Every occupied cell in reach goes through here.
    const auto reach = [&](int s, PieceCode t) {
      const int j = slotOf[s];
      if ((t > 7) != bottom) {
        ++mob;
        ++slots.attackers[j];
        if (t == decisiveKing) {
          kingTaken = true;
          return;
        }
        b += 50 + (slots.value[j] - v) / 64;
      } else {
        ++slots.defenders[j];
        if (t == p) b += pairBonus(cell, p, c, s);
      }
    };
    // A Tank ray: empty cells, then the first piece. A Cannon ray: empty
    // cells up to the screen, then the first piece behind it.
    const auto tankRay = [&](int s, int step, int len) {
      for (; len > 0; --len, s += step) {
        const PieceCode t = cell[s];
        if (t != 0) {
          reach(s, t);
          return;
        }
        ++mob;
      }
    };
    const auto cannonRay = [&](int s, int step, int len) {
      for (; len > 0 && cell[s] == 0; --len, s += step) ++mob;
      if (len == 0) return;
      for (--len, s += step; len > 0; --len, s += step) {
        const PieceCode t = cell[s];
        if (t != 0) {
          reach(s, t);
          return;
        }
      }
    };

    const int x = cellCol(c), y = cellRow(c);
    switch (p) {
      case TopTank:
      case BottomTank:
        tankRay(c - 9, -9, y);
        tankRay(c + 9, 9, 9 - y);
        tankRay(c - 1, -1, x);
        tankRay(c + 1, 1, 8 - x);
        break;
      case TopCannon:
      case BottomCannon: {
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
        cannonRay(c - 9, -9, y);
        cannonRay(c + 9, 9, 9 - y);
        cannonRay(c - 1, -1, x);
        cannonRay(c + 1, 1, 8 - x);
        break;
      }
      default: {
        const StepList& l = stepTables.list[familyOf[p]][c];
        for (int k = 0; k < l.n; ++k) {
          const int blockCell = l.block[k];
          if (blockCell >= 0 && cell[blockCell] != 0) continue;
          const int s = l.to[k];
          const PieceCode t = cell[s];
          if (t == 0) {
            ++mob;
          } else {
            reach(s, t);
          }
        }
        // Kings facing on an open file: the first enemy King on the
        // column's far palace rows, with nothing between.
        if (p == TopKing || p == BottomKing) {
          const PieceCode enemy = bottom ? TopKing : BottomKing;
          const int first = bottom ? cellAt(x + 1, 1) : cellAt(x + 1, 8);
          for (int s = first; s < first + 27; s += 9) {
            if (cell[s] != enemy) continue;
            if (countBetweenCells(cell, c, s) == 0) reach(s, enemy);
            break;
          }
        }
        break;
      }
    }
    if (kingTaken) return decided;
    slots.bonus[i] = b;
    slots.mobility[i] = mob;
  }

  // Second and third passes: mobility, value and safety, summed per side.
  std::int32_t total = 0;
  for (int i = 0; i < n; ++i) {
    const PieceCode p = cell[cellOfSlot[i]];
    const std::int32_t v = slots.value[i];
    const std::int32_t w = v / 16;
    std::int32_t b = slots.bonus[i] + MobilityWeight[kindOf(p)] * slots.mobility[i] + v;
    const bool defended = slots.defenders[i] > 0;
    if (slots.attackers[i] == 0) {
      if (defended) b += 10;
    } else if (sideOf(p) == side) {
      if (p == TopKing || p == BottomKing) {
        b -= 20;
      } else {
        b -= defended ? w : 2 * w;
      }
    } else {
      b -= defended ? w : 8 * w;
    }
    total += p > 7 ? -b : b;
  }
  return total;
}

}  // namespace tavoli
