/*
 * Reads and writes the user's engine list as JSON. parse wants an object holding an "engines"
 * array, checks every entry field by field and stops at the first fault with a translated message.
 * format writes the reverse form, with every field present except a zero move time. load and save
 * wrap these in the data folder's text reading and writing, and they commit engines_, fileName_
 * and error_ only on success, so a failed call leaves the previous list in place.
 */
#include "app/enginelist.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "app/userdatafolder.h"

namespace tavoli {

QString EngineList::defaultFileName() { return UserDataFolder::filePath(QStringLiteral("Engines.json")); }

std::optional<QList<EngineEntry>> EngineList::parse(const QString& text, QString& error) {
  QJsonParseError jsonError{};
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &jsonError);
  if (jsonError.error != QJsonParseError::NoError) {
    // The offset is a byte position in the UTF-8 encoding, because the parse runs on
    // text.toUtf8().
    error = QCoreApplication::translate("EngineList", "The engines list is not valid JSON: %1 at offset %2.")
                .arg(jsonError.errorString())
                .arg(jsonError.offset);
    return std::nullopt;
  }
  if (!doc.isObject() || !doc.object().value(QStringLiteral("engines")).isArray()) {
    error = QCoreApplication::translate("EngineList", "The engines list has no \"engines\" array.");
    return std::nullopt;
  }
  QList<EngineEntry> engines;
  QSet<QString> names;
  const QJsonArray array = doc.object().value(QStringLiteral("engines")).toArray();
  for (qsizetype i = 0; i < array.size(); ++i) {
    // Messages count entries from one, so the first array element is reported as "Engine 1".
    const qsizetype number = i + 1;
    if (!array[i].isObject()) {
      error = QCoreApplication::translate("EngineList", "Engine %1 in the list is not an object.").arg(number);
      return std::nullopt;
    }
    const QJsonObject o = array[i].toObject();
    EngineEntry e;
    // The name is trimmed before the duplicate check, so " A" and "A" clash; the path is kept
    // exactly as written.
    e.name = o.value(QStringLiteral("name")).toString().trimmed();
    e.path = o.value(QStringLiteral("path")).toString();
    if (e.name.isEmpty() || e.path.isEmpty()) {
      error = QCoreApplication::translate("EngineList", "Engine %1 in the list lacks a name or a path.").arg(number);
      return std::nullopt;
    }
    // Names must be unique because find returns the first entry with a matching name.
    if (names.contains(e.name)) {
      error = QCoreApplication::translate("EngineList", "The engine name \"%1\" appears twice in the list.").arg(e.name);
      return std::nullopt;
    }
    names.insert(e.name);
    const QJsonValue ranks = o.value(QStringLiteral("ranks"));
    if (!ranks.isUndefined()) {
      // JSON numbers are doubles, so 1.0 passes as base 1 while 0.5 or "1" fails; an absent key
      // leaves the default base 0.
      if (!ranks.isDouble() || (ranks.toDouble() != 0 && ranks.toDouble() != 1)) {
        error = QCoreApplication::translate("EngineList", "Engine \"%1\" has ranks other than 0 or 1.").arg(e.name);
        return std::nullopt;
      }
      e.rankBase = ranks.toInt();
    }
    const QJsonValue arguments = o.value(QStringLiteral("arguments"));
    if (!arguments.isUndefined()) {
      if (!arguments.isArray()) {
        error = QCoreApplication::translate("EngineList", "Engine \"%1\" has arguments that are not a list.").arg(e.name);
        return std::nullopt;
      }
      for (const QJsonValue& a : arguments.toArray()) {
        if (!a.isString()) {
          error = QCoreApplication::translate("EngineList", "Engine \"%1\" has an argument that is not text.").arg(e.name);
          return std::nullopt;
        }
        e.arguments.append(a.toString());
      }
    }
    const QJsonValue movetime = o.value(QStringLiteral("movetime"));
    if (!movetime.isUndefined()) {
      // The integer-cast comparison rejects fractions: 1500.5 is refused, while 1500 becomes
      // movetimeMs 1500. The cap of 3600000 ms is one hour.
      const double ms = movetime.toDouble(-1);
      if (!movetime.isDouble() || ms < 0 || ms > 3600000 || ms != static_cast<int>(ms)) {
        error = QCoreApplication::translate("EngineList", "Engine \"%1\" has a move time that is not a number of milliseconds.").arg(e.name);
        return std::nullopt;
      }
      e.movetimeMs = static_cast<int>(ms);
    }
    const QJsonValue options = o.value(QStringLiteral("options"));
    if (!options.isUndefined()) {
      if (!options.isObject()) {
        error = QCoreApplication::translate("EngineList", "Engine \"%1\" has options that are not an object.").arg(e.name);
        return std::nullopt;
      }
      const QJsonObject values = options.toObject();
      // Every option value must be JSON text, numbers and checks included, which matches the
      // dialog storing them as strings.
      for (auto it = values.begin(); it != values.end(); ++it) {
        if (!it.value().isString()) {
          error = QCoreApplication::translate("EngineList", "Engine \"%1\" has a value of option \"%2\" that is not text.").arg(e.name, it.key());
          return std::nullopt;
        }
        e.options.insert(it.key(), it.value().toString());
      }
    }
    engines.append(e);
  }
  return engines;
}

QString EngineList::format(const QList<EngineEntry>& engines) {
  QJsonArray array;
  for (const EngineEntry& e : engines) {
    QJsonObject o;
    o.insert(QStringLiteral("name"), e.name);
    o.insert(QStringLiteral("path"), e.path);
    o.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(e.arguments));
    // A zero move time is left out, so reading the file back keeps the default 0, which means the
    // Level's time.
    if (e.movetimeMs > 0) o.insert(QStringLiteral("movetime"), e.movetimeMs);
    o.insert(QStringLiteral("ranks"), e.rankBase);
    QJsonObject options;
    for (auto it = e.options.begin(); it != e.options.end(); ++it) options.insert(it.key(), it.value());
    o.insert(QStringLiteral("options"), options);
    array.append(o);
  }
  QJsonObject root;
  root.insert(QStringLiteral("engines"), array);
  return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

bool EngineList::load(const QString& fileName) {
  QList<EngineEntry> loaded;
  // A missing file is not an error. It loads as an empty list and still becomes fileName_, so a
  // later save without a name writes there.
  if (QFileInfo::exists(fileName)) {
    QString text;
    QString error;
    if (!UserDataFolder::readText(fileName, kMaxFileBytes, text, error)) {
      error_ = error;
      return false;
    }
    const std::optional<QList<EngineEntry>> parsed = parse(text, error);
    if (!parsed) {
      // Parse errors get the file name in front; read errors keep readText's own message
      // unchanged.
      error_ = QStringLiteral("%1: %2").arg(fileName, error);
      return false;
    }
    loaded = *parsed;
  }
  engines_ = loaded;
  fileName_ = fileName;
  error_.clear();
  return true;
}

bool EngineList::save(const QList<EngineEntry>& engines, const QString& fileName) {
  // An empty name reuses the last loaded or saved file, which starts as the default file in the
  // data folder.
  const QString target = fileName.isEmpty() ? fileName_ : fileName;
  QString error;
  if (!UserDataFolder::writeText(target, format(engines), error)) {
    error_ = error;
    return false;
  }
  engines_ = engines;
  fileName_ = target;
  error_.clear();
  return true;
}

// Points into engines_, so the pointer stays valid only until the next load or save replaces the
// list.
const EngineEntry* EngineList::find(const QString& name) const {
  for (const EngineEntry& e : engines_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace tavoli
