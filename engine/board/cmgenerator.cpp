#include "board/cmgenerator.h"

#include "board/kings.h"

namespace tavoli {
namespace {

// Per-kind tables of the pieces found, in generation order of the kinds.
enum Slot { TankSlot, CannonSlot, HorseSlot, SoldierSlot, ElephantSlot, GuardSlot, KingSlot, SlotCount };

constexpr int slotOfKind[8] = {-1, KingSlot, TankSlot, HorseSlot, CannonSlot, GuardSlot, ElephantSlot, SoldierSlot};

struct Writer {
  Move* slots;
  int& count;
  PieceCode piece;
  Side side;
  Square from;

  void add(int x, int y) {
    // Valid positions never come near the end of the list; a corrupt board
    // must not write past it.
    if (count > MaxMoves) return;
    Move& m = slots[count++];
    m.piece = piece;
    m.fromX = from.X;
    m.fromY = from.Y;
    m.toX = x;
    m.toY = y;
  }
  [[nodiscard]] bool own(PieceCode target) const { return target != 0 && sideOf(target) == side; }
  void addUnlessOwn(const Board& b, int x, int y) {
    if (!own(b.at(x, y))) add(x, y);
  }
};

constexpr int rayDirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

void tankMoves(Writer& w, const Board& b) {
  for (const auto& d : rayDirs) {
    int x = w.from.X + d[0], y = w.from.Y + d[1];
    for (; onBoard(x, y); x += d[0], y += d[1]) {
      const PieceCode t = b.at(x, y);
      if (t == 0) {
        w.add(x, y);
        continue;
      }
      if (!w.own(t)) w.add(x, y);
      break;
    }
  }
}

void cannonMoves(Writer& w, const Board& b) {
  for (const auto& d : rayDirs) {
    int x = w.from.X + d[0], y = w.from.Y + d[1];
    for (; onBoard(x, y) && b.at(x, y) == 0; x += d[0], y += d[1]) w.add(x, y);
    if (!onBoard(x, y)) continue;
    for (x += d[0], y += d[1]; onBoard(x, y); x += d[0], y += d[1]) {
      const PieceCode t = b.at(x, y);
      if (t == 0) continue;
      if (!w.own(t)) w.add(x, y);
      break;
    }
  }
}

void horseMoves(Writer& w, const Board& b) {
  // Target offset, then the leg next to the Horse toward the long side of the L.
  constexpr int jumps[8][4] = {
      {-1, -2, 0, -1}, {1, -2, 0, -1}, {-1, 2, 0, 1},  {1, 2, 0, 1},
      {-2, -1, -1, 0}, {2, -1, 1, 0},  {-2, 1, -1, 0}, {2, 1, 1, 0},
  };
  const int x = w.from.X, y = w.from.Y;
  for (const auto& j : jumps) {
    const int tx = x + j[0], ty = y + j[1];
    if (!onBoard(tx, ty)) continue;
    if (b.at(x + j[2], y + j[3]) != 0) continue;
    w.addUnlessOwn(b, tx, ty);
  }
}

void soldierMoves(Writer& w, const Board& b) {
  const int x = w.from.X, y = w.from.Y;
  if (w.side == Top) {
    if (y + 1 <= 10) w.addUnlessOwn(b, x, y + 1);
    if (y >= 6) {
      if (x > 1) w.addUnlessOwn(b, x - 1, y);
      if (x < 9) w.addUnlessOwn(b, x + 1, y);
    }
  } else {
    if (y - 1 >= 1) w.addUnlessOwn(b, x, y - 1);
    if (y <= 5) {
      if (x > 1) w.addUnlessOwn(b, x - 1, y);
      if (x < 9) w.addUnlessOwn(b, x + 1, y);
    }
  }
}

void elephantMoves(Writer& w, const Board& b) {
  constexpr int steps[4][2] = {{-2, -2}, {2, -2}, {-2, 2}, {2, 2}};
  const int x = w.from.X, y = w.from.Y;
  for (const auto& s : steps) {
    const int tx = x + s[0], ty = y + s[1];
    if (!onBoard(tx, ty)) continue;
    const bool ownHalf = w.side == Top ? ty <= 5 : ty >= 6;
    if (!ownHalf) continue;
    if (b.at(x + s[0] / 2, y + s[1] / 2) != 0) continue;
    w.addUnlessOwn(b, tx, ty);
  }
}

void guardMoves(Writer& w, const Board& b) {
  const bool centre = w.from.X == 5;
  if (w.side == Top) {
    if (!centre) {
      w.addUnlessOwn(b, 5, 2);
    } else {
      w.addUnlessOwn(b, 4, 1);
      w.addUnlessOwn(b, 6, 1);
      w.addUnlessOwn(b, 4, 3);
      w.addUnlessOwn(b, 6, 3);
    }
  } else {
    if (!centre) {
      w.addUnlessOwn(b, 5, 9);
    } else {
      w.addUnlessOwn(b, 4, 10);
      w.addUnlessOwn(b, 4, 8);
      w.addUnlessOwn(b, 6, 10);
      w.addUnlessOwn(b, 6, 8);
    }
  }
}

void kingMoves(Writer& w, const Board& b) {
  const int x = w.from.X, y = w.from.Y;
  if (const auto enemy = findKing(b, w.side ^ 1); enemy && enemy->X == x) {
    const int lo = (y < enemy->Y ? y : enemy->Y) + 1;
    const int hi = y < enemy->Y ? enemy->Y : y;
    bool open = true;
    for (int r = lo; r < hi && open; ++r) open = b.at(x, r) == 0;
    if (open) w.add(enemy->X, enemy->Y);
  }
  if (x >= 5) w.addUnlessOwn(b, x - 1, y);
  if (x <= 5) w.addUnlessOwn(b, x + 1, y);
  if (w.side == Top ? y >= 2 : y >= 9) w.addUnlessOwn(b, x, y - 1);
  if (w.side == Top ? y <= 2 : y <= 9) w.addUnlessOwn(b, x, y + 1);
}

}  // namespace

int CMgenerator::generateMoves(MoveList& list, const Board& board, Side side) {
  count = 1;
  Square found[SlotCount][5];
  int counts[SlotCount] = {};

  for (int index = 0; index < BoardCells; ++index) {
    const PieceCode code = board.cells[index];
    if (code == 0 || code > 14 || sideOf(code) != side) continue;
    const int kind = kindOf(code);
    if (kind < 1) continue;  // negative codes: not a piece
    const int slot = slotOfKind[kind];
    // Loaded positions hold at most five of a kind; more would be a corrupt
    // board, whose extra pieces are simply not moved.
    if (counts[slot] < 5) found[slot][counts[slot]++] = squareOfIndex(index);
  }

  using Generate = void (*)(Writer&, const Board&);
  constexpr Generate generators[SlotCount] = {tankMoves,     cannonMoves, horseMoves, soldierMoves,
                                              elephantMoves, guardMoves,  kingMoves};
  for (int slot = 0; slot < SlotCount; ++slot) {
    const int pieces = slot == KingSlot ? (counts[slot] > 0 ? 1 : 0) : counts[slot];
    for (int i = 0; i < pieces; ++i) {
      Writer w{list.data(), count, board.at(found[slot][i]), side, found[slot][i]};
      generators[slot](w, board);
    }
  }
  return count - 1;
}

}  // namespace tavoli
