#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "game/boardstate.h"

namespace tavoli {
namespace {

const QString OpeningTopText = QStringLiteral(
    "1\r\n"
    "2 3 6 5 1 5 6 3 2 \r\n"
    "0 0 0 0 0 0 0 0 0 \r\n"
    "0 4 0 0 0 0 0 4 0 \r\n"
    "7 0 7 0 7 0 7 0 7 \r\n"
    "0 0 0 0 0 0 0 0 0 \r\n"
    "0 0 0 0 0 0 0 0 0 \r\n"
    "14 0 14 0 14 0 14 0 14 \r\n"
    "0 11 0 0 0 0 0 11 0 \r\n"
    "0 0 0 0 0 0 0 0 0 \r\n"
    "9 10 13 12 8 12 13 10 9 \r\n"
    "265\r\n");

// The opening text with its line `index` (0-based) replaced.
QString withLine(int index, const QString& line) {
  QStringList lines = OpeningTopText.split(QStringLiteral("\r\n"));
  lines[index] = line;
  return lines.join(QStringLiteral("\r\n"));
}

// Long enough, but the checksum line is missing.
QString elevenLongLines() {
  QStringList lines = OpeningTopText.split(QStringLiteral("\r\n")).mid(0, 11);
  lines[1] += QString(200, QLatin1Char(' '));
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

Board sparseBoard() {
  Board b{};
  b.at(5, 1) = TopKing;
  b.at(4, 1) = TopGuard;
  b.at(3, 5) = TopElephant;
  b.at(2, 9) = TopSoldier;
  b.at(6, 10) = BottomKing;
  b.at(1, 1) = BottomTank;
  b.at(9, 6) = BottomHorse;
  return b;
}

TEST(BoardStateText, OpeningPosition) {
  const QString text = boardStateText(InitialBoard, Top);
  EXPECT_EQ(text, OpeningTopText);
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n265\r\n")));
  EXPECT_GT(text.size(), 185);
  EXPECT_TRUE(boardStateText(InitialBoard, Bottom).startsWith(QStringLiteral("0\r\n")));
  EXPECT_TRUE(boardStateText(InitialBoard, Bottom).endsWith(QStringLiteral("\r\n264\r\n")));
}

TEST(BoardStateText, EmptyBoardIsStillLongerThanTheMinimum) {
  // The shortest text the writer can produce: a board of single digits.
  EXPECT_GE(boardStateText(Board{}, Bottom).size(), MinBoardStateTextLength);
}

TEST(ParseBoardState, RoundTrips) {
  const BoardState states[] = {{InitialBoard, Top}, {InitialBoard, Bottom}, {sparseBoard(), Top},
                               {sparseBoard(), Bottom}};
  for (const BoardState& s : states) {
    const std::optional<BoardState> read = parseBoardState(boardStateText(s.board, s.side));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, s);
  }
}

struct TextCase {
  const char* name;
  QString text;
  bool valid;
};

class ParseBoardStateCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(ParseBoardStateCases, Verdict) {
  const std::optional<BoardState> read = parseBoardState(GetParam().text);
  EXPECT_EQ(read.has_value(), GetParam().valid);
  if (read) {
    EXPECT_EQ(read->board, InitialBoard);
  }
}

// Row 2 (line 3) is empty in the opening, which lets a case put a value there.
const TextCase TextCases[] = {
    {"Opening", OpeningTopText, true},
    {"LfLineEnds", QString(OpeningTopText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), true},
    {"NoFinalLineBreak", OpeningTopText.chopped(2), true},
    {"ExtraLinesIgnored", OpeningTopText + QStringLiteral("anything\r\n"), true},
    {"TabsAndDoubleSpaces", withLine(1, QStringLiteral("2\t3  6 5\t\t1 5   6 3 2")), true},
    {"TildeAndControlSeparators", withLine(1, QStringLiteral("  2~3\v6\f5 1 5 6 3 2 \x07")), true},
    {"MoreThanNineEntriesUsesNine", withLine(1, QStringLiteral("2 3 6 5 1 5 6 3 2 99 x")), true},
    {"SignedEntries", withLine(1, QStringLiteral("+2 3 6 5 1 5 6 3 2")), true},
    {"SideWithBlanks", withLine(0, QStringLiteral(" \t1 ")), true},
    {"OutOfRangeCountsInChecksum",
     withLine(11, QStringLiteral("280")).replace(QStringLiteral("0 0 0 0 0 0 0 0 0 \r\n0 4"),
                                                 QStringLiteral("0 0 0 0 15 0 0 0 0 \r\n0 4")),
     true},
    {"OutOfRangeNotInChecksum",
     QString(OpeningTopText).replace(QStringLiteral("0 0 0 0 0 0 0 0 0 \r\n0 4"),
                                     QStringLiteral("0 0 0 0 15 0 0 0 0 \r\n0 4")),
     false},
    {"NegativeCountsInChecksum",
     withLine(11, QStringLiteral("262")).replace(QStringLiteral("0 0 0 0 0 0 0 0 0 \r\n0 4"),
                                                 QStringLiteral("0 0 -3 0 0 0 0 0 0 \r\n0 4")),
     true},
    {"ChecksumOneHigh", withLine(11, QStringLiteral("266")), false},
    {"ChecksumOneLow", withLine(11, QStringLiteral("264")), false},
    {"ChecksumNotANumber", withLine(11, QStringLiteral("265x")), false},
    {"ChecksumHex", withLine(11, QStringLiteral("0x109")), false},
    {"SideNotANumber", withLine(0, QStringLiteral("Top")), false},
    {"SideEmpty", withLine(0, QString()), false},
    {"RowWithEightEntries", withLine(1, QStringLiteral("2 3 6 5 1 5 6 3")), false},
    {"RowWithAWord", withLine(1, QStringLiteral("2 3 6 5 King 5 6 3 2")), false},
    {"RowEntryTooLarge", withLine(1, QStringLiteral("2 3 6 5 1 5 6 3 99999999999")), false},
    {"EmptyRow", withLine(2, QString()), false},
    {"ElevenLines", elevenLongLines(), false},
    {"TooShort", QStringLiteral("1\n2 3 6 5 1 5 6 3 2\n"), false},
    {"Empty", QString(), false},
    {"LongTailAfterTheChecksumIgnored", OpeningTopText + QString(MaxBoardStateFileSize, QLatin1Char(' ')), true},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseBoardStateCases, ::testing::ValuesIn(TextCases),
                         [](const ::testing::TestParamInfo<TextCase>& p) { return p.param.name; });

TEST(ParseBoardState, SideOnLineOne) {
  const struct {
    const char* line;
    Side side;
  } cases[] = {{"1", Top}, {"0", Bottom}, {"5", Bottom}, {"-1", Bottom}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const int value = QString::fromLatin1(c.line).toInt();
    QString text = withLine(11, QString::number(264 + value)).replace(0, 1, QString::fromLatin1(c.line));
    const std::optional<BoardState> read = parseBoardState(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->side, c.side);
  }
}

TEST(ParseBoardState, EveryOneCharacterDamageIsHandled) {
  // Deleting or garbling any single character never crashes, and whatever
  // still reads keeps a legal piece count.
  for (qsizetype i = 0; i < OpeningTopText.size(); ++i) {
    for (const QString& damaged : {QString(OpeningTopText).remove(i, 1),
                                   QString(OpeningTopText).replace(i, 1, QChar(u'9')),
                                   QString(OpeningTopText).replace(i, 1, QChar(u'\0'))}) {
      const std::optional<BoardState> read = parseBoardState(damaged);
      if (read) {
        EXPECT_TRUE(hasValidPieceCounts(read->board)) << i;
      }
    }
  }
}

TEST(ParseBoardState, RefusesImpossiblePieceCounts) {
  Board twoKings = InitialBoard;
  twoKings.at(5, 9) = BottomKing;
  EXPECT_FALSE(parseBoardState(boardStateText(twoKings, Top)));

  Board sixSoldiers = InitialBoard;
  sixSoldiers.at(5, 6) = BottomSoldier;
  EXPECT_FALSE(parseBoardState(boardStateText(sixSoldiers, Top)));

  Board noTopKing = InitialBoard;
  noTopKing.at(5, 1) = Empty;
  EXPECT_FALSE(parseBoardState(boardStateText(noTopKing, Top)));
}

TEST(ParseBoardState, SoldierBehindItsStartReadsButIsNotPlaceable) {
  Board b = InitialBoard;
  b.at(1, 7) = Empty;
  b.at(1, 9) = BottomSoldier;
  const std::optional<BoardState> read = parseBoardState(boardStateText(b, Bottom));
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(hasValidPlacements(read->board));
  EXPECT_TRUE(hasValidPlacements(InitialBoard));
}

class BoardStateFile : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void writeBytes(const QString& file, const QByteArray& bytes) const {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QTemporaryDir dir;
};

TEST_F(BoardStateFile, WriteThenReadBack) {
  ASSERT_TRUE(dir.isValid());
  const QString file = path("game.cbs");
  ASSERT_TRUE(writeBoardStateFile(file, sparseBoard(), Bottom));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(f.readAll()), boardStateText(sparseBoard(), Bottom));

  const std::optional<BoardState> read = readBoardStateFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, (BoardState{sparseBoard(), Bottom}));
}

TEST_F(BoardStateFile, OverwritesAnExistingFile) {
  const QString file = path("game.cbs");
  writeBytes(file, QByteArray(5000, 'x'));
  ASSERT_TRUE(writeBoardStateFile(file, InitialBoard, Top));
  const std::optional<BoardState> read = readBoardStateFile(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, (BoardState{InitialBoard, Top}));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.cbs")});
}

TEST_F(BoardStateFile, WriteFailsWithoutHarm) {
  EXPECT_FALSE(writeBoardStateFile(path("missing/game.cbs"), InitialBoard, Top));
  // A folder in the way is neither replaced nor touched.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.cbs")));
  EXPECT_FALSE(writeBoardStateFile(path("taken.cbs"), InitialBoard, Top));
  EXPECT_TRUE(QFileInfo(path("taken.cbs")).isDir());
}

TEST_F(BoardStateFile, AcceptsByteOrderMark) {
  const QString file = path("bom.cbs");
  writeBytes(file, "\xEF\xBB\xBF" + OpeningTopText.toLatin1());
  EXPECT_TRUE(readBoardStateFile(file).has_value());
}

TEST_F(BoardStateFile, RefusesBadFiles) {
  EXPECT_FALSE(readBoardStateFile(path("absent.cbs")));
  EXPECT_FALSE(readBoardStateFile(dir.path()));
  EXPECT_FALSE(readBoardStateFile(QString()));

  const QByteArray good = OpeningTopText.toLatin1();
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"truncated.cbs", good.left(good.size() - 8)},
      {"short.cbs", good.left(185)},
      {"binary.cbs", QByteArray(4096, '\xff')},
      {"nul.cbs", QByteArray(300, '\0')},
      {"wrongsum.cbs", QByteArray(good).replace("265", "226")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path(c.name), c.bytes);
    EXPECT_FALSE(readBoardStateFile(path(c.name)));
  }
}

TEST_F(BoardStateFile, RefusesHugeFileWithoutReadingIt) {
  // A valid text padded past the cap: sparse, so the test writes almost nothing.
  const QString file = path("huge.cbs");
  writeBytes(file, OpeningTopText.toLatin1());
  QFile f(file);
  ASSERT_TRUE(f.resize(MaxBoardStateFileSize + 1));
  EXPECT_FALSE(readBoardStateFile(file));
  ASSERT_TRUE(f.resize(OpeningTopText.size() + 100));  // blank tail of NULs: still readable
  EXPECT_TRUE(readBoardStateFile(file));
}

TEST_F(BoardStateFile, HistoryTextOneLinePerMove) {
  const QString file = path("history.txt");
  ASSERT_TRUE(writeHistoryTextFile(file, {QStringLiteral("B7E7"), QStringLiteral("H9G7")}));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("B7E7\r\nH9G7\r\n"));
  EXPECT_FALSE(writeHistoryTextFile(path("missing/history.txt"), {}));
}

}  // namespace
}  // namespace tavoli
