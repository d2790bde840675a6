#pragma once
// The per-user data folder (QStandardPaths::AppDataLocation) where the
// accessories keep their small files, because the executable's folder is not
// writable once the program is installed; and the one way they read and
// write those text files: reads are size-capped and must be UTF-8 text,
// writes are atomic (QSaveFile), so a failure leaves the old file whole.

#include <QString>

namespace tavoli {

class UserDataFolder {
 public:
  // The folder, without a trailing separator; it may not exist yet.
  [[nodiscard]] static QString path();
  [[nodiscard]] static QString filePath(const QString& name);

  // Reads a whole text file of at most maxBytes. False, with a reason in
  // `error`, when it cannot be read, is too large or is not text.
  static bool readText(const QString& fileName, qint64 maxBytes, QString& text, QString& error);
  // Writes atomically, creating the folder first. False, with a reason.
  static bool writeText(const QString& fileName, const QString& text, QString& error);
};

}  // namespace tavoli
