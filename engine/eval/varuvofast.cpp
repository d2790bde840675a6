#include "eval/varuvofast.h"

#include <array>

#include "board/piecesquaretable.h"
#include "eval/chessevaluation.h"

namespace tavoli {
namespace {

using CellTable = std::array<std::array<std::int32_t, BoardCells>, 15>;

constexpr CellTable makeCellValues() {
  CellTable t{};
  for (int c = 1; c <= 14; ++c) {
    for (int i = 0; i < BoardCells; ++i) t[c][i] = tableValue(c, i % 9 + 1, i / 9 + 1);
  }
  return t;
}
constexpr CellTable cellValues = makeCellValues();

constexpr std::array<std::int32_t, 8> mobilityWeight = {0, 2, 8, 20, 7, 0, 2, 18};

// Palace points in findKing's order, as cell indices.
constexpr std::array<int, 9> topPalace = {4, 3, 5, 12, 13, 14, 21, 22, 23};
constexpr std::array<int, 9> bottomPalace = {85, 84, 86, 75, 76, 77, 66, 67, 68};

int kingCell(const Board& b, Side side) {
  const auto& palace = side == Top ? topPalace : bottomPalace;
  const PieceCode king = side == Top ? TopKing : BottomKing;
  for (const int i : palace) {
    if (b.cells[static_cast<std::size_t>(i)] == king) return i;
  }
  return -1;
}

// Occupied cells strictly between two cells on one line; -1 off-line or equal.
int between(const Board& b, int a, int c) {
  const int ax = a % 9, ay = a / 9, cx = c % 9, cy = c / 9;
  if (a == c || (ax != cx && ay != cy)) return -1;
  int n = 0;
  if (ay == cy) {
    const int lo = ax < cx ? a : c, hi = ax < cx ? c : a;
    for (int i = lo + 1; i < hi; ++i) n += b.cells[static_cast<std::size_t>(i)] != 0;
  } else {
    const int lo = ay < cy ? a : c, hi = ay < cy ? c : a;
    for (int i = lo + 9; i < hi; i += 9) n += b.cells[static_cast<std::size_t>(i)] != 0;
  }
  return n;
}

struct Sweep {
  const Board& board;
  const std::array<std::int32_t, BoardCells>& value;  // pieceValue per occupied cell
  std::array<std::int32_t, BoardCells>& bonus;
  std::array<std::uint8_t, BoardCells>& defenders;
  std::array<std::uint8_t, BoardCells>& attackers;
  std::array<std::uint8_t, BoardCells>& mobility;
  Side side;
  bool kingTaken = false;

  [[nodiscard]] PieceCode at(int i) const { return board.cells[static_cast<std::size_t>(i)]; }

  // One listed square s of the piece p on cell c. Returns true when the side
  // to move can take the enemy King.
  bool reach(int c, PieceCode p, int s) {
    const PieceCode t = at(s);
    if (t == 0) {
      ++mobility[static_cast<std::size_t>(c)];
      return false;
    }
    if (sideOf(t) != sideOf(p)) {
      ++attackers[static_cast<std::size_t>(s)];
      ++mobility[static_cast<std::size_t>(c)];
      if ((side == Top && t == BottomKing) || (side == Bottom && t == TopKing)) return true;
      bonus[static_cast<std::size_t>(c)] +=
          50 + (value[static_cast<std::size_t>(s)] - value[static_cast<std::size_t>(c)]) / 64;
      return false;
    }
    ++defenders[static_cast<std::size_t>(s)];
    if (t == p) bonus[static_cast<std::size_t>(c)] += pairBonus(c, p, s);
    return false;
  }

  [[nodiscard]] std::int32_t pairBonus(int c, PieceCode p, int s) const {
    const int x = c % 9, y = c / 9, sx = s % 9, sy = s / 9;
    switch (kindOf(p)) {
      case Horse: {
        const int dy = y > sy ? y - sy : sy - y;
        int leg1, leg2;
        if (dy == 1) {
          const int mx = (x + sx) / 2;  // both non-negative: halves as the rule's
          leg1 = y * 9 + mx;
          leg2 = sy * 9 + mx;
        } else {
          const int my = (y + sy) / 2;
          leg1 = my * 9 + x;
          leg2 = my * 9 + sx;
        }
        return at(leg1) == 0 && at(leg2) == 0 ? 75 : 10;
      }
      case Cannon:
      case Guard:
        return 20;
      case Elephant:
        return at(((y + sy) / 2) * 9 + (x + sx) / 2) == 0 ? 30 : 10;
      case Soldier:
        return sy == y ? 200 : 0;
      default:
        return 0;
    }
  }

  bool ray(int c, PieceCode p, int step, int count, bool cannon) {
    int s = c;
    int k = 0;
    for (; k < count; ++k) {
      s += step;
      if (at(s) != 0) break;
      if (reach(c, p, s)) return true;
    }
    if (k == count) return false;
    if (!cannon) return reach(c, p, s);
    for (++k; k < count; ++k) {
      s += step;
      if (at(s) != 0) return reach(c, p, s);
    }
    return false;
  }

  bool piece(int c, PieceCode p) {
    const int x = c % 9 + 1, y = c / 9 + 1;  // 1-based, as the rules are written
    switch (p) {
      case TopKing:
      case BottomKing: {
        const bool top = p == TopKing;
        if ((top ? y >= 2 : y >= 9) && reach(c, p, c - 9)) return true;
        if ((top ? y <= 2 : y <= 9) && reach(c, p, c + 9)) return true;
        if (x >= 5 && reach(c, p, c - 1)) return true;
        if (x <= 5 && reach(c, p, c + 1)) return true;
        const PieceCode other = top ? BottomKing : TopKing;
        for (int row = top ? 8 : 1; row <= (top ? 10 : 3); ++row) {
          const int s = (row - 1) * 9 + (x - 1);
          if (at(s) == other) {
            if (between(board, c, s) == 0) return reach(c, p, s);
            break;
          }
        }
        return false;
      }
      case TopTank:
      case BottomTank:
      case TopCannon:
      case BottomCannon: {
        const bool cannon = kindOf(p) == Cannon;
        return ray(c, p, -9, y - 1, cannon) || ray(c, p, 9, 10 - y, cannon) || ray(c, p, -1, x - 1, cannon) ||
               ray(c, p, 1, 9 - x, cannon);
      }
      case TopHorse:
      case BottomHorse:
        return (x >= 3 && y >= 2 && at(c - 1) == 0 && reach(c, p, c - 2 - 9)) ||
               (x <= 7 && y <= 9 && at(c + 1) == 0 && reach(c, p, c + 2 + 9)) ||
               (x >= 3 && y <= 9 && at(c - 1) == 0 && reach(c, p, c - 2 + 9)) ||
               (x <= 7 && y >= 2 && at(c + 1) == 0 && reach(c, p, c + 2 - 9)) ||
               (x >= 2 && y >= 3 && at(c - 9) == 0 && reach(c, p, c - 1 - 18)) ||
               (x <= 8 && y <= 8 && at(c + 9) == 0 && reach(c, p, c + 1 + 18)) ||
               (x >= 2 && y <= 8 && at(c + 9) == 0 && reach(c, p, c - 1 + 18)) ||
               (x <= 8 && y >= 3 && at(c - 9) == 0 && reach(c, p, c + 1 - 18));
      case TopGuard:
        if (x != 5) return reach(c, p, 13);
        return reach(c, p, 3) || reach(c, p, 21) || reach(c, p, 5) || reach(c, p, 23);
      case BottomGuard:
        if (x != 5) return reach(c, p, 76);
        return reach(c, p, 66) || reach(c, p, 84) || reach(c, p, 68) || reach(c, p, 86);
      case TopElephant:
      case BottomElephant: {
        const bool top = p == TopElephant;
        const bool up = top ? y >= 3 : y >= 8;
        const bool down = top ? y <= 3 : y <= 8;
        return (x >= 3 && up && at(c - 10) == 0 && reach(c, p, c - 20)) ||
               (x <= 7 && down && at(c + 10) == 0 && reach(c, p, c + 20)) ||
               (x <= 7 && up && at(c - 8) == 0 && reach(c, p, c - 16)) ||
               (x >= 3 && down && at(c + 8) == 0 && reach(c, p, c + 16));
      }
      case TopSoldier:
        if (y <= 9 && reach(c, p, c + 9)) return true;
        return y >= 6 && ((x >= 2 && reach(c, p, c - 1)) || (x <= 8 && reach(c, p, c + 1)));
      case BottomSoldier:
        if (y >= 2 && reach(c, p, c - 9)) return true;
        return y <= 5 && ((x >= 2 && reach(c, p, c - 1)) || (x <= 8 && reach(c, p, c + 1)));
      default:
        return false;
    }
  }
};

}  // namespace

std::int32_t varuvoScore(ChessEvaluation& e, const Board& board, Side side) {
  // Census, as countMaterial.
  std::array<std::uint8_t, 32> pieces{};  // occupied cells in scan order
  int n = 0;
  e.pieceCount.fill(0);
  e.totalPieces = 0;
  e.bottomPieces = 0;
  for (int i = 0; i < BoardCells; ++i) {
    const PieceCode c = board.cells[static_cast<std::size_t>(i)];
    if (c == 0) continue;
    if (n < 32) pieces[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(i);
    ++n;
    if (isPieceCode(c)) ++e.pieceCount[static_cast<std::size_t>(c)];
    ++e.totalPieces;
    if (sideOf(c) == Bottom) ++e.bottomPieces;
  }
  e.bottomMajors = e.pieceCount[9] + e.pieceCount[10] + e.pieceCount[11];
  e.topMajors = e.pieceCount[2] + e.pieceCount[3] + e.pieceCount[4];
  e.majorPieces = e.bottomMajors + e.topMajors;
  e.GamePhase = e.totalPieces < 28 ? (e.majorPieces < 7 ? 2 : 1) : 0;
  if (n > 32) return 0;  // not a position of this game

  // pieceValue of every piece, with the census-dependent changes.
  std::array<std::int32_t, 15> extra{};
  if (e.pieceCount[2] == 2) extra[BottomGuard] += 25;
  if (e.pieceCount[9] == 2) extra[TopGuard] += 25;
  if (e.pieceCount[4] == 2) extra[BottomElephant] += 25;
  if (e.pieceCount[11] == 2) extra[TopElephant] += 25;
  const bool endgame = e.GamePhase == 2;
  if (endgame) {
    extra[TopCannon] -= 50;
    extra[BottomCannon] -= 50;
    extra[TopHorse] += 50;
    extra[BottomHorse] += 50;
  }
  std::array<std::int32_t, BoardCells> value;
  for (int k = 0; k < n; ++k) {
    const int i = pieces[static_cast<std::size_t>(k)];
    const PieceCode c = board.cells[static_cast<std::size_t>(i)];
    std::int32_t v = cellValues[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] + extra[static_cast<std::size_t>(c)];
    if (endgame && kindOf(c) == Soldier) v += v / 2;
    value[static_cast<std::size_t>(i)] = v;
  }

  std::array<std::int32_t, BoardCells> bonus{};
  std::array<std::uint8_t, BoardCells> defenders{};
  std::array<std::uint8_t, BoardCells> attackers{};
  std::array<std::uint8_t, BoardCells> mobility{};
  Sweep sweep{board, value, bonus, defenders, attackers, mobility, side};
  const int kings[2] = {kingCell(board, Bottom), kingCell(board, Top)};

  for (int k = 0; k < n; ++k) {
    const int c = pieces[static_cast<std::size_t>(k)];
    const PieceCode p = board.cells[static_cast<std::size_t>(c)];
    if (kindOf(p) == Cannon) {
      const int king = kings[sideOf(p) ^ 1];
      if (king >= 0) {
        const int x = c % 9 + 1;
        const int ky = king / 9;
        const int between2 = between(board, c, king);
        if (between2 == 2) {
          bonus[static_cast<std::size_t>(c)] += x == 5 ? 140 : 80;
        } else if (between2 == 0) {
          if (x != 5) {
            bonus[static_cast<std::size_t>(c)] += board.cells[static_cast<std::size_t>(ky * 9 + 4)] != 0 ? 240 : 80;
          } else {
            if (board.cells[static_cast<std::size_t>(ky * 9 + 3)] != 0) bonus[static_cast<std::size_t>(c)] += 80;
            if (board.cells[static_cast<std::size_t>(ky * 9 + 5)] != 0) bonus[static_cast<std::size_t>(c)] += 80;
            bonus[static_cast<std::size_t>(c)] += 80;
          }
        }
      }
    }
    if (sweep.piece(c, p)) return side == Top ? 30000 : -30000;
  }

  std::int32_t total = 0;
  for (int k = 0; k < n; ++k) {
    const auto c = static_cast<std::size_t>(pieces[static_cast<std::size_t>(k)]);
    const PieceCode p = board.cells[c];
    const std::int32_t v = value[c];
    std::int32_t b = bonus[c] + mobilityWeight[static_cast<std::size_t>(kindOf(p))] * mobility[c] + v;
    const std::int32_t w = v / 16;
    if (attackers[c] == 0) {
      if (defenders[c] > 0) b += 10;
    } else if (sideOf(p) == side) {
      if (kindOf(p) == King)
        b -= 20;
      else
        b -= defenders[c] > 0 ? w : 2 * w;
    } else {
      b -= defenders[c] > 0 ? w : 8 * w;
    }
    total += sideOf(p) == Top ? b : -b;
  }
  return total;
}

}  // namespace tavoli
