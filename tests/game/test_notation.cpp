#include <gtest/gtest.h>

#include <QSet>

#include "game/notation.h"

namespace tavoli {
namespace {

struct NameCase {
  PieceCode code;
  const char* normal;
  const char* swapped;
};

constexpr NameCase NameCases[] = {
    {0, "", ""},
    {1, "Blue King", "Red King"},
    {2, "Blue Tank", "Red Tank"},
    {3, "Blue Horse", "Red Horse"},
    {4, "Blue Cannon", "Red Cannon"},
    {5, "Blue Guard", "Red Guard"},
    {6, "Blue Elephant", "Red Elephant"},
    {7, "Blue Soldier", "Red Soldier"},
    {8, "Red King", "Blue King"},
    {9, "Red Tank", "Blue Tank"},
    {10, "Red Horse", "Blue Horse"},
    {11, "Red Cannon", "Blue Cannon"},
    {12, "Red Guard", "Blue Guard"},
    {13, "Red Elephant", "Blue Elephant"},
    {14, "Red Soldier", "Blue Soldier"},
    {15, "", ""},
    {-1, "", ""},
    {264, "", ""},  // low byte 8: still not a piece code
};

TEST(PieceName, AllCodesWithAndWithoutSwappedImages) {
  for (const NameCase& c : NameCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(pieceName(c.code, false), QString::fromLatin1(c.normal));
    EXPECT_EQ(pieceName(c.code, true), QString::fromLatin1(c.swapped));
  }
}

TEST(SquareText, DecimalWithoutSpaces) {
  EXPECT_EQ(squareText({1, 1}), "(1,1)");
  EXPECT_EQ(squareText({9, 9}), "(9,9)");
  // Row 10 keeps both digits: six characters for the Bottom King at home.
  EXPECT_EQ(squareText({5, 10}), "(5,10)");
  EXPECT_EQ(squareText({5, 10}).size(), 6);
}

TEST(MoveText, PlyPieceTabAndSquares) {
  const Move cannon = makeMove(BottomCannon, {2, 8}, {5, 8}, 0);
  EXPECT_EQ(moveText(1, cannon, false), "1.Red Cannon\t(2,8)->(5,8)");
  EXPECT_EQ(moveText(1, cannon, true), "1.Blue Cannon\t(2,8)->(5,8)");
  const Move king = makeMove(TopKing, {5, 1}, {5, 2}, 77);
  EXPECT_EQ(moveText(124, king, false), "124.Blue King\t(5,1)->(5,2)");
}

struct BookCase {
  Square from, to;
  const char* text;
};

constexpr BookCase BookCases[] = {
    {{2, 8}, {5, 8}, "B7E7"},
    {{1, 1}, {9, 10}, "A0I9"},
    {{9, 10}, {1, 1}, "I9A0"},
    {{8, 10}, {7, 8}, "H9G7"},
};

TEST(BookMoveText, ColumnLetterAndRowDigit) {
  for (const BookCase& c : BookCases) {
    EXPECT_EQ(bookMoveText(c.from, c.to), QString::fromLatin1(c.text));
  }
}

TEST(BookMoveText, EverySquarePairIsDistinct) {
  QSet<QString> seen;
  for (int from = 0; from < BoardCells; ++from) {
    for (int to = 0; to < BoardCells; ++to) {
      const QString text = bookMoveText(squareOfIndex(from), squareOfIndex(to));
      ASSERT_EQ(text.size(), 4);
      seen.insert(text);
    }
  }
  EXPECT_EQ(seen.size(), BoardCells * BoardCells);
}

TEST(HistoryText, EveryLineEndsWithCrLf) {
  EXPECT_EQ(historyText({}), "");
  EXPECT_EQ(historyText({"B7E7", "H9G7"}), "B7E7\r\nH9G7\r\n");
}

struct CompactCase {
  const char* text;
  const char* packed;
};

constexpr CompactCase CompactCases[] = {
    {"", ""},
    {"B7E7\r\nH9G7\r\n", "B7E7H9G7"},
    {"B7E7\r\n", "B7E7"},
    {"\r\n\r\nB7E7", "B7E7"},
    {"B7E7\r\nH9", "B7E7H9"},  // a move cut short keeps what there is
};

TEST(CompactBookLines, MovesBackToBack) {
  for (const CompactCase& c : CompactCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(compactBookLines(QString::fromLatin1(c.text)), QString::fromLatin1(c.packed));
  }
}

TEST(HistoryClipboardText, CompactsOnlyBookFormat) {
  const QStringList book = {bookMoveText({2, 8}, {5, 8}), bookMoveText({8, 1}, {7, 3})};
  const QString packed = historyClipboardText(book, true);
  EXPECT_EQ(packed, "B7E7H0G2");
  EXPECT_EQ(packed.size(), 8);

  const QStringList words = {moveText(1, makeMove(BottomCannon, {2, 8}, {5, 8}, 0), false)};
  EXPECT_EQ(historyClipboardText(words, false), "1.Red Cannon\t(2,8)->(5,8)\r\n");
}

}  // namespace
}  // namespace tavoli
