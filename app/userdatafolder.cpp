/*
 * Reads and writes small UTF-8 text files in the per-user data folder. readText rejects files that
 * are unreadable, over the cap, invalid UTF-8 or contain NUL bytes. writeText creates the folder
 * and writes through QSaveFile.
 */
#include "app/userdatafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace tavoli {

QString UserDataFolder::path() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString UserDataFolder::filePath(const QString& name) { return path() + QLatin1Char('/') + name; }

bool UserDataFolder::readText(const QString& fileName, qint64 maxBytes, QString& text, QString& error) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QCoreApplication::translate("UserDataFolder", "Cannot read %1: %2").arg(fileName, file.errorString());
    return false;
  }
  // The reported size is checked first. Then one byte beyond the cap is read, because the size can
  // differ from what is actually read: with maxBytes 100, up to 101 bytes are read and 101 means
  // too large.
  if (file.size() > maxBytes) {
    error = QCoreApplication::translate("UserDataFolder", "%1 is too large (over %2 bytes).").arg(fileName).arg(maxBytes);
    return false;
  }
  const QByteArray bytes = file.read(maxBytes + 1);
  if (bytes.size() > maxBytes) {
    error = QCoreApplication::translate("UserDataFolder", "%1 is too large (over %2 bytes).").arg(fileName).arg(maxBytes);
    return false;
  }
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString decoded = decoder.decode(bytes);
  // A NUL byte is valid UTF-8 but is taken as a sign of a binary file.
  if (decoder.hasError() || bytes.contains('\0')) {
    error = QCoreApplication::translate("UserDataFolder", "%1 is not a text file.").arg(fileName);
    return false;
  }
  text = decoded;
  return true;
}

bool UserDataFolder::writeText(const QString& fileName, const QString& text, QString& error) {
  const QString folder = QFileInfo(fileName).absolutePath();
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(folder)) {
    error = QCoreApplication::translate("UserDataFolder", "Cannot create the folder %1.").arg(folder);
    return false;
  }
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    error = QCoreApplication::translate("UserDataFolder", "Cannot write %1: %2").arg(fileName, file.errorString());
    return false;
  }
  const QByteArray bytes = text.toUtf8();
  // A short write or a failed commit discards the temporary file, so any previous file stays as it
  // was.
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    error = QCoreApplication::translate("UserDataFolder", "Cannot write %1: %2").arg(fileName, file.errorString());
    file.cancelWriting();
    return false;
  }
  return true;
}

}  // namespace tavoli
