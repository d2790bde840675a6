#include "game/boardstate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringView>
#include <array>

#include "game/notation.h"

namespace tavoli {
namespace {

constexpr int StateLines = 12;
constexpr int RowEntries = 9;

// Blanks and control characters, as trimmed from the ends of a line.
bool isBlankOrControl(QChar c) { return c.unicode() <= u' '; }

QStringView trimmed(QStringView s) {
  qsizetype begin = 0, end = s.size();
  while (begin < end && isBlankOrControl(s[begin])) ++begin;
  while (end > begin && isBlankOrControl(s[end - 1])) --end;
  return s.mid(begin, end - begin);
}

// A decimal integer with an optional sign that fits in 32 bits; nothing else.
std::optional<qint32> toInteger(QStringView s) {
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  if (i == s.size()) return std::nullopt;
  qint64 value = 0;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    if (value > qint64(2147483648)) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647 || value < -qint64(2147483648)) return std::nullopt;
  return static_cast<qint32>(value);
}

// The first N lines of the text, split at CR LF, CR or LF; a final line
// break does not start another line. Stops early, so a long text costs nothing.
template <std::size_t N>
qsizetype firstLines(QStringView text, std::array<QStringView, N>& lines) {
  qsizetype found = 0, pos = 0;
  while (pos < text.size() && found < qsizetype(N)) {
    qsizetype end = pos;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    lines[found++] = text.mid(pos, end - pos);
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
    pos = end + 1;
  }
  return found;
}

// Bell to carriage return and "~" separate entries like spaces; the line is
// trimmed and runs of spaces count as one.
QString normalisedRow(QStringView line) {
  QString row = line.toString();
  for (QChar& c : row) {
    if ((c.unicode() >= 7 && c.unicode() <= 13) || c == u'~') c = u' ';
  }
  const QStringView cut = trimmed(row);
  QString out;
  out.reserve(cut.size());
  for (const QChar c : cut) {
    if (c == u' ' && out.endsWith(u' ')) continue;
    out += c;
  }
  return out;
}

}  // namespace

QString boardStateText(const Board& board, Side side) {
  const QLatin1String lineEnd("\r\n");
  qint64 sum = side;
  QString text = QString::number(side) + lineEnd;
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 9; ++x) {
      text += QString::number(board.at(x, y)) + QLatin1Char(' ');
      sum += board.at(x, y);
    }
    text += lineEnd;
  }
  return text + QString::number(sum) + lineEnd;
}

std::optional<BoardState> parseBoardState(const QString& text) {
  // Only the first twelve lines are read, so a long text costs no more than
  // a short one; the size cap belongs to files, which are refused unread.
  if (text.size() < MinBoardStateTextLength) return std::nullopt;
  std::array<QStringView, StateLines> lines;
  if (firstLines(QStringView(text), lines) < StateLines) return std::nullopt;

  const std::optional<qint32> side = toInteger(trimmed(lines[0]));
  if (!side) return std::nullopt;

  // 64 bits: ninety 32-bit entries cannot overflow it.
  qint64 sum = *side;
  BoardState state;
  for (int y = 1; y <= 10; ++y) {
    const QString row = normalisedRow(lines[y]);
    const QList<QStringView> parts = QStringView(row).split(u' ');
    // A short row would leave squares unknown: the text is refused rather
    // than guessed at.
    if (parts.size() < RowEntries) return std::nullopt;
    for (int x = 1; x <= RowEntries; ++x) {
      const std::optional<qint32> value = toInteger(trimmed(parts[x - 1]));
      if (!value) return std::nullopt;
      state.board.at(x, y) = isPieceCode(*value) ? *value : Empty;
      sum += *value;
    }
  }

  const QStringView checksumLine = trimmed(lines[StateLines - 1]);
  const std::optional<qint32> checksum = toInteger(checksumLine);
  if (!checksum || *checksum != sum) return std::nullopt;
  if (!hasValidPieceCounts(state.board)) return std::nullopt;
  state.side = *side == 1 ? Top : Bottom;
  return state;
}

std::optional<BoardState> readBoardStateFile(const QString& path) {
  // Only regular files: a FIFO or device would block or never end.
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return std::nullopt;
  if (info.size() < MinBoardStateTextLength || info.size() > MaxBoardStateFileSize) return std::nullopt;

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // The size may have changed since it was checked: never read past the cap.
  QByteArray bytes = file.read(MaxBoardStateFileSize + 1);
  if (bytes.size() > MaxBoardStateFileSize) return std::nullopt;
  // Editors may add a UTF-8 byte-order mark; the text itself is plain ASCII.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  return parseBoardState(QString::fromLatin1(bytes));
}

bool writeTextAtomically(const QString& path, const QString& text, QString* error) {
  QSaveFile file(path);
  const auto fail = [&] {
    if (error != nullptr) *error = file.errorString();
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail();
  const QByteArray bytes = text.toUtf8();
  if (file.write(bytes) != bytes.size()) return fail();
  if (!file.commit()) {
    if (error != nullptr) *error = file.errorString();
    return false;
  }
  return true;
}

bool writeBoardStateFile(const QString& path, const Board& board, Side side, QString* error) {
  return writeTextAtomically(path, boardStateText(board, side), error);
}

bool writeHistoryTextFile(const QString& path, const QStringList& lines, QString* error) {
  return writeTextAtomically(path, historyText(lines), error);
}

QString notWrittenText(const QString& path, const QString& reason) {
  return QCoreApplication::translate("BoardState", "%1 could not be written: %2")
      .arg(path, reason.isEmpty() ? QCoreApplication::translate("BoardState", "unknown error") : reason);
}

}  // namespace tavoli
