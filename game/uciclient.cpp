#include "game/uciclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include "board/rules.h"

#if defined(Q_OS_LINUX)
#include <sys/prctl.h>

#include <csignal>
#endif

namespace tavoli {

namespace {

constexpr qsizetype kMaxPendingBytes = 1 << 20;  // a line longer than this is garbage

bool isOptionKeyword(const QString& word) {
  return word == u"name" || word == u"type" || word == u"default" || word == u"min" || word == u"max" ||
         word == u"var";
}

// The parent of retired clients: the application's child, so whatever is
// still running when the application object goes is killed by then.
QObject* retiredClients() {
  static QPointer<QObject> holder;
  if (holder.isNull()) holder = new QObject(QCoreApplication::instance());
  return holder;
}

QString programLabel(const QString& program) {
  const QString file = QFileInfo(program).fileName();
  return file.isEmpty() ? program : file;
}

}  // namespace

std::optional<UciOption> parseUciOption(const QString& line) {
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() < 5 || words[0] != u"option" || words[1] != u"name") return std::nullopt;
  UciOption option;
  QString type;
  QString key;
  QStringList value;
  bool sawDefault = false;
  auto flush = [&]() -> bool {
    const QString text = value.join(QLatin1Char(' '));
    if (key == u"name") {
      option.name = text;
    } else if (key == u"type") {
      type = text;
    } else if (key == u"default") {
      option.defaultValue = text == u"<empty>" ? QString() : text;
      sawDefault = true;
    } else if (key == u"min" || key == u"max") {
      bool ok = false;
      const int n = text.toInt(&ok);
      if (!ok) return false;
      (key == u"min" ? option.min : option.max) = n;
    } else if (key == u"var") {
      option.choices.append(text);
    }
    value.clear();
    return true;
  };
  for (qsizetype i = 1; i < words.size(); ++i) {
    // A name or a string default may hold spaces: a keyword ends a field
    // only once the field has a word (so an option may be named "type").
    if (isOptionKeyword(words[i]) && (key.isEmpty() || !value.isEmpty())) {
      if (!key.isEmpty() && !flush()) return std::nullopt;
      key = words[i];
    } else {
      value.append(words[i]);
    }
  }
  if (!flush() || option.name.isEmpty()) return std::nullopt;
  if (type == u"spin") {
    option.type = UciOption::Type::Spin;
    if (option.min > option.max) return std::nullopt;
  } else if (type == u"check") {
    option.type = UciOption::Type::Check;
  } else if (type == u"combo") {
    option.type = UciOption::Type::Combo;
  } else if (type == u"string") {
    option.type = UciOption::Type::String;
  } else if (type == u"button") {
    option.type = UciOption::Type::Button;
  } else {
    return std::nullopt;
  }
  if (!sawDefault && option.type == UciOption::Type::Spin) option.defaultValue = QString::number(option.min);
  return option;
}

QString uciOptionTypeName(UciOption::Type type) {
  switch (type) {
    case UciOption::Type::Spin:
      return QStringLiteral("spin");
    case UciOption::Type::Check:
      return QStringLiteral("check");
    case UciOption::Type::Combo:
      return QStringLiteral("combo");
    case UciOption::Type::String:
      return QStringLiteral("string");
    case UciOption::Type::Button:
      return QStringLiteral("button");
  }
  return QString();
}

UciClient::UciClient(QObject* parent)
    : QObject(parent), process_(new QProcess(this)), timer_(new QTimer(this)), endTimer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  endTimer_->setSingleShot(true);
  process_->setProcessChannelMode(QProcess::SeparateChannels);
  process_->setStandardErrorFile(QProcess::nullDevice());
#if defined(Q_OS_LINUX)
  // The engine must not outlive a program that is killed or crashes.
  process_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
  connect(process_, &QProcess::readyReadStandardOutput, this, &UciClient::readOutput);
  connect(process_, &QProcess::errorOccurred, this, &UciClient::onProcessError);
  connect(process_, &QProcess::finished, this, &UciClient::onFinished);
  connect(timer_, &QTimer::timeout, this, &UciClient::onTimeout);
  connect(endTimer_, &QTimer::timeout, this, [this] {
    // Still there after `quit`: terminate, and a second later kill.
    if (process_->state() == QProcess::NotRunning) return;
    if (endTimer_->property("terminated").toBool()) {
      process_->kill();
    } else {
      endTimer_->setProperty("terminated", true);
      process_->terminate();
      endTimer_->start(kQuitGraceMs);
    }
  });
}

UciClient::~UciClient() {
  if (process_->state() == QProcess::NotRunning) return;
  // No time to wait politely here: one short chance to quit, then the kill
  // that QProcess's own destructor would make anyway.
  disconnect(process_, nullptr, this, nullptr);
  process_->write("quit\n");
  if (!process_->waitForFinished(20)) {
    process_->kill();
    process_->waitForFinished(200);
  }
}

void UciClient::start(const QString& program, const QStringList& arguments) {
  if (process_->state() != QProcess::NotRunning) return;
  program_ = program;
  name_.clear();
  options_.clear();
  error_.clear();
  pending_.clear();
  state_ = State::Starting;
  timer_->start(handshakeMs_);
  process_->start(program, arguments);
  process_->write("uci\n");
}

void UciClient::probeRanks() {
  if (state_ != State::Ready) {
    emit ranksProbed(-1);
    return;
  }
  state_ = State::Probing;
  timer_->start(handshakeMs_);
  send(QStringLiteral("position startpos"));
  send(QStringLiteral("go depth 1"));
}

void UciClient::think(const QString& positionLine, int movetimeMs) {
  if (state_ != State::Ready) return;
  state_ = State::Thinking;
  movetimeMs_ = movetimeMs;
  timer_->start(movetimeMs + moveGraceMs_);
  send(positionLine);
  send(QStringLiteral("go movetime %1").arg(movetimeMs));
}

void UciClient::stopThinking() {
  if (state_ == State::Thinking) send(QStringLiteral("stop"));
}

void UciClient::setOption(const QString& name, const QString& value) {
  if (value.isNull()) {
    send(QStringLiteral("setoption name %1").arg(name));
  } else {
    send(QStringLiteral("setoption name %1 value %2").arg(name, value));
  }
}

QStringList UciClient::applyOptions(const QMap<QString, QString>& values) {
  QStringList skipped;
  for (auto it = values.begin(); it != values.end(); ++it) {
    const UciOption* o = option(it.key());
    const QString& value = it.value();
    QString why;
    if (o == nullptr) {
      why = tr("the engine no longer offers it");
    } else if (o->type == UciOption::Type::Spin) {
      bool ok = false;
      const int n = value.toInt(&ok);
      if (!ok || n < o->min || n > o->max) why = tr("%1 is not a number from %2 to %3").arg(value).arg(o->min).arg(o->max);
    } else if (o->type == UciOption::Type::Check) {
      if (value != u"true" && value != u"false") why = tr("%1 is neither true nor false").arg(value);
    } else if (o->type == UciOption::Type::Combo) {
      if (!o->choices.contains(value)) why = tr("%1 is not one of its choices").arg(value);
    } else if (o->type == UciOption::Type::Button) {
      why = tr("it is an action, not a value");
    }
    if (!why.isEmpty()) {
      skipped << tr("Option %1 of %2 left out: %3.").arg(it.key(), engineName(), why);
      continue;
    }
    setOption(o->name, value);
  }
  return skipped;
}

void UciClient::send(const QString& line) {
  if (process_->state() != QProcess::Running) return;
  process_->write(line.toUtf8() + '\n');
}

void UciClient::shutdown() {
  timer_->stop();
  if (process_->state() == QProcess::NotRunning) {
    if (state_ != State::Ended) {
      state_ = State::Ended;
      emit ended();
    }
    return;
  }
  if (state_ != State::Failed) state_ = State::Ended;
  send(QStringLiteral("quit"));
  endTimer_->setProperty("terminated", false);
  endTimer_->start(kQuitGraceMs);
}

QString UciClient::label() const { return label_.isEmpty() ? programLabel(program_) : label_; }

int UciClient::exitCode() const {
  if (process_->state() != QProcess::NotRunning || process_->exitStatus() != QProcess::NormalExit) return -1;
  return process_->exitCode();
}

void UciClient::retire() {
  disconnect(this, nullptr, nullptr, nullptr);
  setParent(retiredClients());
  if (process_->state() == QProcess::NotRunning) {
    deleteLater();
    return;
  }
  connect(this, &UciClient::ended, this, &QObject::deleteLater);
  shutdown();
}

int UciClient::retiredCount() {
  int running = 0;
  for (const QObject* child : retiredClients()->children()) {
    if (const auto* client = qobject_cast<const UciClient*>(child); client != nullptr && client->isRunning()) ++running;
  }
  return running;
}

bool UciClient::waitForRetired(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (retiredCount() > 0 && clock.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return retiredCount() == 0;
}

const UciOption* UciClient::option(const QString& name) const {
  for (const UciOption& o : options_) {
    if (o.name.compare(name, Qt::CaseInsensitive) == 0) return &o;
  }
  return nullptr;
}

bool UciClient::isRunning() const { return process_->state() != QProcess::NotRunning; }

qint64 UciClient::processId() const { return process_->processId(); }

int UciClient::rankBaseOfOpeningMove(const QString& moveText) {
  const std::string text = moveText.toStdString();
  const bool zero = legalMoveFor(InitialBoard, Bottom, text, 0).has_value();
  const bool one = legalMoveFor(InitialBoard, Bottom, text, 1).has_value();
  if (zero == one) return -1;
  return zero ? 0 : 1;
}

void UciClient::readOutput() {
  pending_ += process_->readAllStandardOutput();
  for (;;) {
    const qsizetype nl = pending_.indexOf('\n');
    if (nl < 0) break;
    QByteArray raw = pending_.left(nl);
    pending_.remove(0, nl + 1);
    if (raw.endsWith('\r')) raw.chop(1);
    handleLine(QString::fromUtf8(raw).simplified());
    if (state_ == State::Failed) return;
  }
  if (pending_.size() > kMaxPendingBytes) {
    fail(tr("The engine %1 wrote a line too long to be UCI.").arg(label()));
  }
}

void UciClient::handleLine(const QString& line) {
  emit lineReceived(line);
  if (state_ == State::Starting) {
    if (line.startsWith(QLatin1String("id name "))) {
      name_ = line.mid(8).trimmed();
    } else if (line.startsWith(QLatin1String("option "))) {
      if (const std::optional<UciOption> o = parseUciOption(line)) options_.append(*o);
    } else if (line == u"uciok") {
      finishHandshake();
    }
    return;
  }
  if (line.startsWith(QLatin1String("bestmove"))) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString move = words.size() > 1 ? words[1] : QString();
    if (state_ == State::Probing) {
      timer_->stop();
      state_ = State::Ready;
      emit ranksProbed(rankBaseOfOpeningMove(move));
      return;
    }
    if (state_ != State::Thinking) return;  // a late answer to a turn given up
    timer_->stop();
    state_ = State::Ready;
    emit bestMoveReceived(move);
  }
}

void UciClient::finishHandshake() {
  timer_->stop();
  if (name_.isEmpty()) name_ = label();
  if (const UciOption* variant = option(QStringLiteral("UCI_Variant"))) {
    const bool offered = variant->choices.contains(QStringLiteral("xiangqi"), Qt::CaseInsensitive) ||
                         (variant->type != UciOption::Type::Combo &&
                          variant->defaultValue.compare(QStringLiteral("xiangqi"), Qt::CaseInsensitive) == 0);
    if (!offered) {
      fail(tr("The engine %1 does not offer Xiangqi among its variants.").arg(name_));
      return;
    }
    setOption(variant->name, QStringLiteral("xiangqi"));
  }
  state_ = State::Ready;
  emit ready();
}

void UciClient::fail(const QString& message) {
  timer_->stop();
  const bool probing = state_ == State::Probing;
  state_ = State::Failed;
  error_ = message;
  if (process_->state() != QProcess::NotRunning) {
    send(QStringLiteral("quit"));
    endTimer_->setProperty("terminated", false);
    endTimer_->start(kQuitGraceMs);
  }
  if (probing) emit ranksProbed(-1);
  emit failed(message);
}

void UciClient::onTimeout() {
  const QString shown = name_.isEmpty() ? label() : name_;
  const double seconds = handshakeMs_ / 1000.0;
  if (state_ == State::Starting) {
    fail(tr("The program %1 did not answer uciok within %2 s; it is not a UCI engine.").arg(shown).arg(seconds));
  } else if (state_ == State::Thinking) {
    fail(tr("The engine %1 gave no move within %2 s of its %3 s to think; it was stopped.")
             .arg(shown)
             .arg(moveGraceMs_ / 1000.0)
             .arg(movetimeMs_ / 1000.0));
  } else if (state_ == State::Probing) {
    // The engine is usable; only its ranks stay unknown.
    state_ = State::Ready;
    send(QStringLiteral("stop"));
    emit ranksProbed(-1);
  }
}

void UciClient::onProcessError(QProcess::ProcessError error) {
  if (error != QProcess::FailedToStart) return;  // an end comes through finished()
  if (state_ == State::Failed || state_ == State::Ended) return;
  fail(tr("The program %1 cannot be started: %2").arg(label(), process_->errorString()));
}

void UciClient::onFinished() {
  endTimer_->stop();
  const State was = state_;
  if (was == State::Starting || was == State::Ready || was == State::Probing || was == State::Thinking) {
    const QString shown = name_.isEmpty() ? label() : name_;
    const QString how = process_->exitStatus() == QProcess::CrashExit
                            ? tr("crashed")
                            : tr("ended with exit code %1").arg(process_->exitCode());
    if (was == State::Starting) {
      fail(tr("The program %1 ended before answering uciok.").arg(shown));
    } else if (was == State::Thinking) {
      fail(tr("The engine %1 %2 while thinking.").arg(shown, how));
    } else {
      fail(tr("The engine %1 %2.").arg(shown, how));
    }
  }
  if (state_ != State::Failed) state_ = State::Ended;
  emit ended();
}

}  // namespace tavoli
