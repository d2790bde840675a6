// What a player feels of the window, measured in the real main window on the
// platform given (run it under Xvfb, or offscreen):
//   startup   from main() to the window shown, the opening book loaded
//   think     one AI move from the opening at the level given: the longest
//             time the event loop was held up (a 1 ms timer records its own
//             lateness), the time from the level's end to the piece starting
//             to slide, and the process's peak memory
//   resize    the window dragged from its classic 846 x 688 to 1600 x 1200
//             and back in small steps, as a hand would: the longest time the
//             event loop was held up, and the memory at pitch 60 and 120
//   panel     the analysis panel open for the seconds given while a move is
//             played every second (each restarts it): the longest hold-up
//   game-analysis  Tools > Analyse Game on a PGN game at the depth given:
//             the longest hold-up and the whole analysis's time
// Usage: tavoli_bench_gui [startup | think [seconds] | resize | panel [seconds]
//                         | game-analysis <pgn> [depth]]
// Settings live in a temporary store; the user's are never touched.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <utility>

#include "app/analysispanel.h"
#include "app/gameanalysisdock.h"
#include "app/tmainform.h"
#include "app/usersetting.h"
#include "game/boardlayout.h"
#include "game/chessboard.h"
#include "game/gameanalysis.h"
#include "game/tchessimage.h"

using namespace tavoli;

namespace {

long statusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QByteArray name(field);
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(name)) return line.mid(name.size()).trimmed().split(' ').first().toLong();
  return -1;
}

long peakMemoryKiB() { return statusKiB("VmHWM:"); }

// The event loop's longest hold-up while `work` runs it: a 1 ms timer
// records how late it comes.
template <class Work>
qint64 longestHoldUp(Work work) {
  QElapsedTimer tick;
  qint64 worst = 0;
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (tick.isValid()) worst = std::max(worst, tick.nsecsElapsed() - 1000000);
    tick.restart();
  });
  probe.start();
  work();
  probe.stop();
  return worst;
}

int resizeFigures() {
  TMainForm window;
  window.resize(window.sizeHint());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window, 5000)) std::fprintf(stderr, "window never exposed\n");
  QTest::qWait(300);
  ChessBoard* c = window.controller();
  const QSize small = window.size();
  std::printf("classic window %dx%d, pitch %d, resident memory %ld KiB\n", small.width(), small.height(),
              c->layout().pitch, statusKiB("VmRSS:"));
  const QSize large(1600, 1200);
  constexpr int kSteps = 40;
  const qint64 worst = longestHoldUp([&] {
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 1; i <= kSteps; ++i) {
        const QSize from = pass == 0 ? small : large;
        const QSize to = pass == 0 ? large : small;
        window.resize(from + (to - from) * i / kSteps);
        QTest::qWait(16);  // a hand drags at about the screen's rate
      }
      QTest::qWait(300);
      if (pass == 0)
        std::printf("at %dx%d: pitch %d\n", window.width(), window.height(), c->layout().pitch);
    }
  });
  std::printf("event loop held up at most %.1f ms over %d resizes there and back\n", static_cast<double>(worst) / 1e6,
              2 * kSteps);
  for (const int pitch : {60, 120}) {
    window.resize(window.size() + BoardLayout::canvasFor(pitch, window.topBar()->height()) - window.canvas()->size());
    QTest::qWait(500);
    std::printf("pitch %d (window %dx%d): resident memory %ld KiB\n", c->layout().pitch, window.width(),
                window.height(), statusKiB("VmRSS:"));
  }
  std::printf("peak memory %ld KiB\n", peakMemoryKiB());
  return 0;
}

// Two people play a move a second with the analysis panel open.
int panelFigures(int seconds) {
  settings.blue = false;
  settings.red = false;
  settings.openbook = false;
  TMainForm window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window, 5000)) std::fprintf(stderr, "window never exposed\n");
  QTest::qWait(300);
  ChessBoard* c = window.controller();
  AnalysisPanel* panel = window.analysisPanel();
  int deepest = 0;
  QElapsedTimer since;
  since.start();
  const bool gaps = qEnvironmentVariableIsSet("TAVOLI_BENCH_GAPS");
  QObject::connect(panel, &AnalysisPanel::iterationShown, [&](int depth) {
    deepest = std::max(deepest, depth);
    if (gaps) std::printf("  depth %d shown at %.0f ms\n", depth, static_cast<double>(since.nsecsElapsed()) / 1e6);
  });
  QTimer gapProbe;
  QElapsedTimer gapTick;
  gapProbe.setTimerType(Qt::PreciseTimer);
  gapProbe.setInterval(1);
  QObject::connect(&gapProbe, &QTimer::timeout, [&] {
    if (gapTick.isValid() && gapTick.nsecsElapsed() > 20000000)
      std::printf("  gap %.1f ms ending at %.0f ms\n", static_cast<double>(gapTick.nsecsElapsed()) / 1e6,
                  static_cast<double>(since.nsecsElapsed()) / 1e6);
    gapTick.restart();
  });
  if (gaps) gapProbe.start();
  // Both sides develop: Cannons, Horses and Chariots, back and forth.
  const std::pair<Square, Square> moves[] = {{{8, 8}, {5, 8}}, {{8, 1}, {7, 3}}, {{8, 10}, {7, 8}}, {{9, 1}, {8, 1}},
                                             {{9, 10}, {8, 10}}, {{2, 1}, {3, 3}}, {{2, 10}, {3, 8}}, {{1, 1}, {2, 1}}};
  // The same moves without the panel first: what the moves themselves cost.
  const bool withoutPanel = qEnvironmentVariableIsSet("TAVOLI_BENCH_NO_PANEL");
  qint64 worstMove = 0;
  const qint64 worst = longestHoldUp([&] {
    if (!withoutPanel) window.action(QStringLiteral("AnalysisPanel1"))->trigger();
    for (int second = 0; second < seconds; ++second) {
      QTest::qWait(1000);
      if (second + 1 < seconds && static_cast<std::size_t>(second) < std::size(moves)) {
        const auto& [from, to] = moves[second];
        QElapsedTimer move;
        move.start();
        if (TChessImage* piece = c->controlAt(from)) c->movePiece(piece, to, false);
        // The panel restarts at once rather than at its next look: the
        // analysis under way is stopped and joined, the next one started.
        panel->follow();
        worstMove = std::max(worstMove, move.nsecsElapsed());
      }
    }
    if (!withoutPanel) window.action(QStringLiteral("AnalysisPanel1"))->trigger();
  });
  std::printf("longest move played (the panel restarted) %.1f ms%s\n", static_cast<double>(worstMove) / 1e6,
              withoutPanel ? " (panel closed)" : "");
  std::printf("panel open %d s, %d plies played, %d analyses, deepest depth %d\n", seconds, c->state.plyCount,
              panel->starts(), deepest);
  std::printf("event loop held up at most %.1f ms while the panel analysed\n", static_cast<double>(worst) / 1e6);
  return 0;
}

// The whole-game analysis of a PGN game, timed from the command to the graph.
int gameAnalysisFigures(const QString& pgn, int depth) {
  settings.blue = false;
  settings.red = false;
  settings.openbook = false;
  TMainForm window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window, 5000)) std::fprintf(stderr, "window never exposed\n");
  ChessBoard* c = window.controller();
  // Through the controller: the window would add it to the recent files.
  c->openPgnFile(pgn);
  if (c->history.empty()) {
    std::fprintf(stderr, "no game in %s\n", qPrintable(pgn));
    return 1;
  }
  QTest::qWait(300);
  QElapsedTimer clock;
  qint64 total = 0;
  const qint64 worst = longestHoldUp([&] {
    QEventLoop done;
    QObject::connect(&c->gameAnalysis(), &GameAnalysis::ended, &done, &QEventLoop::quit);
    clock.start();
    if (window.gameAnalysisDock()->start(depth)) done.exec();
    total = clock.nsecsElapsed();
  });
  std::printf("%d plies at depth %d: %.2f s; marks", static_cast<int>(c->history.size()), depth,
              static_cast<double>(total) / 1e9);
  for (int row = 0; row < static_cast<int>(c->history.size()); ++row) {
    const QString mark = c->gameAnalysis().markText(row);
    if (!mark.isEmpty()) std::printf(" %d%s", row + 1, qPrintable(mark));
  }
  std::printf("\nevent loop held up at most %.1f ms during the analysis\n", static_cast<double>(worst) / 1e6);
  std::printf("peak memory %ld KiB\n", peakMemoryKiB());
  return 0;
}

class MoveWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move && armed && firstMove < 0) firstMove = clock.nsecsElapsed();
    return QObject::eventFilter(watched, event);
  }
  QElapsedTimer clock;
  bool armed = false;
  qint64 firstMove = -1;
};

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const QString mode = args.size() > 1 ? args[1] : QStringLiteral("startup");
  QTemporaryDir home;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  initSettings(false);
  settings.chkupdate = false;
  settings.sound = false;

  if (mode == QLatin1String("startup")) {
    TMainForm window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 5000)) std::fprintf(stderr, "window never exposed\n");
    std::printf("startup %.1f ms (book lines loaded: %s)\n", static_cast<double>(sinceMain.nsecsElapsed()) / 1e6,
                window.controller()->state.bookLoaded ? "yes" : "no");
    return 0;
  }

  if (mode == QLatin1String("resize")) return resizeFigures();
  if (mode == QLatin1String("panel")) return panelFigures(args.size() > 2 ? args[2].toInt() : 10);
  if (mode == QLatin1String("game-analysis")) {
    if (args.size() < 3) {
      std::fprintf(stderr, "usage: tavoli_bench_gui game-analysis <pgn> [depth]\n");
      return 2;
    }
    return gameAnalysisFigures(args[2], args.size() > 3 ? args[3].toInt() : 6);
  }

  // An AI move from the opening: Blue is the AI and opens, without the book.
  settings.openbook = false;
  settings.blue = true;
  settings.red = false;
  settings.whoseTurn = true;
  settings.animation = true;
  settings.second = args.size() > 2 ? args[2].toInt() : 6;
  TMainForm window;
  window.show();
  // The first paint (fonts, pictures) belongs to start-up, not to thinking.
  if (!QTest::qWaitForWindowExposed(&window, 5000)) std::fprintf(stderr, "window never exposed\n");
  ChessBoard* c = window.controller();

  MoveWatch watch;
  watch.clock.start();
  for (const auto& list : c->pieceControls)
    for (TChessImage* piece : list) piece->installEventFilter(&watch);
  qint64 levelEnd = -1;
  QObject::connect(c->thinkTimer, &QTimer::timeout, [&] {
    if (levelEnd < 0 && c->evalBar->value() >= 100) {
      levelEnd = watch.clock.nsecsElapsed();
      watch.armed = true;
    }
  });

  QElapsedTimer tick;
  qint64 worstLate = 0;
  qint64 worstAt = 0;
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (tick.isValid() && tick.nsecsElapsed() > 15000000 && qEnvironmentVariableIsSet("TAVOLI_BENCH_GAPS"))
      std::printf("  gap %.1f ms at %.0f ms, depth %d, bar %d\n", static_cast<double>(tick.nsecsElapsed()) / 1e6,
                  static_cast<double>(watch.clock.nsecsElapsed()) / 1e6, c->searcher->getDepth(), c->evalBar->value());
    if (tick.isValid() && tick.nsecsElapsed() - 1000000 > worstLate) {
      worstLate = tick.nsecsElapsed() - 1000000;
      worstAt = watch.clock.nsecsElapsed();
    }
    tick.restart();
  });
  probe.start();
  QEventLoop done;
  QObject::connect(c, &ChessBoard::aiTurnEnded, &done, &QEventLoop::quit);
  if (c->state.aiThinking()) done.exec();
  probe.stop();

  std::printf("level %d s, plies played %d\n", settings.second, c->state.plyCount);
  std::printf("event loop held up at most %.1f ms while the AI thought (%.0f ms into the move)\n",
              static_cast<double>(worstLate) / 1e6, static_cast<double>(worstAt) / 1e6);
  if (levelEnd >= 0 && watch.firstMove >= 0)
    std::printf("level's end to the slide's start %.1f ms\n", static_cast<double>(watch.firstMove - levelEnd) / 1e6);
  std::printf("peak memory %ld KiB\n", peakMemoryKiB());
  return 0;
}
