/*
 * Scores single pieces, takes the material census that sets the game phase, and lists the squares
 * one piece reaches on a board. countMaterial rewrites the counts and GamePhase that pieceValue
 * reads, so it has to run before values are asked for. collectReach writes targets into
 * reachSquares from slot 1 through ReachWriter and returns reachCount.
 */
#include "eval/chessevaluation.h"

#include "board/chessman.h"
#include "board/piecesquaretable.h"

namespace tavoli {

std::int32_t ChessEvaluation::pieceValue(PieceCode code, int x, int y) const {
  std::int32_t v = tableValue(code, x, y);
  // A Guard matters more while the enemy keeps both Tanks, an Elephant while
  // the enemy keeps both Cannons.
  switch (code) {
    case BottomGuard:
      if (pieceCount[TopTank] == 2) v += 25;
      break;
    case TopGuard:
      if (pieceCount[BottomTank] == 2) v += 25;
      break;
    case BottomElephant:
      if (pieceCount[TopCannon] == 2) v += 25;
      break;
    case TopElephant:
      if (pieceCount[BottomCannon] == 2) v += 25;
      break;
    default:
      break;
  }
  // In the endgame Cannons lose 50, Horses gain 50 and Soldiers gain half their value with integer
  // halving, so 80 becomes 120 and 81 becomes 121.
  if (GamePhase == 2) {
    switch (kindOf(code)) {
      case Cannon:
        v -= 50;
        break;
      case Horse:
        v += 50;
        break;
      case Soldier:
        v += v / 2;
        break;
      default:
        break;
    }
  }
  return v;
}

void ChessEvaluation::countMaterial(const Board& board) {
  totalPieces = 0;
  bottomPieces = 0;
  pieceCount.fill(0);
  for (const PieceCode code : board.cells) {
    if (code == 0) continue;
    ++totalPieces;
    if (sideOf(code) == Bottom) ++bottomPieces;
    // A code outside 1..14 is counted as a piece but has no count of its own.
    if (isPieceCode(code)) ++pieceCount[code];
  }
  bottomMajors = pieceCount[BottomTank] + pieceCount[BottomHorse] + pieceCount[BottomCannon];
  topMajors = pieceCount[TopTank] + pieceCount[TopHorse] + pieceCount[TopCannon];
  majorPieces = bottomMajors + topMajors;
  // Twenty-eight or more pieces is the opening. Below that, fewer than seven Tanks, Horses and
  // Cannons together means the endgame: 24 pieces with 6 majors gives phase 2.
  if (totalPieces < 28) {
    GamePhase = majorPieces < 7 ? 2 : 1;
  } else {
    GamePhase = 0;
  }
}

namespace {

struct ReachWriter {
  ChessEvaluation& eval;
  void add(int x, int y) {
    // Once all 21 slots are used, further targets are dropped, so reachCount never exceeds 21.
    if (eval.reachCount >= static_cast<int>(eval.reachSquares.size())) return;
    eval.reachSquares[eval.reachCount++] = Square{x, y};
  }
};

constexpr int rayDirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

}  // namespace

int ChessEvaluation::collectReach(const Board& board, Square square) {
  // Slot 0 stays unused, so an off-board square or a piece with no targets returns 1.
  reachCount = 1;
  ReachWriter w{*this};
  const int X = square.X, Y = square.Y;
  if (!onBoard(square)) return reachCount;
  const PieceCode code = board.at(square);
  switch (code) {
    case TopKing:
    case BottomKing: {
      const bool top = code == TopKing;
      if (Y >= (top ? 2 : 9)) w.add(X, Y - 1);
      if (Y <= (top ? 2 : 9)) w.add(X, Y + 1);
      if (X >= 5) w.add(X - 1, Y);
      if (X <= 5) w.add(X + 1, Y);
      // Facing Kings: the first enemy King found on the far palace rows of this column is reached
      // only with no piece between. The search stops there either way.
      const PieceCode enemy = top ? BottomKing : TopKing;
      const int firstRow = top ? 8 : 1;
      for (int y = firstRow; y < firstRow + 3; ++y) {
        if (board.at(X, y) != enemy) continue;
        if (ChessMan::countBetween(square, {X, y}, board) == 0) w.add(X, y);
        break;
      }
      break;
    }
    case TopTank:
    case BottomTank:
      for (const auto& d : rayDirs) {
        for (int x = X + d[0], y = Y + d[1]; onBoard(x, y); x += d[0], y += d[1]) {
          w.add(x, y);
          // A ray includes the first occupied square of either side, then stops.
          if (board.at(x, y) != 0) break;
        }
      }
      break;
    case TopCannon:
    case BottomCannon:
      for (const auto& d : rayDirs) {
        int x = X + d[0], y = Y + d[1];
        // Empty squares before the screen are reached. A ray leaving the board before any screen
        // adds nothing more; past the screen only the next occupied square is added.
        for (; onBoard(x, y) && board.at(x, y) == 0; x += d[0], y += d[1]) w.add(x, y);
        if (!onBoard(x, y)) continue;
        for (x += d[0], y += d[1]; onBoard(x, y); x += d[0], y += d[1]) {
          if (board.at(x, y) != 0) {
            w.add(x, y);
            break;
          }
        }
      }
      break;
    case TopHorse:
    case BottomHorse: {
      const auto empty = [&](int x, int y) { return board.at(x, y) == 0; };
      // Each jump needs the orthogonal neighbour on its long side empty. The bounds keep targets
      // within columns 1..9 and rows 1..10.
      if (X >= 3 && Y >= 2 && empty(X - 1, Y)) w.add(X - 2, Y - 1);
      if (X <= 7 && Y <= 9 && empty(X + 1, Y)) w.add(X + 2, Y + 1);
      if (X >= 3 && Y <= 9 && empty(X - 1, Y)) w.add(X - 2, Y + 1);
      if (X <= 7 && Y >= 2 && empty(X + 1, Y)) w.add(X + 2, Y - 1);
      if (X >= 2 && Y >= 3 && empty(X, Y - 1)) w.add(X - 1, Y - 2);
      if (X <= 8 && Y <= 8 && empty(X, Y + 1)) w.add(X + 1, Y + 2);
      if (X >= 2 && Y <= 8 && empty(X, Y + 1)) w.add(X - 1, Y + 2);
      if (X <= 8 && Y >= 3 && empty(X, Y - 1)) w.add(X + 1, Y - 2);
      break;
    }
    case TopGuard:
    case BottomGuard: {
      const int centre = code == TopGuard ? 2 : 9;
      // A Guard off column 5 reaches only the palace centre; one on column 5 reaches the four
      // corners around that centre row.
      if (X != 5) {
        w.add(5, centre);
      } else {
        w.add(4, centre - 1);
        w.add(4, centre + 1);
        w.add(6, centre - 1);
        w.add(6, centre + 1);
      }
      break;
    }
    case TopElephant:
    case BottomElephant: {
      // The middle row of the own half's three Elephant rows: steps toward
      // row 1 start on or below it, steps toward row 10 on or above it.
      const int middle = code == TopElephant ? 3 : 8;
      const auto empty = [&](int x, int y) { return board.at(x, y) == 0; };
      if (X >= 3 && Y >= middle && empty(X - 1, Y - 1)) w.add(X - 2, Y - 2);
      if (X <= 7 && Y <= middle && empty(X + 1, Y + 1)) w.add(X + 2, Y + 2);
      if (X <= 7 && Y >= middle && empty(X + 1, Y - 1)) w.add(X + 2, Y - 2);
      if (X >= 3 && Y <= middle && empty(X - 1, Y + 1)) w.add(X - 2, Y + 2);
      break;
    }
    case TopSoldier:
      // Top Soldiers advance toward row 10 and step sideways from row 6 on. Bottom Soldiers mirror
      // this toward row 1 from row 5.
      if (Y <= 9) w.add(X, Y + 1);
      if (Y >= 6) {
        if (X >= 2) w.add(X - 1, Y);
        if (X <= 8) w.add(X + 1, Y);
      }
      break;
    case BottomSoldier:
      if (Y >= 2) w.add(X, Y - 1);
      if (Y <= 5) {
        if (X >= 2) w.add(X - 1, Y);
        if (X <= 8) w.add(X + 1, Y);
      }
      break;
    default:
      break;
  }
  return reachCount;
}

}  // namespace tavoli
