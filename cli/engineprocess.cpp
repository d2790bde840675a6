#include "engineprocess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "game/uciclient.h"

namespace tavoli::cli {

void ensureCoreApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  // Alive for the rest of the process: the engines' processes hang on it.
  static int argc = 1;
  static char name[] = "tavoli-cli";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

namespace {

// A thread Qt did not start has no event dispatcher until an event loop is
// made on it, and the driver's timers need one from the start.
bool prepareThread() {
  ensureCoreApplication();
  QEventLoop first;
  return true;
}

}  // namespace

EngineProcess::EngineProcess() : client_((prepareThread(), std::make_unique<UciClient>())) {
  QObject::connect(client_.get(), &UciClient::lineReceived, [this](const QString& line) {
    if (!handshaken_) {
      if (line.startsWith(QLatin1String("id name "))) name_ = line.mid(8).trimmed().toStdString();
      return;
    }
    lines_.push_back(line.toStdString());
  });
}

EngineProcess::~EngineProcess() {
  if (client_->isRunning()) close();
}

void EngineProcess::runEventsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(client_.get(), &UciClient::lineReceived, &loop, &QEventLoop::quit);
  QObject::connect(client_.get(), &UciClient::ready, &loop, &QEventLoop::quit);
  QObject::connect(client_.get(), &UciClient::failed, &loop, &QEventLoop::quit);
  QObject::connect(client_.get(), &UciClient::ended, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(std::min<std::int64_t>(left, 1000)));
  loop.exec();
}

bool EngineProcess::start(const std::string& command, std::chrono::milliseconds within) {
  ensureCoreApplication();
  client_->setHandshakeTimeout(static_cast<int>(within.count()));
  client_->setProgramLabel(QString::fromStdString(command));
  client_->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec ") + QString::fromStdString(command)});
  const auto deadline = Clock::now() + within + std::chrono::seconds(1);
  while (client_->state() == UciClient::State::Starting && Clock::now() < deadline) runEventsUntil(deadline);
  if (client_->state() != UciClient::State::Ready) {
    problem_ = client_->errorString().toStdString();
    if (problem_.empty()) problem_ = "the handshake did not end in time";
    return false;
  }
  handshaken_ = true;
  return true;
}

bool EngineProcess::send(const std::string& line) {
  if (!client_->isRunning()) return false;
  client_->send(QString::fromStdString(line));
  return true;
}

std::optional<std::string> EngineProcess::readLine(Clock::time_point deadline) {
  for (;;) {
    if (!lines_.empty()) {
      std::string line = std::move(lines_.front());
      lines_.pop_front();
      return line;
    }
    if (!client_->isRunning() || Clock::now() >= deadline) return std::nullopt;
    runEventsUntil(deadline);
  }
}

bool EngineProcess::waitFor(const std::string& word, std::chrono::milliseconds within, std::vector<std::string>* seen) {
  const auto deadline = Clock::now() + within;
  while (const std::optional<std::string> line = readLine(deadline)) {
    if (seen != nullptr) seen->push_back(*line);
    if (line->rfind(word, 0) == 0) return true;
  }
  return false;
}

int EngineProcess::close() {
  if (client_->state() == UciClient::State::Idle) return -1;
  client_->shutdown();
  const auto deadline = Clock::now() + std::chrono::seconds(3);
  while (client_->isRunning() && Clock::now() < deadline) runEventsUntil(deadline);
  return client_->exitCode();
}

}  // namespace tavoli::cli
