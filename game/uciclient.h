#pragma once
// Another program's UCI engine as a child process, driven from the main
// thread without ever waiting on it: QProcess signals bring its lines, timers
// bound every wait. A client goes Idle -> Starting (`uci` sent, collecting
// `id name` and the options until `uciok`) -> Ready, or -> Failed with a
// message that names the program and what it did. An engine that offers
// `UCI_Variant` must list xiangqi, which is then chosen; one without it is
// taken as a Xiangqi engine. Once ready, `probeRanks` asks the engine for a
// move from the opening position and tells from its text whether it numbers
// ranks 0..9 or 1..10, and `think` asks for a move within a deadline. Owned by its QObject parent; destroying it ends the
// process (quit, then a kill).

#include <QList>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

class QTimer;

namespace tavoli {

struct UciOption {
  enum class Type { Spin, Check, Combo, String, Button };
  QString name;
  Type type = Type::String;
  QString defaultValue;
  int min = 0;
  int max = 0;
  QStringList choices;  // a combo's `var` values
  bool operator==(const UciOption&) const = default;
};

// One `option name ... type ...` line, or nothing when it is not one.
[[nodiscard]] std::optional<UciOption> parseUciOption(const QString& line);
[[nodiscard]] QString uciOptionTypeName(UciOption::Type type);

class UciClient : public QObject {
  Q_OBJECT

 public:
  enum class State { Idle, Starting, Ready, Probing, Thinking, Failed, Ended };
  static constexpr int kDefaultHandshakeMs = 5000;
  static constexpr int kQuitGraceMs = 1000;
  static constexpr int kMoveGraceMs = 2000;

  explicit UciClient(QObject* parent = nullptr);
  ~UciClient() override;
  UciClient(const UciClient&) = delete;
  UciClient& operator=(const UciClient&) = delete;

  // How long `uciok` (and a probe's `bestmove`) may take; tests shorten it.
  void setHandshakeTimeout(int ms) { handshakeMs_ = ms; }
  // What messages call the program before it has told its name (its file
  // name by default); a command line run through a shell names itself.
  void setProgramLabel(const QString& label) { label_ = label; }
  // How far past its time a move may come before the engine counts as hung.
  void setMoveGrace(int ms) { moveGraceMs_ = ms; }

  // Starts the program and sends `uci`; ready() or failed() follows.
  void start(const QString& program, const QStringList& arguments = {});
  // Asks for a move from the opening position; ranksProbed() follows with
  // 0 or 1, or -1 when the answer does not tell (or does not come in time).
  void probeRanks();
  // One move: `positionLine` (a whole `position ...` command), then `go
  // movetime`. bestMoveReceived() follows, or failed() when the engine ends
  // or gives no `bestmove` within the time plus the grace (it is then ended).
  void think(const QString& positionLine, int movetimeMs);
  // Asks a thinking engine for its move now; the answer comes as usual.
  void stopThinking();
  // `setoption` for one option; a button takes no value.
  void setOption(const QString& name, const QString& value = QString());
  // The user's option values, each checked against what the engine offers
  // (spin in range, check true or false, combo among its choices) before its
  // `setoption`; answers one line per value left out and why.
  QStringList applyOptions(const QMap<QString, QString>& values);
  // Any line for the engine; ignored unless it is running.
  void send(const QString& line);
  // Ends the process without waiting: `quit`, a terminate after a second,
  // then a kill; ended() follows once it is gone.
  void shutdown();
  // Hands the client over to the program (its parent becomes the
  // application), disconnects whoever listened and shuts it down; it deletes
  // itself once the process is gone. For an owner that goes away first.
  void retire();
  // Retired clients whose process has not ended yet.
  [[nodiscard]] static int retiredCount();
  // Runs events until every retired client has ended or `ms` have passed
  // (for the program's end, after its windows are gone); true when none is left.
  static bool waitForRetired(int ms);

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] QString program() const { return program_; }
  [[nodiscard]] QString engineName() const { return name_; }
  [[nodiscard]] QList<UciOption> options() const { return options_; }
  [[nodiscard]] const UciOption* option(const QString& name) const;
  [[nodiscard]] QString errorString() const { return error_; }
  [[nodiscard]] bool isRunning() const;
  [[nodiscard]] qint64 processId() const;
  // The ended process's exit code; -1 while it runs or when it crashed or was killed.
  [[nodiscard]] int exitCode() const;

  // What a probe's answer says of the ranks: a move that is legal from the
  // opening position in exactly one numbering tells it; else -1.
  [[nodiscard]] static int rankBaseOfOpeningMove(const QString& moveText);

 signals:
  void ready();
  void failed(const QString& message);
  void ranksProbed(int rankBase);
  void lineReceived(const QString& line);
  void bestMoveReceived(const QString& move);
  void ended();

 private:
  [[nodiscard]] QString label() const;
  void readOutput();
  void handleLine(const QString& line);
  void finishHandshake();
  void fail(const QString& message);
  void onTimeout();
  void onProcessError(QProcess::ProcessError error);
  void onFinished();

  QProcess* process_ = nullptr;
  QTimer* timer_ = nullptr;
  QTimer* endTimer_ = nullptr;
  State state_ = State::Idle;
  int handshakeMs_ = kDefaultHandshakeMs;
  int moveGraceMs_ = kMoveGraceMs;
  int movetimeMs_ = 0;
  QString program_;
  QString label_;
  QString name_;
  QList<UciOption> options_;
  QString error_;
  QByteArray pending_;
};

}  // namespace tavoli
