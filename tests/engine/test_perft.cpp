#include <gtest/gtest.h>

#include "board/cmgenerator.h"
#include "board/fen.h"
#include "board/perft.h"

namespace tavoli {
namespace {

struct PerftCase {
  const char* fen;
  int depth;
  std::uint64_t leaves;
};

// Published counts for the standard start; the others agree with an
// independent engine's perft.
const PerftCase cases[] = {
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 1, 44},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 2, 1920},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 3, 79666},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 4, 3290240},
    {"r1bakab1r/9/1cn2cn2/p1p1p1p1p/9/2P6/P3P1P1P/1C2C1N2/9/RNBAKAB1R w", 4, 1717169},
    {"2bak4/4a4/4b4/p3N3p/2c6/6R2/P3P3P/4B4/4A4/2BAK4 b", 4, 501277},
    {"3k5/4P4/9/9/9/9/9/9/4r4/3K5 w", 3, 3},
    {"4kab2/4a4/4b4/9/2h6/9/9/2C6/4p4/3K5 w", 3, 2578},
};

class Perft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(Perft, CountsLeaves) {
  const PerftCase& c = GetParam();
  const FenResult r = parseFen(c.fen);
  ASSERT_TRUE(r.position) << r.error;
  CMgenerator gen;
  Board b = r.position->board;
  EXPECT_EQ(perft(gen, b, r.position->sideToMove, c.depth), c.leaves);
  EXPECT_EQ(b, r.position->board);  // every make was unmade
}

INSTANTIATE_TEST_SUITE_P(Known, Perft, ::testing::ValuesIn(cases), [](const auto& test) {
  return "position" + std::to_string(test.index) + "_depth" + std::to_string(test.param.depth);
});

TEST(PerftDivide, SumsToPerftAndListsLegalMovesOnly) {
  CMgenerator gen;
  // Red King facing the black one after the centre file opens: the Red
  // Cannon on the file may not leave it.
  const FenResult r = parseFen("4k4/9/9/9/9/9/9/4C4/9/4K4 w");
  ASSERT_TRUE(r.position);
  const auto divide = perftDivide(gen, r.position->board, Bottom, 2);
  std::uint64_t sum = 0;
  for (const auto& d : divide) {
    sum += d.count;
    if (d.move.piece == BottomCannon) {
      EXPECT_EQ(d.move.toX, 5) << "the Cannon must stay on the file";
    }
  }
  Board b = r.position->board;
  EXPECT_EQ(sum, perft(gen, b, Bottom, 2));
}

}  // namespace
}  // namespace tavoli
