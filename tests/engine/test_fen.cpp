/*
 * Checks the FEN reader and writer. parseFen returns either a position or an error text, never
 * both. toFen writes the full form with its trailing fields. Besides the text's shape, parsing
 * also checks piece counts and placements, which are exposed separately as hasValidPieceCounts and
 * hasValidPlacements.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/fen.h"
#include "positions.h"

namespace tavoli {
namespace {

constexpr const char* startFen = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";

TEST(Fen, StandardStartIsTheInitialBoardWithBottomToMove) {
  const FenResult r = parseFen(startFen);
  ASSERT_TRUE(r.position) << r.error;
  EXPECT_EQ(r.position->board, InitialBoard);
  EXPECT_EQ(r.position->sideToMove, Bottom);
  // The writer emits the complete standard tail, so the round trip reproduces startFen exactly.
  EXPECT_EQ(toFen(InitialBoard, Bottom), startFen);
}

TEST(Fen, AlternativeLettersAndSides) {
  // Other letters for the same pieces are accepted, and b hands the move to Top.
  const FenResult r = parseFen("rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR b");
  ASSERT_TRUE(r.position) << r.error;
  EXPECT_EQ(r.position->board, InitialBoard);
  EXPECT_EQ(r.position->sideToMove, Top);
  EXPECT_EQ(parseFen("4k4/9/9/9/9/9/9/9/9/4K4 r").position->sideToMove, Bottom);
  // Leading spaces are skipped, and a missing side field gives the move to Bottom.
  EXPECT_TRUE(parseFen("  4k4/9/9/9/9/9/9/9/9/4K4").position);  // side omitted: Red
}

TEST(Fen, RoundTripsThroughPlayedPositions) {
  // Every written position must parse back to the same board and side.
  for (const auto& p : testing::randomPositions(200, 120, 3)) {
    const std::string text = toFen(p.board, p.side);
    const FenResult back = parseFen(text);
    ASSERT_TRUE(back.position) << text << ": " << back.error;
    EXPECT_EQ(back.position->board, p.board) << text;
    EXPECT_EQ(back.position->sideToMove, p.side);
  }
}

TEST(Fen, ChecksShapeLettersCountsAndPlacements) {
  struct Case {
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {"", false},
      {"   ", false},
      {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9 w", false},              // nine ranks
      {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR/9 w", false},  // eleven
      {"rnbakabnr/8/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", false},    // short rank
      {"rnbakabnrr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", false},   // long rank
      {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR x", false},    // side
      {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNQ w", false},    // letter
      {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBA1ABNR w", false},    // no red King
      {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/4K4/P1P1P1P1P/1C5C1/9/RNBAKABNR w", false},  // two red Kings
      {"rrbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", false},    // three black Tanks
      {"4k4/9/9/1p7/9/9/9/9/9/4K4 w", false},                                      // Soldier behind its starting row
      {"4k4/9/9/9/9/9/9/9/9/4K4 w\x01\xff", false},
      {"4k4/9/9/9/9/9/9/9/9/0004K4 w", false},
      {"9/9/9/9/9/9/9/9/9/9 w", false},
      {std::string(100000, '9'), false},
      {"4k4/9/9/9/9/9/9/9/9/3K5 w", true},
      {"4k4/9/9/p8/9/9/9/9/9/4K4 w", true},
  };
  for (const Case& c : cases) {
    const FenResult r = parseFen(c.text);
    EXPECT_EQ(r.position.has_value(), c.ok) << c.text.substr(0, 80) << ": " << r.error;
    // An error text is present exactly when parsing fails.
    EXPECT_EQ(r.error.empty(), c.ok) << c.text.substr(0, 80);
  }
}

TEST(Fen, PieceCountLimits) {
  Board b = InitialBoard;
  EXPECT_TRUE(hasValidPieceCounts(b));
  b.at(5, 5) = BottomSoldier;  // a sixth red Soldier
  EXPECT_FALSE(hasValidPieceCounts(b));
  b = InitialBoard;
  b.at(5, 1) = 0;
  // Removing the Top King from (5, 1) breaks the counts as surely as an extra piece does.
  EXPECT_FALSE(hasValidPieceCounts(b));
  EXPECT_TRUE(hasValidPlacements(InitialBoard));
  b = InitialBoard;
  b.at(5, 5) = TopGuard;
  // A Guard on (5, 5) has the right count but stands outside its palace.
  EXPECT_FALSE(hasValidPlacements(b));
}

}  // namespace
}  // namespace tavoli
