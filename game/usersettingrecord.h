#pragma once
// The user's choices as one plain record. The application owns the one
// instance and its storage; the game layer reads fields of a record it is
// lent, so it never depends on where the values come from.

#include <QString>
#include <QtGlobal>

#include "search/searchoptions.h"
#include "search/strength.h"

namespace tavoli {

struct userSetting {
  QString registryKey;  // key path of the store, not stored itself
  bool stayattop = false;
  int semitransparency = 0;
  bool semitransparent = false;
  QString applicationTitle;  // written as "Application Title", never read
  bool detectDEAD = false;
  bool whoseTurn = false;
  bool invalidMVMsg = false;
  bool forcedDefence = false;
  bool blue = false;
  bool red = false;
  quint8 thinking = 0;  // AI thread priority 1 (idle) .. 7 (time-critical)
  bool quietScan = false;
  int second = 0;  // the level: seconds per AI move
  bool aspiration = false;
  int aspirationwin = 0;
  bool chkupdate = false;
  bool showinfor = false;
  bool openbook = false;
  QString oburl;
  bool hash = false;
  bool mtd = false;
  bool nullmove = false;
  QString updateurl;
  bool mapp = false;
  int threadNumber = 0;
  int threadPri = 0;
  bool sound = false;
  bool animation = false;
  bool obformat = false;  // loaded, but written only by the history menu
  bool revimg = false;
  QString boardimg;
  QString chessimg;
  bool deepmove = false;  // play the deepest finished iteration's move
  int strength = 0;       // the strength ladder's step, 1..8 (search/strength.h)
  QString movenotation;   // the move list's: "words", "wxf", "chinese", "iccs" or "uci"
  QString winsize;         // the window's size, "WIDTHxHEIGHT"; empty: the classic size
  bool winmax = false;     // the window starts maximised
  bool movedots = true;    // dots where a picked-up piece may go, rings on captures
  bool checkglow = true;   // a red glow around a King in check
  bool filenumbers = false;  // file numbers in a band above and below the board (the board shrinks for them)
  bool autoplay = false;   // an AI move is followed by the AI's next turn by itself
  bool rulings = false;   // repetitions and the natural limit end the game ("Asian rules"), else warn only
  int naturalLimit = 0;   // moves by each side without a capture that draw the game; 0: no limit
  QString blueengine;     // the listed engine that plays the upper side when it is the AI's; empty: ours
  QString redengine;      // the same for the lower side
  QString language;       // the window's: "System" (the desktop's), "en", "zh_CN", "zh_TW" or "vi"

  bool operator==(const userSetting&) const = default;
};

// The search's view of the record.
[[nodiscard]] inline SearchOptions searchOptionsFrom(const userSetting& from) {
  SearchOptions options;
  options.nullmove = from.nullmove;
  options.hash = from.hash;
  options.mtd = from.mtd;
  options.aspiration = from.aspiration;
  options.aspirationwin = from.aspirationwin;
  // A record not loaded yet (zeros) plays at full strength.
  options.strength = from.strength >= WeakestStrength && from.strength < FullStrength ? from.strength : FullStrength;
  return options;
}

}  // namespace tavoli
