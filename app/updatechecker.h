#pragma once
// The update check: fetches one short line ("version, download address,
// note") from the update address, compares the version with this build's and
// tells the user. The fetch runs on a thread of its own so the window stays
// live; everything the user sees (log lines through `logged`, the Yes/No box
// through userPrompts(), opening the download page) happens on the main
// thread, while the check's thread waits for the answer. Owned by the main
// window, which must call waitForFinished() before it tears anything down.
// Construct, call and destroy on the main thread only.

#include <QByteArray>
#include <QNetworkInformation>
#include <QObject>
#include <QString>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

class QThread;

namespace tavoli {

// The three fields of the update text, trimmed; at least the version is set.
struct UpdateText {
  QString version;
  QString downloadAddress;
  QString note;
  bool operator==(const UpdateText&) const = default;
};

// The update text or why it is not one (a sentence for the log).
struct UpdateTextParse {
  std::optional<UpdateText> text;
  QString error;
};

// Splits the answer at commas into up to three trimmed fields; a third field
// keeps any further commas, since a note may contain them. Refused: text
// that is not UTF-8, holds control characters or more than one line, and a
// version with no numeric part at all.
[[nodiscard]] UpdateTextParse parseUpdateText(const QByteArray& answer);

// Negative when `server` is older than `mine`, 0 when equal, positive when
// newer. Compared part by part at the dots over the shorter count; a position
// where either part is not a number (ASCII digits only) is skipped; the first
// differing part decides. Numbers of any length compare by value.
[[nodiscard]] int compareVersions(const QString& server, const QString& mine);

// The Yes/No question shown for a newer version; "|" in the note is a line
// break.
[[nodiscard]] QString newVersionQuestion(const UpdateText& text);

class UpdateChecker : public QObject {
  Q_OBJECT

 public:
  using UrlOpener = std::function<bool(const QUrl&)>;
  using ReachabilityProbe = std::function<QNetworkInformation::Reachability()>;

  static constexpr std::chrono::milliseconds kDefaultTimeout{15000};
  static constexpr qsizetype kDefaultMaxAnswerBytes = 4096;

  explicit UpdateChecker(QObject* parent = nullptr);
  // A check still running is abandoned: its question is never shown, its
  // fetch is aborted and its thread joined; nothing more is logged.
  ~UpdateChecker() override;

  // The Check Update command. `configuredAddress` is the `updateurl` setting;
  // shorter than 2 characters means the built-in address. Logs "Check Update
  // Failed: No Internet?" when the system says it is offline; otherwise
  // starts the check and returns at once. A check already running is not
  // started twice.
  void checkUpdate(const QString& configuredAddress);

  // `updateCheckRunning`: true from the start of a check until its last log
  // line has been emitted.
  [[nodiscard]] bool isRunning() const { return running_.load(); }

  // Runs the main thread's events until no check runs, so that the check's
  // last main-thread calls (its question, its log lines) complete. Bounded by
  // the fetch timeout plus however long the user takes over the question.
  void waitForFinished();

  // Seams for tests (and the defaults in parentheses).
  void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }     // (15 s)
  void setMaxAnswerBytes(qsizetype bytes) { maxAnswerBytes_ = bytes; }           // (4096)
  void setCurrentVersion(const QString& version) { currentVersion_ = version; }  // (fileVersion())
  void setUrlOpener(UrlOpener opener);                                           // (QDesktopServices::openUrl)
  void setReachabilityProbe(ReachabilityProbe probe);                            // (QNetworkInformation)

 signals:
  // One information-panel line, emitted on the main thread.
  void logged(const QString& message);
  // The check has ended; isRunning() is false.
  void finished();

 private:
  void run(const QUrl& address, std::chrono::milliseconds timeout, qsizetype maxBytes, const QString& mine);
  void post(const QString& message);
  [[nodiscard]] bool askOnMainThread(const QString& question, const QUrl& download);
  void endRun();
  [[nodiscard]] QNetworkInformation::Reachability reachability() const;

  std::chrono::milliseconds timeout_ = kDefaultTimeout;
  qsizetype maxAnswerBytes_ = kDefaultMaxAnswerBytes;
  QString currentVersion_;
  UrlOpener opener_;
  ReachabilityProbe probe_;

  QThread* thread_ = nullptr;
  std::atomic<bool> running_{false};

  // The question's hand-over between the check's thread and the main thread
  // (standard primitives: the thread sanitizer sees through them).
  std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<bool> answer_;
  bool abandoned_ = false;
};

}  // namespace tavoli
