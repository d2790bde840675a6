#pragma once
// One running game per user unless the user allows several (`mapp`): the
// first start listens on a local socket; a later start connects to it, sends
// one activation message, and ends without a window, while the first brings
// its window forward. The socket is private to the user (a per-user runtime
// folder or a per-user name, and owner-only access). Main thread only.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace tavoli {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Policy {
    OnlyOne,       // `mapp` off: a running instance is asked to come forward
    AllowSeveral,  // `mapp` on: a running instance is left alone
  };

  enum class Start {
    First,             // no instance answered; this one now listens
    AlreadyRunning,    // a running instance was asked to come forward: end now
    AlongsideAnother,  // another instance runs and keeps the socket; carry on
    Failed,            // cannot listen (the reason is in error()); run anyway
  };

  // `serverName` is the seam for tests: a private name or socket path.
  explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // The user's socket: "<XDG_RUNTIME_DIR>/tavoli-chinese-chess" when that
  // folder exists, otherwise "tavoli-chinese-chess-<uid>" in the temporary
  // folder.
  [[nodiscard]] static QString defaultServerName();

  // Becomes the instance that listens when no other answers; otherwise, by
  // `policy`, asks the running one to come forward or leaves it alone. Even
  // a start that allows several listens when it is alone, so that a later
  // start that allows only one finds it. A lock file beside the socket makes
  // two simultaneous starts decide one after the other; a socket left by a
  // crashed instance is replaced. Each wait is bounded by `timeoutMs`.
  Start start(Policy policy = Policy::OnlyOne, int timeoutMs = 2000);

  [[nodiscard]] QString serverName() const { return serverName_; }
  [[nodiscard]] QString error() const { return error_; }

 signals:
  // A later start asked this instance to come forward.
  void activationRequested();

 private:
  // True when an instance answers; it is asked to come forward when `activate`.
  [[nodiscard]] bool reachRunning(bool activate, int timeoutMs);
  void accept();
  void read(QLocalSocket* socket);

  QString serverName_;
  QString error_;
  QLocalServer* server_ = nullptr;
};

// What the first instance does on request: a minimised window is restored,
// any other one is shown, raised and activated.
void bringWindowForward(QWidget* window);

}  // namespace tavoli
