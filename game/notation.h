#pragma once
// The texts of pieces, squares and moves shown to the user: piece names,
// square coordinates, moves in words ("human's language") and the
// four-character book notation, plus the clipboard form of the move list.
// Plain functions of their arguments; the caller passes the `revimg` setting.

#include <QString>
#include <QStringList>

#include "board/types.h"

namespace tavoli {

// Which words a text is in: the interface's language (through the installed
// catalogue; English when none is) or English whatever is installed, for
// what is written to files.
enum class Wording { Interface, English };

// "Blue King" .. "Red Soldier"; the colour words swap when the piece images
// are swapped (revimg). Empty for 0 and any code outside 1..14.
[[nodiscard]] QString pieceName(PieceCode code, bool revimg, Wording wording = Wording::Interface);

// "(X,Y)" in decimal, no spaces.
[[nodiscard]] QString squareText(Square square);

// "<ply>.<piece name>\t(X,Y)->(X,Y)"
[[nodiscard]] QString moveText(int ply, const Move& move, bool revimg, Wording wording = Wording::Interface);

// Four characters: column letter A..I and row digit 0..9 (row 1 is "0") of the
// source, then of the destination, e.g. "B7E7".
[[nodiscard]] QString bookMoveText(Square from, Square to);

// The lines of the move list as one text, each line followed by CR LF.
[[nodiscard]] QString historyText(const QStringList& lines);

// Book lines packed back to back for the clipboard: every character from "0"
// upward starts a four-character move, anything else (the line ends) is
// dropped. "B7E7\r\nH9G7\r\n" becomes "B7E7H9G7".
[[nodiscard]] QString compactBookLines(const QString& text);

// What "Copy To ClipBoard" puts on the clipboard: the list's text, compacted
// when the list shows book notation.
[[nodiscard]] QString historyClipboardText(const QStringList& lines, bool bookFormat);

}  // namespace tavoli
