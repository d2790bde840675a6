#pragma once
// Which listed engine, if any, plays each side. The choice is two settings
// (the upper and the lower side's engine name) next to the sides' AI flags:
// a side played by an engine is an AI side whose engine name is set, so the
// default game (our AI above, a human below) is untouched. This object adds
// the listed engines to the side menus, stores a choice, and hands the
// controller each side's engine from the list as it stands. Owned by the
// main window; main thread only.

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace tavoli {

class ChessBoard;

class EnginePlayers : public QObject {
  Q_OBJECT

 public:
  EnginePlayers(ChessBoard& controller, QObject* parent = nullptr);

  // Reads the engines list and gives the controller the engine chosen for
  // each side (or ours when none is chosen or it is no longer listed).
  void apply();
  // Below the side menu's AI and Human: one entry per listed engine, filled
  // as the menu opens; `ai` is unchecked while an engine plays the side.
  void extendSideMenu(QMenu* menu, bool upper, QAction* ai);
  // The engine `name` plays the side (an AI side from now on).
  void choose(bool upper, const QString& name);
  // Our AI or a human plays the side: no engine any more.
  void clear(bool upper);
  // Reverse Both: the engines change sides with the flags.
  void swapSides();
  [[nodiscard]] static QString engineOf(bool upper);

 signals:
  void logged(const QString& line);

 private:
  ChessBoard& controller_;
};

}  // namespace tavoli
