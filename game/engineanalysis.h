#pragma once
// Another program's engine analysing a position for the analysis panel:
// `position fen ... moves ...` from the game's start and `go infinite`, its
// `info` lines (depth, score in centipawns or mate, nodes, the principal
// line) turned into the reports our own analysis gives, with the line as
// legal moves of ours. A new position stops the search under way and starts
// the next; lines that still belong to a stopped search (before its
// `bestmove`) are dropped. The engine process is started on first use and
// kept between positions; end() or the destructor ends it (quit, terminate,
// kill, without waiting). Main thread only; QProcess signals, no waits.

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "board/types.h"
#include "game/engineturn.h"
#include "game/positionanalysis.h"

namespace tavoli {

class UciClient;

class EngineAnalysis : public QObject {
  Q_OBJECT

 public:
  explicit EngineAnalysis(QObject* parent = nullptr);
  ~EngineAnalysis() override;
  EngineAnalysis(const EngineAnalysis&) = delete;
  EngineAnalysis& operator=(const EngineAnalysis&) = delete;

  // Analyses the position after `moves` from `start` (Red on `redSide`) with
  // `engine`, started now when it is not the one running.
  void start(const EnginePlayer& engine, const Board& start, Side firstMover, std::vector<Move> moves, Side redSide);
  // Stops the search; the engine stays for the next position.
  void stop();
  // Ends the engine's process.
  void end();
  [[nodiscard]] bool running() const { return wanted_; }
  [[nodiscard]] UciClient* client() const;

  // One `info` line as a report on `board` (`side` to move), or nothing when
  // it has no depth, score and first move that is legal there.
  [[nodiscard]] static std::optional<AnalysisReport> reportOf(const QString& line, const Board& board, Side side,
                                                              Side redSide, int rankBase);

 signals:
  void iterationFinished(const tavoli::AnalysisReport& report);
  // The engine failed (it is then ended; the next start starts it again).
  void failed(const QString& message);

 private:
  void sendSearch();
  void onLine(const QString& line);

  QPointer<UciClient> client_;
  std::optional<EnginePlayer> engine_;
  Board start_{};
  Side firstMover_ = Bottom;
  std::vector<Move> moves_;
  Side red_ = Bottom;
  Board board_{};  // after the moves
  Side side_ = Bottom;
  bool wanted_ = false;     // a search of the current position is wanted
  bool searching_ = false;  // `go infinite` sent, not stopped
  int pendingStops_ = 0;    // stopped searches whose bestmove has not come yet
};

}  // namespace tavoli
