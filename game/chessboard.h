#pragma once
// The game controller: the one owner of the current game. It holds the
// board, the played moves and captured pieces, the position key, the pieces
// on screen and the view around them (board picture, river, markers, move
// list, evaluation bar, Think button, depth label, status bar), takes human
// moves from piece drags, plays them, announces check and the end of the
// game, and starts a ThinkingMachine whenever the AI is to move.
//
// Created once by the main window, which lends it the settings record and
// the canvas its controls live on; everything here runs on the main thread.
// The AI worker never touches this object's state: it searches copies taken
// when its turn starts, and what it shows or plays comes back as queued
// calls (see thinkingmachine.h). The flags the search polls are atomic.

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "board/cmgenerator.h"
#include "board/judge.h"
#include "board/types.h"
#include "eval/varuvoeval.h"
#include "game/boardgeometry.h"
#include "game/boardlayout.h"
#include "game/engineturn.h"
#include "game/notation.h"
#include "game/usersettingrecord.h"
#include "records/movenotation.h"
#include "search/chess_alphabeta.h"
#include "search/searchflags.h"
#include "search/tmoveshash.h"

class QLabel;
class QListWidget;
class QPainter;
class QProgressBar;
class QPushButton;
class QSoundEffect;
class QStatusBar;
class QTimer;
class QWidget;

namespace tavoli {

class BoardAids;
class FileNumbers;
class GameAnalysis;
class GameReview;
class TChessImage;
class ThinkingMachine;
class UciClient;
struct ThinkOutcome;
struct Position;

struct HistoryEntry {
  Move move;
  PositionKey key = 0;  // positionKey after the move
};

struct CapturedEntry {
  PieceCode code = 0;
  Square square{};
  std::int32_t ply = 0;  // plyCount after the capturing move
};

// Who gives check after the last applied move: the side flag of the only
// checking side, or one of these.
// The values only (no fixed underlying type: Qt's lupdate misreads the class
// below after one); the field holding them is a byte.
enum CheckState { BottomGivesCheck = 0, TopGivesCheck = 1, NoCheck = 2, BothGiveCheck = 3 };

// The game state the main window and the worker read.
struct GameState {
  std::int32_t plyCount = 0;
  Side firstMover = Bottom;
  std::atomic<bool> gameActive{false};
  SearchFlags flags;  // aiThinking and stopSearch, polled by the search
  std::uint8_t checkState = NoCheck;
  PositionKey positionKey = 0;
  std::int32_t undoCount = 0;
  bool fromStartPosition = true;
  QString currentGameFile;
  bool bookLoaded = false;
  QPointer<ThinkingMachine> thinkingThread;

  [[nodiscard]] bool aiThinking() const { return flags.aiThinking.load(std::memory_order_relaxed); }
  [[nodiscard]] bool active() const { return gameActive.load(std::memory_order_relaxed); }
};

// The Think button: a push button whose click asks the AI to move now.
using TControlBtn = QPushButton;

class ChessBoard : public QObject {
  Q_OBJECT

 public:
  // `record` outlives the controller; it is read, never written.
  ChessBoard(QPoint origin, QSize pitch, const userSetting& record, QObject* parent = nullptr);
  ~ChessBoard() override;

  // Creates the view on `owner` (the main window's board canvas), draws the
  // keys, loads the book and starts the first turn.
  void buildView(QWidget* owner);

  // ---- Game control ----
  void newGame();
  bool movePiece(TChessImage* control, Square to, bool fromAI);
  bool applyMove(const Move& move, bool clearFrom, bool skipCacheStore, bool animate);
  void dropPiece(TChessImage* control);
  struct Checkers {
    int count = 0;
    PieceCode first = 0;
    PieceCode second = 0;
  };
  [[nodiscard]] Checkers countCheckers(const Board& b) const;
  [[nodiscard]] bool isInCheck(Side side) const;
  [[nodiscard]] bool isCheckmated(Side side);
  [[nodiscard]] std::optional<Side> findDeadKing() const;
  void gameOver(Side loser);
  // ---- Rulings on repetitions and the natural limit (board/judge.h) ----
  // The position the history starts from, rebuilt from the board, the
  // played moves and the captured pieces.
  [[nodiscard]] Board startBoard() const;
  // The ruling after the last move; occurrence 2 foresees the ruling one
  // repetition ahead.
  [[nodiscard]] Ruling currentRuling(int occurrence = 3) const;
  // After a move: under the Asian rules, a ruling ends the game (as a King
  // capture does) and a ruling one repetition ahead is warned of. Returns
  // whether the game ended.
  bool applyRulings();
  // The move-list lines a ruling named, marked; none after an undo.
  [[nodiscard]] QList<int> markedHistoryRows() const;
  void markRulingRows(const Ruling& ruling);
  void remarkRulingRows();
  bool startTurn(Side side);
  void thinkButtonClick();
  [[nodiscard]] TChessImage* controlAt(Square s) const;
  bool cachedMove(Move& move);
  // True when it announced the end of the game.
  bool afterAIMove();
  void aiSurrenders();
  // Auto play (the setting `autoplay`): when the side to move is the AI's,
  // its turn starts by itself after a short pause, unless the game has
  // ended, the position changed meanwhile or auto play was switched off.
  // Runs after every AI move; the window calls it when auto play is
  // switched on. abandonTurn (Stop, New, Load) cancels a pending start.
  void scheduleAutoPlay();
  [[nodiscard]] bool autoPlayPending() const;
  // Abandons a running AI turn: the worker stops, is joined (it never waits
  // on this thread, so the join is short) and whatever it found is dropped.
  void abandonTurn();

  [[nodiscard]] Side sideToMove() const { return static_cast<Side>(state.firstMover ^ (state.plyCount & 1)); }
  [[nodiscard]] bool isAISide(Side side) const { return side == Top ? settings_.blue : settings_.red; }
  [[nodiscard]] bool isHumanSide(Side side) const { return !isAISide(side); }
  [[nodiscard]] bool bothSidesAI() const { return settings_.blue && settings_.red; }

  // ---- Other engines as players (chessboard_engines.cpp) ----
  // The engine that plays `side` while that side is the AI's; none: our
  // own AI plays it. An engine's turn runs where our AI's would (startTurn,
  // Think, auto play), with the commands locked the same way; its answer is
  // played as our AI's moves are. A crash, a hang past its time plus the
  // grace, or an answer that is not a legal move ends the turn with a box
  // naming the engine and leaves the game as it was; the next turn starts
  // the engine afresh.
  void setEnginePlayer(Side side, const std::optional<EnginePlayer>& player);
  [[nodiscard]] const std::optional<EnginePlayer>& enginePlayer(Side side) const {
    return engineSeats_[static_cast<std::size_t>(side)].player;
  }
  [[nodiscard]] bool engineTurnRunning() const { return turnRunning_ && engineTurn_.has_value(); }
  // Stop during an engine's turn: the engine is asked for its move now,
  // which is then played. False when no engine is thinking.
  bool stopEngineTurn();
  // Ends every engine process (quit, terminate after a second, kill)
  // without waiting for any.
  void endEngines();
  // The running client of the engine playing `side`, if any (tests).
  [[nodiscard]] UciClient* engineClient(Side side) const;
  // How far past its time an engine's move may come (tests shorten it).
  void setEngineMoveGrace(int ms) { engineMoveGrace_ = ms; }
  // How long an engine may take to answer `uci` (tests shorten it).
  void setEngineHandshakeTimeout(int ms) { engineHandshakeMs_ = ms; }

  // ---- Hints ----
  // Searches the position for the human side to move with the AI's own
  // thinking loop and level, and shows the deepest finished iteration's move
  // as an arrow and a "Hint: ..." line; nothing in the game changes. Refused
  // (false, with a log line) while the AI thinks, when the game is over or
  // the AI is to move. abandonTurn cancels it; the next move or undo takes
  // the arrow away.
  bool requestHint();
  [[nodiscard]] bool hintRunning() const { return turnRunning_ && hintTurn_; }
  // The move the last hint offered, while its arrow shows.
  [[nodiscard]] std::optional<Move> shownHint() const { return shownHint_; }
  [[nodiscard]] const QString& lastHintText() const { return hintText_; }
  void clearHint();

  // ---- History, undo, redo, reverse ----
  void appendHistory(const Move& move);
  bool popHistory(Move& move);
  void pushCaptured(PieceCode code, Square square, std::int32_t ply);
  void popCaptured();
  bool restoreCaptured(const Move& move, std::int32_t ply);
  void clearHistory();
  void clearCaptured();
  void undoMoves();
  bool redoMove();
  // The Undo limit's reset (Shift+U).
  void resetUndoLimit();
  void reverseBoard();

  // ---- Board states and plain-text history ----
  // `startPlay` false leaves the first turn unstarted, for a caller that
  // replays moves before play goes on.
  bool loadState(const QString& source, bool fromFile, bool startPlay = true);
  bool loadStateDialog(QString& name);
  bool saveState(const QString& name);
  bool saveStateAs();
  bool saveHistoryText();

  // ---- The move list ----
  void showHistoryAsBook();
  void showHistoryAsText();
  void copyHistoryToClipboard();
  [[nodiscard]] QStringList historyLines() const;
  // The lines as the plain-text history file holds them: the list's, with
  // the piece names of the words notation in English whatever the window's
  // language.
  [[nodiscard]] QStringList historyFileLines() const;

  // ---- Records: notations, PGN and FEN (chessboard_records.cpp) ----
  // The boards of the game: before its first move, then after each move.
  [[nodiscard]] std::vector<Board> gameBoards() const;
  // Which side is written as Red (the one named Red on screen) and how.
  [[nodiscard]] NotationStyle notationStyle() const;
  // The move list's line for the move played at `ply` from `before`: book
  // format when obformat is on, else the notation setting (words by default).
  [[nodiscard]] QString historyLine(int ply, const Board& before, const Move& move,
                                    Wording wording = Wording::Interface) const;
  // The game as PGN, in the notation setting (WXF for the ones PGN lacks).
  [[nodiscard]] QString pgnText() const;
  bool savePgnDialog();
  // Opens a PGN file (asking which game when it holds several) and replays
  // its moves; false, with a box naming the problem, leaves the game as it was.
  bool openPgnFile(const QString& path);
  bool openPgnDialog(QString& name);
  // Starts a game from a record with Red at the Bottom; the moves must be legal.
  bool startFromRecord(const Position& start, const std::vector<Move>& moves);
  [[nodiscard]] QString positionFen() const;
  void copyPositionFen();
  // A new game from a pasted FEN, when it can start one; else a box says why.
  bool pastePositionFen(const QString& text);

  // ---- Review (gamereview.h) ----
  [[nodiscard]] GameReview& review() { return *review_; }
  [[nodiscard]] bool reviewing() const;
  // Back to the game before a game command; nothing when not reviewing.
  void endReview();

  // ---- Whole-game analysis (gameanalysis.h) ----
  // Its marks show on the move list's lines; a new game, a load or an undo
  // clears them.
  [[nodiscard]] GameAnalysis& gameAnalysis() { return *gameAnalysis_; }
  [[nodiscard]] const GameAnalysis& gameAnalysis() const { return *gameAnalysis_; }

  // ---- The view ----
  // Moves and sizes every control of the view for `layout` (the window's
  // canvas was resized) and redraws the pictures at the new size; the game
  // is untouched. Pieces, markers and a drag in progress keep their squares.
  void relayout(const BoardLayout& layout);
  [[nodiscard]] const BoardLayout& layout() const { return layout_; }
  // The legal moves of the piece on `from` (none for an empty square), as the
  // rules give them: what the dots show while that piece is held.
  [[nodiscard]] std::vector<Move> legalMovesFrom(Square from) const;
  // The glow around a King in check, and the dots, as the settings now say.
  void refreshAids();
  void placeOn(QWidget* control, Square s) const;
  void animateTo(QWidget* control, int left, int top);
  void showFromMarker(Square s);
  void showToMarker(Square s);
  void updateEvalBar();
  // The bar's position (0..100, the blue share) and hint for an evaluation
  // from Top's point of view.
  [[nodiscard]] static int evalBarPosition(std::int32_t score, bool revimg);
  [[nodiscard]] static QString evalBarHint(std::int32_t score, bool revimg);
  void setPieceImage(TChessImage* control, bool swapped);
  void swapPieceImages(bool swapped);
  void drawBoardLines(QPainter& painter) const;
  // The board-picture choice: "Default: White", "Default: Map" or a BMP or
  // JPEG file. Logs what it did; a missing file changes nothing.
  void applyBoardImage(const QString& choice);
  // Whether the window must draw the grid itself (the white board).
  [[nodiscard]] bool drawsBoardLines() const { return drawnBoard_; }
  // The Board Images menu: the two defaults, then the trimmed non-blank
  // lines of "Board.cfg" in the working folder.
  [[nodiscard]] static QStringList boardImageChoices();

  [[nodiscard]] QString statusText(int panel) const;
  void setStatusText(int panel, const QString& text);

  // ---- Test seams ----
  // A think-timer interval in milliseconds instead of the level's, since the
  // shortest level is a second a move (0: the time is up almost at once).
  void setThinkIntervalOverride(std::optional<int> ms) { thinkIntervalOverride_ = ms; }
  // The time is up as soon as an iteration deeper than `depth` begins, so a
  // test knows which iterations finish and which is cut, however fast the
  // machine is. Pair it with a long interval.
  void setIterationLimitOverride(std::optional<std::int32_t> depth) { iterationLimitOverride_ = depth; }
  // Seed for the random generator on every new game (keys, book choice)
  // instead of the clock, so whole games can be replayed.
  void setFixedSeed(std::optional<std::uint32_t> seed) { fixedSeed_ = seed; }
  // Sliding off regardless of the setting, to keep tests fast.
  void setAnimationAllowed(bool allowed) { animationAllowed_ = allowed; }
  // The pause before an auto-play turn, in milliseconds.
  void setAutoPlayPause(int ms) { autoPlayPause_ = ms; }

  // ---- State, parts and controls ----
  GameState state;
  BoardGeometry geometry;
  Board board{};
  std::vector<HistoryEntry> history;
  std::vector<CapturedEntry> capturedPieces;
  std::array<std::vector<TChessImage*>, 15> pieceControls{};  // by code, 1..14

  std::unique_ptr<Chess_AlphaBeta> searcher;
  std::unique_ptr<varuvoEval> evaluator;        // the bar's
  std::unique_ptr<varuvoEval> searchEvaluator;  // the worker's, so the two never share scratch state
  std::unique_ptr<CMgenerator> generator;
  std::unique_ptr<TMovesHash> movesCache;

  QLabel* fromMarker = nullptr;
  QLabel* riverImage = nullptr;
  QLabel* toMarker = nullptr;
  QLabel* boardImage = nullptr;
  TControlBtn* thinkButton = nullptr;
  QStatusBar* statusBar = nullptr;
  QProgressBar* evalBar = nullptr;
  QListWidget* historyList = nullptr;
  QTimer* thinkTimer = nullptr;
  QLabel* depthLabel = nullptr;
  BoardAids* aids = nullptr;  // dots, rings and the check glow, above the pieces
  FileNumbers* topFiles = nullptr;  // the file numbers along the edges, shown when the layout has room for them
  FileNumbers* bottomFiles = nullptr;

  [[nodiscard]] const userSetting& settings() const { return settings_; }
  // The think timer's position (0..100), what the worker reads between
  // iterations.
  [[nodiscard]] int thinkProgress() const { return thinkProgress_.load(std::memory_order_relaxed); }
  // What the last AI turn that ran to its end decided; none before the first.
  [[nodiscard]] const ThinkOutcome* lastThinkOutcome() const { return lastOutcome_.get(); }

 signals:
  // One information-log line (the window adds the time).
  void infoLogged(const QString& message);
  // The game commands of the main menu, off while the AI thinks.
  void commandsLocked();
  void commandsUnlocked();
  // The canvas needs repainting (markers moved, board picture changed).
  void viewChanged();
  // A ThinkingMachine turn ended (played, waiting for time, surrendered or
  // abandoned); tests wait on it.
  void aiTurnEnded();
  // A hint was shown (its "Hint: ..." text).
  void hintShown(const QString& text);

 private:
  friend class ThinkingMachine;

  void logInfo(const QString& message) { emit infoLogged(message); }
  void announceWinner(Side loser);
  void pieceButtonDown(TChessImage* control);
  void pieceButtonUp(TChessImage* control);
  void createViewControls();
  void createPieces();
  void placeViewControls();
  void drawPictures();
  void showTargetsOf(TChessImage* control);
  void resetEvalBar();
  void onThinkTick();
  void playSound(const char* name);
  void launchThinking(bool hint = false);
  void showHint(const ThinkOutcome& outcome);
  void launchEngineTurn(Side side);
  void sendEngineTurn(Side side);
  void engineAnswered(Side side, const QString& text);
  void engineFailed(Side side, const QString& message);
  void engineInfo(Side side, const QString& line);
  void retireEngine(Side side);
  void autoPlayTurn();
  [[nodiscard]] bool gameDecided();
  void finishTurn(const ThinkOutcome& outcome);
  [[nodiscard]] bool isCurrentRun(std::uint64_t run) const { return run == runId_; }
  void reseed();
  [[nodiscard]] QString turnText() const;
  [[nodiscard]] QPixmap pieceCell(int index) const;
  void putBack(TChessImage* control);
  void clearRulingMarks();

  const userSetting& settings_;
  QWidget* owner_ = nullptr;
  QImage pieceSheet_;  // the strip of fourteen pictures, never shown
  QLabel* panels_[2] = {nullptr, nullptr};
  std::array<QSoundEffect*, 3> sounds_{};
  bool drawnBoard_ = true;
  BoardLayout layout_;
  QFont columnFont_;  // the move list's and its neighbours' font at pitch 60
  bool swapped_ = false;  // the pictures show the other colours
  std::optional<Square> fromSquare_;
  std::optional<Square> toSquare_;
  int layoutRun_ = 0;
  int fontPitch_ = BoardLayout::kClassicPitch;
  static constexpr int kSettleMs = 120;
  QElapsedTimer sinceRelayout_;
  QTimer* sharpenTimer_ = nullptr;
  QTimer* autoPlayTimer_ = nullptr;
  int autoPlayPause_ = 700;  // long enough to see the move, short enough to watch a game
  PositionKey autoPlayKey_ = 0;
  std::int32_t autoPlayPly_ = -1;  // bumped by every relayout, so a slide under way knows
  std::optional<int> thinkIntervalOverride_;
  std::optional<std::int32_t> iterationLimitOverride_;
  std::optional<std::uint32_t> fixedSeed_;
  bool animationAllowed_ = true;
  std::atomic<int> thinkProgress_{0};
  bool turnRunning_ = false;
  bool hintTurn_ = false;  // the running turn is a hint
  std::optional<Move> shownHint_;
  QString hintText_;
  std::unique_ptr<ThinkOutcome> lastOutcome_;
  std::unique_ptr<GameReview> review_;
  GameAnalysis* gameAnalysis_ = nullptr;  // a child: its worker is joined as the controller goes
  std::uint64_t runId_ = 0;  // the current AI turn; queued calls of others are dropped
  struct EngineSeat {
    std::optional<EnginePlayer> player;
    QPointer<UciClient> client;
  };
  std::array<EngineSeat, 2> engineSeats_;  // by side
  std::optional<Side> engineTurn_;         // the side whose engine the running turn waits for
  int engineMoveGrace_ = 2000;
  int engineHandshakeMs_ = 5000;
};

}  // namespace tavoli
