/*
 * Tests the seeded random generator, the Zobrist key table built from it, full and incremental
 * position keys, the transposition table's store and probe rules, and the moves cache's packing
 * and lookup checks. fillZobristKeys fills a table from the generator's current sequence, and
 * computeKey and zobristKey read that table, so the expected key values depend on the seed used
 * just before the fill. The Keys fixture therefore reseeds and refills before each of its tests.
 * Tests that need other keys reseed and refill on their own.
 */
#include <gtest/gtest.h>

#include "boards.h"
#include "search/random.h"
#include "search/tmoveshash.h"
#include "search/tt.h"
#include "search/zobrist.h"

namespace tavoli {
namespace {

using testing::boardWith;

class Keys : public ::testing::Test {
 protected:
  void SetUp() override {
    setRandomSeed(12345);
    fillZobristKeys();
  }
};

// Setting the seed to 1 again restarts the sequence, so random64 must give these pinned values
// starting from the same first draw.
TEST(RandomGenerator, DrawsAndSixtyFourBitValues) {
  // seed = seed * 134775813 + 1; a draw below R is the high half of R * seed;
  // a signed value is -2147483647 plus a draw below 4294967294.
  setRandomSeed(1);
  EXPECT_EQ(randomSigned(), -2012707834);
  EXPECT_EQ(randomSigned(), 1550691358);
  // random64: (r2 << 30) XOR r1, both sign-extended; r1 is drawn first.
  setRandomSeed(1);
  EXPECT_EQ(random64(), 0xe8e494f808088406ull);
  EXPECT_EQ(random64(), 0x0e88753cf3dc589cull);  // r1 and r2 both negative
  EXPECT_EQ(random64(), 0xf4657012ebf18b41ull);
}

// Reseeding with 7 after the fill replays the draws the fill used, so the n-th draw is the n-th
// key. Keys run by code, then by row, then by column, with 9 columns and 10 rows, which gives 90
// keys per code.
TEST_F(Keys, FilledInCodeRowColumnOrder) {
  setRandomSeed(7);
  fillZobristKeys();
  setRandomSeed(7);
  EXPECT_EQ(zobristKey(1, 1, 1), random64());
  EXPECT_EQ(zobristKey(1, 2, 1), random64());  // X varies fastest
  // Draws 3 to 9 are the rest of row 1, so the tenth draw is column 1 of row 2.
  for (int i = 2; i < 9; ++i) (void)random64();
  EXPECT_EQ(zobristKey(1, 1, 2), random64());
  // Ten draws are used so far. Skipping 1249 more puts the next one at index 1259, which is
  // (14−1)·90 + (10−1)·9 + (9−1): code 14, row 10, column 9.
  for (int i = 0; i < 14 * 90 - 11; ++i) (void)random64();
  EXPECT_EQ(zobristKey(14, 9, 10), random64());
}

TEST_F(Keys, ComputeKeyOfSmallBoards) {
  // A board's key is the XOR of its pieces' keys, so an empty board's key is 0 and a two-piece
  // board's key is the XOR of two keys.
  EXPECT_EQ(computeKey(Board{}), 0u);
  EXPECT_EQ(computeKey(boardWith({{TopHorse, 3, 4}})), zobristKey(TopHorse, 3, 4));
  EXPECT_EQ(computeKey(boardWith({{TopHorse, 3, 4}, {BottomKing, 5, 10}})),
            zobristKey(TopHorse, 3, 4) ^ zobristKey(BottomKing, 5, 10));
  // A cell read as its signed low byte: 256 + 3 is a Horse.
  EXPECT_EQ(computeKey(boardWith({{256 + TopHorse, 3, 4}})), zobristKey(TopHorse, 3, 4));
  // Codes no piece has add nothing.
  EXPECT_EQ(computeKey(boardWith({{15, 3, 4}, {-1, 1, 1}})), 0u);
}

// changedValues is 2 for a quiet move (the piece leaves its source and lands on its target) and 3
// for a capture, which also removes the victim's key on the target.
struct ToggleCase {
  const char* name;
  Move move;
  int changedValues;
};

// applyMove returns the captured code, and toggleMoveKey is given the board after the move.
// Toggling twice restores the key because XOR undoes itself.
TEST_F(Keys, ToggleMatchesComputeKeyAndUndoesItself) {
  const ToggleCase cases[] = {
      {"quiet", {TopTank, 1, 1, 1, 2, 0}, 2},
      {"capture", {TopTank, 1, 1, 1, 7, 0}, 3},
  };
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Board b = InitialBoard;
    const PositionKey before = computeKey(b);
    const PieceCode captured = applyMove(b, c.move);
    PositionKey key = before;
    toggleMoveKey(key, c.move.from(), c.move.to(), b, captured);
    EXPECT_EQ(key, computeKey(b));
    PositionKey expected =
        zobristKey(c.move.piece, c.move.fromX, c.move.fromY) ^ zobristKey(c.move.piece, c.move.toX, c.move.toY);
    if (c.changedValues == 3) expected ^= zobristKey(captured, c.move.toX, c.move.toY);
    EXPECT_EQ(key ^ before, expected);
    toggleMoveKey(key, c.move.from(), c.move.to(), b, captured);
    EXPECT_EQ(key, before);
  }
}

// The OR of all fields is zero only if every field is zero. Key 0 and 0x1FFFFF land in the lowest
// and highest slot under the 21-bit slot mask used below.
TEST(TranspositionTable, NewTableIsZeroFilled) {
  TT tt(true);
  ASSERT_TRUE(tt.hasTables());
  for (const PositionKey k : {PositionKey{0}, PositionKey{0x1FFFFF}, PositionKey{0xDEADBEEF12345678}}) {
    tt.key = k;
    for (const Side s : {Bottom, Top}) {
      const TCACHE e = tt.entry(s);
      EXPECT_EQ(e.keyLow | e.keyHigh | static_cast<std::uint32_t>(e.bound | e.depth | e.score), 0u);
    }
  }
}

// A second table built on the same storage must not see the first table's entry. With its slot
// zeroed, the stored key 0 does not match k, so the probe fails.
TEST(TranspositionTable, BorrowedStorageReadsZeroFilledForEveryNewTable) {
  TTStorage storage;
  const PositionKey k = 0x0123456789ABCDEFull;
  {
    TT first(true, &storage);
    ASSERT_TRUE(first.hasTables());
    first.key = k;
    first.store(Top, exact, 9, 55);
    std::int32_t score = 0;
    EXPECT_TRUE(first.probe(Top, 9, -INF, INF, score));
  }
  TT second(true, &storage);
  second.key = k;
  const TCACHE e = second.entry(Top);
  EXPECT_EQ(e.keyLow | e.keyHigh | static_cast<std::uint32_t>(e.bound | e.depth | e.score), 0u);
  std::int32_t score = 0;
  EXPECT_FALSE(second.probe(Top, 0, -INF, INF, score));
  // An unwritten slot is key 0, exact, depth 0, score 0, and usable as such.
  second.key = 0;
  score = 99;
  EXPECT_TRUE(second.probe(Top, 0, -INF, INF, score));
  EXPECT_EQ(score, 0);
  // Depth 1 is asked for, but the unwritten slot only holds depth 0, so the probe is rejected.
  EXPECT_FALSE(second.probe(Top, 1, -INF, INF, score));
}

TEST(TranspositionTable, WithoutTables) {
  const TT tt(false);
  EXPECT_FALSE(tt.hasTables());
}

// A stored entry plus the probe's depth and window, and whether the probe may return the stored
// score.
struct ProbeCase {
  const char* name;
  std::int32_t storedBound, storedDepth, storedScore;
  std::int32_t d, alpha, beta;
  bool usable;
};

// A probe is usable only when the stored depth is at least the asked depth. An exact score is then
// always usable, an upper bound only if it is ≤ alpha (−10 ≤ −10 passes, −9 fails), and a lower
// bound only if it is ≥ beta. The key stays fixed, so each store overwrites the previous case.
TEST(TranspositionTable, DepthAndBoundRules) {
  const ProbeCase cases[] = {
      {"exact, deep enough", exact, 4, 17, 4, -10, 10, true},
      {"exact, deeper", exact, 9, 17, 4, -10, 10, true},
      {"exact, too shallow", exact, 3, 17, 4, -10, 10, false},
      {"upper bound at most alpha", upperBound, 5, -10, 4, -10, 10, true},
      {"upper bound above alpha", upperBound, 5, -9, 4, -10, 10, false},
      {"lower bound at least beta", lowerBound, 5, 10, 4, -10, 10, true},
      {"lower bound below beta", lowerBound, 5, 9, 4, -10, 10, false},
      {"upper bound too shallow", upperBound, 3, -50, 4, -10, 10, false},
  };
  TT tt(true);
  tt.key = 0x0123456789ABCDEFull;
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    tt.store(Top, c.storedBound, c.storedDepth, c.storedScore);
    std::int32_t score = 12345;
    EXPECT_EQ(tt.probe(Top, c.d, c.alpha, c.beta, score), c.usable);
    if (c.usable) {
      EXPECT_EQ(score, c.storedScore);
    }
    EXPECT_FALSE(tt.probe(Bottom, c.d, c.alpha, c.beta, score));  // the other side's table
  }
}

// The slot comes from the key's low bits under a mask that leaves out bit 21, while the whole
// 64-bit key decides a hit. So keys that differ only in the high word, or only in bit 21, share a
// slot but never match each other.
TEST(TranspositionTable, SlotIsLowBitsAndFullKeyDecides) {
  TT tt(true);
  tt.key = 0x0000000100000005ull;
  tt.store(Bottom, exact, 6, 42);
  std::int32_t score = 0;
  tt.key = 0x0000000200000005ull;  // same slot, other high word
  EXPECT_FALSE(tt.probe(Bottom, 1, -INF, INF, score));
  tt.key = 0x0000000100200005ull;  // same slot (bit 21 is outside the mask), other low word
  EXPECT_FALSE(tt.probe(Bottom, 1, -INF, INF, score));
  tt.store(Bottom, exact, 2, 7);  // overwrites whatever the slot held
  tt.key = 0x0000000100000005ull;
  // The store at the other key replaced the slot, so the first key now misses.
  EXPECT_FALSE(tt.probe(Bottom, 1, -INF, INF, score));
  tt.key = 0x0000000100200005ull;
  ASSERT_TRUE(tt.probe(Bottom, 2, -INF, INF, score));
  EXPECT_EQ(score, 7);
}

// An entry packs 11 bytes. Bytes 0 to 7 hold the key with the lowest byte first. Bytes 8 and 9
// hold source and target with the column in the high nibble and the row in the low one: (2,1)
// gives 0x21 and (3,10) gives 0x3A. Byte 10 holds the AI flag in bit 7 and the ply mod 128.
TEST(MovesCache, PacksElevenBytes) {
  TMovesHash cache;
  ASSERT_TRUE(cache.hasTables());
  cache.key = 0x8877665544332211ull;
  cache.store(Top, Move{TopHorse, 2, 1, 3, 10, 0}, true, 130);
  const TMOVECACHE& e = cache.entry(Top);
  EXPECT_EQ(e.bytes[0], 0x11);
  EXPECT_EQ(e.bytes[7], 0x88);
  EXPECT_EQ(e.key(), cache.key);
  EXPECT_EQ(e.bytes[8], 0x21);
  EXPECT_EQ(e.bytes[9], 0x3A);
  EXPECT_EQ(e.bytes[10], 128 + 2);  // AI bit, 130 mod 128
  cache.store(Top, Move{TopHorse, 2, 1, 3, 3, 0}, false, 5);
  EXPECT_EQ(e.bytes[10], 5);  // the whole byte is replaced
  // Storing for Top leaves Bottom's entry untouched, and that entry still reads key 0.
  EXPECT_EQ(cache.entry(Bottom).key(), 0u);
}

// One stored move, the key and ply used for lookup, and the expected found and plyDiffers results.
struct LookupCase {
  const char* name;
  Board board;
  Move stored;
  PositionKey lookupKey;
  std::int32_t plyNow;
  bool found;
  bool plyDiffers;
};

// A lookup is found only when the key matches, the source holds one of the mover's own pieces, the
// target is empty or holds an enemy, and both squares are on the board. plyDiffers compares the
// stored ply 7 with plyNow mod 128. The cases show it is still reported when the move is rejected.
TEST(MovesCache, LookupRejections) {
  const PositionKey key = 0xABCDEF0123456789ull;
  // The board holds a Top Horse at (2,1), a Top Guard at (4,1) and a Bottom Horse at (3,3), so
  // that both own and enemy targets and sources can be tested.
  const Board b = boardWith({{TopHorse, 2, 1}, {TopGuard, 4, 1}, {BottomHorse, 3, 3}});
  const LookupCase cases[] = {
      {"empty target", b, {TopHorse, 2, 1, 1, 3, 0}, key, 7, true, false},
      {"enemy target", b, {TopHorse, 2, 1, 3, 3, 0}, key, 7, true, false},
      {"ply differs", b, {TopHorse, 2, 1, 1, 3, 0}, key, 8, true, true},
      {"ply equal mod 128", b, {TopHorse, 2, 1, 1, 3, 0}, key, 7 + 128, true, false},
      {"other key", b, {TopHorse, 2, 1, 1, 3, 0}, key ^ (1ull << 40), 8, false, true},
      {"own piece on target", b, {TopHorse, 2, 1, 4, 1, 0}, key, 7, false, false},
      {"enemy piece on source", b, {TopHorse, 3, 3, 1, 2, 0}, key, 8, false, true},
      {"empty source", b, {TopHorse, 5, 5, 1, 2, 0}, key, 7, false, false},
      {"off-board nibble", b, {TopHorse, 0, 1, 1, 3, 0}, key, 7, false, false},
      {"row beyond ten", b, {TopHorse, 2, 1, 1, 11, 0}, key, 7, false, false},
  };
  TMovesHash cache;
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    cache.key = key;
    // Each case stores under the shared key with ply 7 and no AI flag, then switches to its own
    // lookup key.
    cache.store(Top, c.stored, false, 7);
    cache.key = c.lookupKey;
    const MovesCacheLookup r = cache.lookup(Top, c.plyNow, c.board);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.plyDiffers, c.plyDiffers);
    if (c.found) {
      EXPECT_EQ(r.from, c.stored.from());
      EXPECT_EQ(r.to, c.stored.to());
      EXPECT_FALSE(r.byAI);
    }
  }
}

// Refilling the key table from another seed changes the initial board's key, so the entry stored
// under the old key is no longer found.
TEST(MovesCache, NewKeysFindNothing) {
  setRandomSeed(1);
  fillZobristKeys();
  TMovesHash cache;
  cache.key = computeKey(InitialBoard);
  cache.store(Bottom, Move{BottomCannon, 8, 8, 5, 8, 0}, true, 0);
  EXPECT_TRUE(cache.lookup(Bottom, 0, InitialBoard).found);
  setRandomSeed(2);
  fillZobristKeys();
  cache.key = computeKey(InitialBoard);
  EXPECT_FALSE(cache.lookup(Bottom, 0, InitialBoard).found);
}

}  // namespace
}  // namespace tavoli
