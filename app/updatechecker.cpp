/*
 * Runs the update check in three steps. First, checkUpdate checks the address and the network
 * state on the main thread. Then it starts a QThread that fetches the answer inside a bounded
 * local event loop, parses the one-line text and compares versions. Every effect the user sees is
 * handed back to the main thread as a queued call: log lines go through post, and the Yes/No
 * question goes through askOnMainThread. While the question is open, the check's thread blocks on
 * a condition variable until the main thread answers or the destructor marks the check abandoned.
 * The last queued call, endRun, joins and deletes the thread and clears running_, so isRunning()
 * turns false only after the earlier lines.
 */
#include "app/updatechecker.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include "app/appinfo.h"
#include "app/usersetting.h"
#include "game/userprompts.h"

namespace tavoli {

namespace {

QString failed() { return UpdateChecker::tr("Update Check Failed."); }

QString detail(const QString& why) { return UpdateChecker::tr("Update Check: %1").arg(why); }

// An empty part is not a number, so the middle part of "1..2" is skipped when versions are
// compared.
bool isNumber(QStringView part) {
  if (part.isEmpty()) return false;
  for (const QChar c : part) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

// Compares two digit strings by value, whatever their length.
int compareNumbers(QStringView a, QStringView b) {
  while (a.size() > 1 && a.front() == QLatin1Char('0')) a = a.mid(1);
  while (b.size() > 1 && b.front() == QLatin1Char('0')) b = b.mid(1);
  // Leading zeros are stripped but one digit is always kept, so the longer string is the larger
  // number and equal lengths compare as text in digit order. For example, "010" against "9"
  // becomes "10" against "9", and size 2 beats size 1, giving 1.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

// A tab may sit inside the line; any other Unicode control character makes the answer count as not
// text.
bool hasControlCharacter(const QString& text) {
  for (const QChar c : text) {
    if (c != QLatin1Char('\t') && c.category() == QChar::Other_Control) return true;
  }
  return false;
}

// Used for the update address before fetching and for the download address before opening it; only
// http or https with a non-empty host passes.
bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

bool isLoopback(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

// For example, 15000 ms gives "15" and 2500 ms gives "2.5" in the timeout message.
QString seconds(std::chrono::milliseconds timeout) {
  return QString::number(static_cast<double>(timeout.count()) / 1000.0, 'g', 6);
}

// The answer, or why there is none. Runs on the check's thread with its own
// network manager and event loop; every way out is bounded by `timeout`.
struct Fetched {
  QByteArray body;
  QString error;
};

Fetched fetch(const QUrl& url, std::chrono::milliseconds timeout, qsizetype maxBytes) {
  Fetched result;
  QNetworkAccessManager manager;
  // A server on this machine is asked directly: a proxy from the environment
  // could not reach it anyway.
  if (isLoopback(url.host())) manager.setProxy(QNetworkProxy::NoProxy);
  QNetworkRequest request(url);
  // AlwaysNetwork skips the cache, so a stored older answer is never taken for the server's
  // current one.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tavoli Chinese Chess/") + fileVersion());
  QNetworkReply* reply = manager.get(request);

  QEventLoop loop;
  // Only the first reason is kept, so a later timeout cannot replace an over-size or abandon
  // message. The abort ends the reply, whose finished signal quits the loop.
  const auto stop = [&](const QString& why) {
    if (result.error.isEmpty()) result.error = why;
    reply->abort();
  };
  const auto take = [&] {
    // At most one byte beyond the cap is read. With maxBytes 4096 and 4000 bytes held, up to 97
    // are read, so an over-long answer shows as size > maxBytes without buffering more.
    result.body += reply->read(maxBytes + 1 - result.body.size());
    if (result.body.size() > maxBytes) stop(UpdateChecker::tr("The answer is longer than %1 bytes.").arg(maxBytes));
  };
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    stop(UpdateChecker::tr("No complete answer within %1 seconds from %2").arg(seconds(timeout), url.toDisplayString()));
  });
  // The owner abandons a check by asking the thread to stop.
  QTimer abandon;
  QObject::connect(&abandon, &QTimer::timeout, &loop, [&] {
    // Polled every 50 ms because the loop on this thread has no other way to notice the owner's
    // interruption request.
    if (QThread::currentThread()->isInterruptionRequested()) stop(UpdateChecker::tr("Abandoned."));
  });
  deadline.start(timeout);
  abandon.start(50);
  // An already finished reply would emit no further finished signal, and exec() would wait until
  // the deadline.
  if (!reply->isFinished()) loop.exec();

  // After the loop, the reply's own error counts only when no stop reason was set. Otherwise
  // take() collects bytes that arrived without a readyRead being handled, and may still hit the
  // cap.
  if (result.error.isEmpty()) {
    if (reply->error() != QNetworkReply::NoError) {
      result.error = reply->errorString();
    } else {
      take();
    }
  }
  // Any error empties the body, so the caller never parses part of an answer.
  if (!result.error.isEmpty()) result.body.clear();
  return result;
}

}  // namespace

UpdateTextParse parseUpdateText(const QByteArray& answer) {
  UpdateTextParse parse;
  QStringDecoder decoder(QStringDecoder::Utf8);
  // Trimming first lets a trailing line break from the server pass the one-line check.
  const QString text = QString(decoder(answer)).trimmed();
  if (decoder.hasError()) {
    parse.error = UpdateChecker::tr("The answer is not text.");
    return parse;
  }
  if (text.isEmpty()) {
    parse.error = UpdateChecker::tr("The answer is empty.");
    return parse;
  }
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
    parse.error = UpdateChecker::tr("The answer has more than one line.");
    return parse;
  }
  if (hasControlCharacter(text)) {
    parse.error = UpdateChecker::tr("The answer is not text.");
    return parse;
  }
  UpdateText fields;
  // For "2.1, addr, fixes, speed", the version is "2.1", the address is "addr" and the note is
  // "fixes, speed". With no comma, the whole line is the version and the other two fields stay
  // empty.
  const qsizetype first = text.indexOf(QLatin1Char(','));
  fields.version = text.left(first).trimmed();
  if (first >= 0) {
    const qsizetype second = text.indexOf(QLatin1Char(','), first + 1);
    fields.downloadAddress = text.mid(first + 1, second < 0 ? -1 : second - first - 1).trimmed();
    if (second >= 0) fields.note = text.mid(second + 1).trimmed();
  }
  bool numeric = false;
  // One all-digit part is enough: "v2.1" passes through "1", while "beta" fails.
  for (const QStringView part : QStringView(fields.version).split(QLatin1Char('.')))
    numeric = numeric || isNumber(part);
  if (!numeric) {
    parse.error = UpdateChecker::tr("The answer holds no version number.");
    return parse;
  }
  parse.text = fields;
  return parse;
}

int compareVersions(const QString& server, const QString& mine) {
  const QList<QStringView> a = QStringView(server).split(QLatin1Char('.'));
  const QList<QStringView> b = QStringView(mine).split(QLatin1Char('.'));
  // Only the shorter count of parts is compared. "2.10" against "2.9" gives 1 because 10 > 9,
  // while "2.1" against "2.1.5" gives 0.
  const qsizetype count = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < count; ++i) {
    if (!isNumber(a[i]) || !isNumber(b[i])) continue;
    const int order = compareNumbers(a[i], b[i]);
    if (order != 0) return order < 0 ? -1 : 1;
  }
  return 0;
}

QString newVersionQuestion(const UpdateText& text) {
  QString note = text.note;
  // A note "a|b" shows as two lines; %1 is the version and %2 the note.
  note.replace(QLatin1Char('|'), QLatin1Char('\n'));
  return UpdateChecker::tr("Version: %1 @%2 is available. \nPlease Click OK to Download the lastest Version. \n"
                           "(Need Close Current Application)")
      .arg(text.version, note);
}

UpdateChecker::UpdateChecker(QObject* parent)
    : QObject(parent),
      currentVersion_(fileVersion()),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

// requestInterruption lets fetch's abandon timer abort the reply. Setting abandoned_ under the
// lock and notifying wakes a wait in askOnMainThread. Only then can wait() join the thread.
UpdateChecker::~UpdateChecker() {
  if (thread_ == nullptr) return;
  thread_->requestInterruption();
  {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
    answered_.notify_all();
  }
  thread_->wait();
  delete thread_;
  running_ = false;
}

void UpdateChecker::setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

void UpdateChecker::setReachabilityProbe(ReachabilityProbe probe) { probe_ = std::move(probe); }

QNetworkInformation::Reachability UpdateChecker::reachability() const {
  if (probe_) return probe_();
  // Qt learns the state from a backend plugin (NetworkManager, GLib's
  // monitor). Without one, or when the backend cannot tell, the state is
  // unknown: the check then simply tries, so a machine without such a
  // service is never told it is offline.
  if (QNetworkInformation::instance() == nullptr && !QNetworkInformation::loadDefaultBackend())
    return QNetworkInformation::Reachability::Unknown;
  const QNetworkInformation* info = QNetworkInformation::instance();
  return info == nullptr ? QNetworkInformation::Reachability::Unknown : info->reachability();
}

void UpdateChecker::checkUpdate(const QString& configuredAddress) {
  if (isRunning()) {
    emit logged(detail(tr("Already running.")));
    return;
  }
  // An empty or one-character setting falls back to the built-in address, and trimming comes after
  // that choice. A blank configured value of two or more spaces therefore trims to empty.
  const QString address = (configuredAddress.size() < 2 ? builtInUpdateUrl() : configuredAddress).trimmed();
  // Nothing to ask is no failure (and no matter of being online): said once.
  if (address.isEmpty()) {
    emit logged(detail(tr("No update address is set.")));
    emit finished();
    return;
  }
  // Only a definite Disconnected stops here; Unknown goes ahead. On this path running_ was never
  // set and finished is not emitted.
  if (reachability() == QNetworkInformation::Reachability::Disconnected) {
    emit logged(tr("Check Update Failed: No Internet?"));
    return;
  }
  running_ = true;
  // StrictMode makes a malformed address invalid instead of being tolerantly repaired, so
  // isWebAddress refuses it.
  const QUrl url(address, QUrl::StrictMode);
  if (!isWebAddress(url)) {
    emit logged(failed());
    emit logged(detail(tr("Not a web address: %1").arg(address)));
    running_ = false;
    emit finished();
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    // Cleared under the same mutex askOnMainThread reads it with.
    abandoned_ = false;
  }
  // The check works on copies, so the seams may change while it runs.
  thread_ = QThread::create([this, url, timeout = timeout_, maxBytes = maxAnswerBytes_, mine = currentVersion_] {
    run(url, timeout, maxBytes, mine);
  });
  thread_->setObjectName(QStringLiteral("Update check"));
  thread_->start();
}

void UpdateChecker::waitForFinished() {
  // Plain event processing rather than a nested event loop: this also runs
  // after the application's loop has ended, from the window's destructor.
  // The check's last act is an event for this thread, which ends the wait.
  while (isRunning()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// On the check's thread: reads nothing the main thread may change.
void UpdateChecker::run(const QUrl& address, std::chrono::milliseconds timeout, qsizetype maxBytes,
                        const QString& mine) {
  const Fetched fetched = fetch(address, timeout, maxBytes);
  // When abandoned by the destructor, nothing more is posted and endRun is not queued; the
  // destructor joins the thread and clears running_ itself.
  if (QThread::currentThread()->isInterruptionRequested()) return;
  UpdateTextParse parse;
  if (fetched.error.isEmpty()) parse = parseUpdateText(fetched.body);
  if (!parse.text) {
    post(failed());
    // A fetch error takes precedence; the parse error is reported only when the body arrived.
    post(detail(fetched.error.isEmpty() ? parse.error : fetched.error));
  } else {
    const UpdateText& text = *parse.text;
    const int order = compareVersions(text.version, mine);
    if (order < 0) {
      post(tr("The Version in Server: %1 [You have even a newer version]").arg(text.version));
    } else if (order == 0) {
      post(tr("You already have the latest version."));
    } else {
      (void)askOnMainThread(newVersionQuestion(text), QUrl(text.downloadAddress, QUrl::StrictMode));
      if (QThread::currentThread()->isInterruptionRequested()) return;
      post(tr("The Latest Version: %1 @%2").arg(text.version, text.note));
      post(tr("Download At: %1").arg(text.downloadAddress));
    }
  }
  // Queued after every post from this thread to the same object, so it runs after all of them on
  // the main thread.
  QMetaObject::invokeMethod(this, &UpdateChecker::endRun, Qt::QueuedConnection);
}

void UpdateChecker::post(const QString& message) {
  // Queued, so logged is emitted on the thread this object lives on rather than on the check's
  // thread.
  QMetaObject::invokeMethod(
      this, [this, message] { emit logged(message); }, Qt::QueuedConnection);
}

bool UpdateChecker::askOnMainThread(const QString& question, const QUrl& download) {
  {
    const std::lock_guard lock(mutex_);
    // Reset before the question is queued, so no earlier answer can satisfy this wait.
    answer_.reset();
    if (abandoned_) return false;
  }
  QMetaObject::invokeMethod(
      this,
      [this, question, download] {
        const bool yes = userPrompts().confirm(question);
        if (yes) {
          if (!isWebAddress(download)) {
            emit logged(detail(tr("The download address is not a web address.")));
          } else if (!opener_(download)) {
            emit logged(detail(tr("Could not open %1").arg(download.toDisplayString())));
          }
        }
        // The answer is stored only after any opening attempt, so the check's thread resumes after
        // the question's log lines have been emitted.
        const std::lock_guard lock(mutex_);
        answer_ = yes;
        answered_.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(mutex_);
  // The predicate covers spurious wakeups and ends the wait on either an answer or abandonment.
  answered_.wait(lock, [this] { return answer_.has_value() || abandoned_; });
  // An abandoned check returns false even when the user did answer.
  return !abandoned_ && answer_.value_or(false);
}

// On the main thread, queued after every line of the check, so a caller that
// sees isRunning() false has seen them all.
void UpdateChecker::endRun() {
  if (thread_ != nullptr) {
    // The thread queued this call as its last act, so the join returns once run() has returned.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
  }
  running_ = false;
  emit finished();
}

}  // namespace tavoli
