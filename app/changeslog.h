#pragma once
// "Changes.log", the program's list of changes, opened in the desktop's text
// editor (the handler the desktop has for the file's type). Main thread only.

#include <QString>

namespace tavoli {

class ChangesLog {
 public:
  enum class Outcome { Opened, Error, NotFound };

  // Locates the file with resolveDataPath (the current game's folder being
  // the last place tried) and hands it to the desktop launcher.
  static Outcome open(const QString& currentGameFile = QString());
  // The information-panel line for an outcome: "Changes Log: Open." and so on.
  [[nodiscard]] static QString logLine(Outcome outcome);
  [[nodiscard]] static QString fileName() { return QStringLiteral("Changes.log"); }
};

}  // namespace tavoli
