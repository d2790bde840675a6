#include "app/singleinstance.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QWidget>

namespace tavoli {

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kAcknowledge = QByteArrayLiteral("ok\n");

// Where the lock file lives: beside the socket file.
QString lockPathFor(const QString& serverName) {
  const QString socketPath =
      serverName.contains(QLatin1Char('/')) ? serverName : QDir::tempPath() + QLatin1Char('/') + serverName;
  return socketPath + QStringLiteral(".lock");
}

}  // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + QStringLiteral("/tavoli-chinese-chess");
  return QStringLiteral("tavoli-chinese-chess-%1").arg(::getuid());
}

SingleInstance::Start SingleInstance::start(Policy policy, int timeoutMs) {
  if (server_ != nullptr) return Start::First;
  QLockFile lock(lockPathFor(serverName_));
  // Without the lock (an unwritable folder) the decision is still made, just
  // without protection against a start at the same instant.
  const bool locked = lock.tryLock(timeoutMs);

  const bool onlyOne = policy == Policy::OnlyOne;
  if (reachRunning(onlyOne, timeoutMs)) return onlyOne ? Start::AlreadyRunning : Start::AlongsideAnother;

  // Nobody answered, so a socket file left here belongs to no one.
  QLocalServer::removeServer(serverName_);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
  if (!server_->listen(serverName_)) {
    error_ = server_->errorString();
    delete server_;
    server_ = nullptr;
    return Start::Failed;
  }
  if (locked) lock.unlock();
  return Start::First;
}

bool SingleInstance::reachRunning(bool activate, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  if (!activate) {
    // Connecting was the question; the running instance drops a caller
    // that says nothing.
    socket.abort();
    return true;
  }
  socket.write(kActivate);
  socket.waitForBytesWritten(timeoutMs);
  // The answer only tells that the message arrived; a running instance that
  // does not answer in time still counts as running.
  socket.waitForReadyRead(timeoutMs);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    // A caller that connects and says nothing is not kept waiting for.
    QTimer::singleShot(5000, socket, [socket] { socket->disconnectFromServer(); });
  }
}

void SingleInstance::read(QLocalSocket* socket) {
  // Anything but the one message, or more than it, ends the connection.
  if (socket->bytesAvailable() < kActivate.size() &&
      socket->peek(kActivate.size()) == kActivate.left(socket->bytesAvailable()))
    return;
  const QByteArray message = socket->read(kActivate.size());
  if (message == kActivate && socket->bytesAvailable() == 0) {
    socket->write(kAcknowledge);
    socket->flush();
    emit activationRequested();
  }
  socket->disconnectFromServer();
}

void bringWindowForward(QWidget* window) {
  if (window == nullptr) return;
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace tavoli
