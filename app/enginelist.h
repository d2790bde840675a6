#pragma once
// The other UCI engines the user has added: for each its name, executable,
// rank numbering (0..9 or 1..10) and the option values the user set, kept
// in "Engines.json" in the per-user data folder. A load reads the whole file
// or changes nothing and says why; a save writes it atomically. Main thread
// only; owned by whoever shows or uses the list.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavoli {

struct EngineEntry {
  QString name;
  QString path;
  int rankBase = 0;                 // 0: ranks 0..9 (h2e2); 1: ranks 1..10 (h3e3)
  QMap<QString, QString> options;   // option name -> value set by the user
  QStringList arguments;            // given to the executable as they are (no shell)
  int movetimeMs = 0;               // its time a move as a player; 0: the Level's
  bool operator==(const EngineEntry&) const = default;
};

class EngineList {
 public:
  static constexpr qint64 kMaxFileBytes = qint64{256} * 1024;

  [[nodiscard]] static QString defaultFileName();

  // The list in the file's text, or nothing with the reason in `error`.
  [[nodiscard]] static std::optional<QList<EngineEntry>> parse(const QString& text, QString& error);
  [[nodiscard]] static QString format(const QList<EngineEntry>& engines);

  // Reads a list file (a missing one is an empty list). False, with
  // errorString(), when it cannot be read or is not a list; the entries are
  // then unchanged.
  bool load(const QString& fileName = defaultFileName());
  // Writes the entries atomically to `fileName` (the file last loaded when
  // empty); the entries change only when the write succeeds.
  bool save(const QList<EngineEntry>& engines, const QString& fileName = QString());

  [[nodiscard]] QList<EngineEntry> engines() const { return engines_; }
  [[nodiscard]] const EngineEntry* find(const QString& name) const;
  [[nodiscard]] QString fileName() const { return fileName_; }
  [[nodiscard]] QString errorString() const { return error_; }

 private:
  QList<EngineEntry> engines_;
  QString fileName_ = defaultFileName();
  QString error_;
};

}  // namespace tavoli
