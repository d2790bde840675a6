#include "app/usersetting.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <QVariant>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/appinfo.h"

namespace tavoli {

userSetting settings;

namespace {

const QString kRegistryKey = QStringLiteral("Software\\Tavoli Chinese Chess");
const QString kProductName = QStringLiteral("Tavoli Chinese Chess");
const QString kApplicationTitleValue = QStringLiteral("Application Title");
const QString kVersionValue = QStringLiteral("Version");

// Where the maker's update text would be fetched from. This build has no
// update server, so the check has nothing to ask until the user sets one.
constexpr const char* kBuiltInUpdateUrl = "";

using Member = std::variant<bool userSetting::*, int userSetting::*, quint8 userSetting::*, QString userSetting::*>;

// One stored field. The default is written as it would be stored, so the
// defaults go through the same conversion as loaded values; nullptr means the
// default is not this table's to give (the thread count comes from the
// machine). `low`..`high` is the accepted range of a number on load.
struct Field {
  const char* name;
  Member member;
  const char* defaultText;
  int low = 0;
  int high = 0;
};

// Every stored field of userSetting, in declared order, with its default.
constexpr std::array kFields = {
    Field{"stayattop", &userSetting::stayattop, "false"},
    Field{"semitransparency", &userSetting::semitransparency, "200", 150, 255},
    Field{"semitransparent", &userSetting::semitransparent, "false"},
    Field{"detectDEAD", &userSetting::detectDEAD, "true"},
    Field{"whoseTurn", &userSetting::whoseTurn, "false"},
    Field{"invalidMVMsg", &userSetting::invalidMVMsg, "true"},
    Field{"forcedDefence", &userSetting::forcedDefence, "false"},
    Field{"blue", &userSetting::blue, "true"},
    Field{"red", &userSetting::red, "false"},
    Field{"thinking", &userSetting::thinking, "4", 1, 7},
    Field{"quietScan", &userSetting::quietScan, "true"},
    Field{"second", &userSetting::second, "6", 1, 32},
    Field{"aspiration", &userSetting::aspiration, "false"},
    Field{"aspirationwin", &userSetting::aspirationwin, "50", 20, 250},
    Field{"chkupdate", &userSetting::chkupdate, "true"},
    Field{"showinfor", &userSetting::showinfor, "true"},
    Field{"openbook", &userSetting::openbook, "true"},
    Field{"oburl", &userSetting::oburl, "Chess.dat"},
    Field{"hash", &userSetting::hash, "true"},
    Field{"mtd", &userSetting::mtd, "true"},
    Field{"nullmove", &userSetting::nullmove, "true"},
    Field{"updateurl", &userSetting::updateurl, kBuiltInUpdateUrl},
    Field{"mapp", &userSetting::mapp, "true"},
    Field{"threadNumber", &userSetting::threadNumber, nullptr, 1, 32},
    Field{"threadPri", &userSetting::threadPri, "4", 1, 7},
    Field{"sound", &userSetting::sound, "true"},
    Field{"animation", &userSetting::animation, "true"},
    Field{"obformat", &userSetting::obformat, "false"},
    Field{"revimg", &userSetting::revimg, "false"},
    Field{"boardimg", &userSetting::boardimg, "Default: White"},
    Field{"chessimg", &userSetting::chessimg, ""},
    Field{"deepmove", &userSetting::deepmove, "false"},
    Field{"strength", &userSetting::strength, "8", 1, 8},
    Field{"movenotation", &userSetting::movenotation, "words"},
    Field{"winsize", &userSetting::winsize, ""},
    Field{"winmax", &userSetting::winmax, "false"},
    Field{"movedots", &userSetting::movedots, "true"},
    Field{"checkglow", &userSetting::checkglow, "true"},
    Field{"filenumbers", &userSetting::filenumbers, "false"},
    Field{"autoplay", &userSetting::autoplay, "false"},
    Field{"rulings", &userSetting::rulings, "true"},
    Field{"naturalLimit", &userSetting::naturalLimit, "60", 0, 999},
    Field{"blueengine", &userSetting::blueengine, ""},
    Field{"redengine", &userSetting::redengine, ""},
    Field{"Language", &userSetting::language, "System"},
};

// The orders values are read and written in; every stored field is read,
// and obformat is the one field a full save leaves alone.
constexpr std::array kLoadOrder = {
    "chessimg",     "boardimg",      "updateurl",        "sound",
    "animation",    "revimg",        "obformat",         "mapp",
    "oburl",        "second",        "nullmove",         "mtd",
    "hash",         "blue",          "aspiration",       "red",
    "stayattop",    "openbook",      "semitransparent",  "whoseTurn",
    "invalidMVMsg", "forcedDefence", "detectDEAD",       "chkupdate",
    "showinfor",    "quietScan",     "semitransparency", "threadNumber",
    "threadPri",    "aspirationwin", "thinking",         "deepmove",
    "strength",
    "movenotation",
    "winsize",      "winmax",        "movedots",         "checkglow",
    "filenumbers",
    "autoplay",
    "rulings",      "naturalLimit",
    "blueengine",   "redengine",
    "Language",
};

constexpr std::array kSaveOrder = {
    "Application Title",
    "Version",
    "mapp",
    "stayattop",
    "semitransparent",
    "whoseTurn",
    "detectDEAD",
    "blue",
    "red",
    "quietScan",
    "forcedDefence",
    "invalidMVMsg",
    "semitransparency",
    "second",
    "aspiration",
    "aspirationwin",
    "thinking",
    "chkupdate",
    "showinfor",
    "openbook",
    "oburl",
    "hash",
    "mtd",
    "threadPri",
    "threadNumber",
    "nullmove",
    "sound",
    "animation",
    "revimg",
    "updateurl",
    "chessimg",
    "boardimg",
    "deepmove",
    "strength",
    "movenotation",
    "winsize",
    "winmax",
    "movedots",
    "checkglow",
    "filenumbers",
    "autoplay",
    "rulings",
    "naturalLimit",
    "blueengine",
    "redengine",
    "Language",
};

static_assert(kLoadOrder.size() == kFields.size());
static_assert(kSaveOrder.size() == kFields.size() + 1);  // - obformat + title + version

constexpr bool isFieldName(std::string_view name) {
  for (const Field& field : kFields) {
    if (name == field.name) return true;
  }
  return false;
}

// Every name from `skip` on is a field, and none comes twice: with the sizes
// above, the load order reads every field once.
template <std::size_t N>
constexpr bool allFieldNames(const std::array<const char*, N>& names, std::size_t skip = 0) {
  for (std::size_t i = skip; i < N; ++i) {
    if (!isFieldName(names[i])) return false;
    for (std::size_t j = i + 1; j < N; ++j) {
      if (std::string_view(names[i]) == names[j]) return false;
    }
  }
  return true;
}

// The AI options "Reset AI Parameters" puts back, in the order it writes them.
constexpr std::array kAIParameters = {
    "detectDEAD",    "invalidMVMsg", "forcedDefence", "thinking", "quietScan", "second",    "aspiration",
    "aspirationwin", "openbook",     "hash",          "mtd",      "nullmove",  "threadPri",
};

static_assert(allFieldNames(kLoadOrder));
static_assert(allFieldNames(kSaveOrder, 2));  // after "Application Title" and "Version"
static_assert(allFieldNames(kAIParameters));

const Field* findField(const QString& name) {
  for (const Field& field : kFields) {
    if (name == QLatin1String(field.name)) return &field;
  }
  return nullptr;
}

const Field& fieldNamed(const char* name) {
  const Field* field = findField(QString::fromLatin1(name));
  Q_ASSERT(field != nullptr);
  return *field;
}

// Number text as stored: decimal, blanks around it tolerated.
std::optional<int> parseNumber(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

bool inRange(const Field& field, int value) { return value >= field.low && value <= field.high; }

// Stores a stored-form text in the field. `checkRange` is off for the table's
// own defaults, which are right by construction.
void assignText(userSetting& record, const Field& field, const QString& text, bool checkRange) {
  std::visit(
      [&](auto member) {
        using Value = std::remove_reference_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<Value, bool>) {
          record.*member = parseFlag(text);
        } else if constexpr (std::is_same_v<Value, QString>) {
          record.*member = text;
        } else {
          const std::optional<int> value = parseNumber(text);
          if (value && (!checkRange || inRange(field, *value))) {
            record.*member = static_cast<Value>(*value);
          }
        }
      },
      field.member);
}

QString storedText(const userSetting& record, const Field& field) {
  return std::visit(
      [&](auto member) -> QString {
        using Value = std::remove_cv_t<std::remove_reference_t<decltype(record.*member)>>;
        if constexpr (std::is_same_v<Value, bool>) {
          return record.*member ? QStringLiteral("true") : QStringLiteral("false");
        } else if constexpr (std::is_same_v<Value, QString>) {
          return record.*member;
        } else {
          return QString::number(static_cast<int>(record.*member));
        }
      },
      field.member);
}

void setDefault(userSetting& record, const Field& field) {
  if (field.defaultText != nullptr) {
    assignText(record, field, QString::fromUtf8(field.defaultText), false);
  }
}

// The registry key "Software\<name>" below the current user maps onto the
// per-user configuration folder: "Software" is the registry's counterpart of
// that folder, and the key's own name serves as both QSettings organisation
// (the folder) and application (the file), which gives
// ~/.config/Tavoli Chinese Chess/Tavoli Chinese Chess.conf. Fallbacks are off:
// only the current user's own values count, never system-wide files.
struct StoreName {
  QString organisation;
  QString application;
};

StoreName storeName(const QString& registryKey) {
  QStringList parts = registryKey.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0) {
    parts.removeFirst();
  }
  if (parts.isEmpty()) parts.append(kProductName);
  return {parts.first(), parts.last()};
}

class Store {
 public:
  Store() : Store(names()) {}
  explicit Store(const StoreName& name)
      : store_(QSettings::NativeFormat, QSettings::UserScope, name.organisation, name.application) {
    store_.setFallbacksEnabled(false);
  }
  // A copy of the store in a file of its own; the native format is this one.
  explicit Store(const QString& iniFile) : store_(iniFile, QSettings::IniFormat) { store_.setFallbacksEnabled(false); }
  QSettings& operator*() { return store_; }
  QSettings* operator->() { return &store_; }

 private:
  static StoreName names() { return storeName(settings.registryKey.isEmpty() ? kRegistryKey : settings.registryKey); }
  QSettings store_;
};

// A value that is missing, empty or not plain text counts as not stored.
std::optional<QString> readText(const QSettings& store, const char* name) {
  const QVariant value = store.value(QLatin1String(name));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  QString text = value.toString();
  if (text.isEmpty()) return std::nullopt;
  return text;
}

int digitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The first characters of the value or list element that starts at `at`, as
// the store's reader unescapes them: blanks before it skipped, quotes
// joining, escapes decoded (a numeric one takes every digit that follows),
// up to the next unquoted "," or ";".
std::u16string elementPrefix(QByteArrayView line, qsizetype at, bool quoted, std::size_t length) {
  std::u16string out;
  while (!quoted && at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  while (at < line.size() && out.size() < length) {
    const char c = line[at++];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ',' || c == ';')) {
      break;
    } else if (c != '\\') {
      out += static_cast<char16_t>(static_cast<unsigned char>(c));
    } else if (at < line.size()) {
      const char e = line[at++];
      const int base = e == 'x' ? 16 : (e >= '0' && e <= '7' ? 8 : 0);
      if (base != 0) {
        unsigned code = 0;
        if (base == 8) --at;  // the first octal digit is the escape's own
        for (; at < line.size() && digitValue(line[at], base) >= 0; ++at) {
          code = (code * static_cast<unsigned>(base) + static_cast<unsigned>(digitValue(line[at], base))) & 0xFFFF;
        }
        out += static_cast<char16_t>(code);
      } else {
        constexpr std::string_view named = "a\ab\bf\fn\nr\rt\tv\v\"\"\\\\''??";
        for (std::size_t k = 0; k + 1 < named.size(); k += 2) {
          if (named[k] == e) out += static_cast<char16_t>(named[k + 1]);
        }
      }
    }
  }
  return out;
}

// Whether one line of the store may hold a value that the store's reader
// decodes from binary data: one beginning "@Variant(" or "@DateTime(",
// however escaped or quoted. A few bytes of such text can make the reader ask
// for gigabytes. Every place a value or list element can begin is tried (the
// line's start, after an unquoted "=", "," or ";", at a quote), which is
// more than the reader's rules, but this program's writer never puts either
// word after a lone "@". `quoted` is whether the line starts inside quotes,
// which a line continued from the one before may.
bool mayHoldEncodedValue(QByteArrayView line, bool quoted) {
  const auto encodedAt = [&](qsizetype at, bool inQuotes) {
    const std::u16string prefix = elementPrefix(line, at, inQuotes, 10);
    return prefix.starts_with(u"@Variant(") || prefix.starts_with(u"@DateTime(");
  };
  if (encodedAt(0, quoted)) return true;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\') {
      ++i;  // an escaped character neither quotes nor separates
    } else if (c == '"') {
      quoted = !quoted;
      if (encodedAt(i, !quoted)) return true;
    } else if (!quoted && (c == '=' || c == ',' || c == ';')) {
      if (encodedAt(i + 1, false)) return true;
    }
  }
  return false;
}

// The store's text without the values its reader would decode as binary
// data; nullopt when it has none. This program stores only text, and the
// writer never starts a text value with either word, so nothing written here
// is ever dropped. A line
// ending in a backslash continues on the next: such lines go or stay
// together, and a continued line is judged inside and outside quotes.
std::optional<QByteArray> withoutEncodedValues(const QByteArray& text) {
  QByteArray kept;
  QByteArray group;  // one line and the lines that continue it
  bool groupEncoded = false;
  bool dropped = false;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    qsizetype next = end;
    while (next < text.size() && (text[next] == '\n' || text[next] == '\r') && next - end < 2) ++next;
    const QByteArrayView line(text.constData() + start, end - start);
    // Only a continued line can start inside quotes; this writer never
    // continues one.
    const bool continued = !group.isEmpty();
    group.append(text.constData() + start, next - start);
    groupEncoded = groupEncoded || mayHoldEncodedValue(line, false) || (continued && mayHoldEncodedValue(line, true));
    if (!line.endsWith('\\') || next == text.size()) {
      if (groupEncoded) {
        dropped = true;
      } else {
        kept += group;
      }
      group.clear();
      groupEncoded = false;
    }
    start = next;
  }
  if (!dropped) return std::nullopt;
  return kept;
}

// The store's text without encoded values, when it has any.
std::optional<QByteArray> cleanedStoreText(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return withoutEncodedValues(file.readAll());
}

// Before a write, which reads and rewrites every value already stored: the
// store without its encoded values. False when it had some and could not be
// rewritten.
bool dropEncodedValues(const QString& fileName) {
  const std::optional<QByteArray> cleaned = cleanedStoreText(fileName);
  if (!cleaned) return true;
  QSaveFile file(fileName);
  return file.open(QIODevice::WriteOnly) && file.write(*cleaned) == cleaned->size() && file.commit();
}

bool finishWrite(QSettings& store) {
  store.sync();
  // A FormatError only says that the old file could not be read; what was set
  // has been written over it all the same.
  return store.status() != QSettings::AccessError;
}

}  // namespace

void initSettings(bool load) { initSettings(load, QThread::idealThreadCount()); }

void initSettings(bool load, int processorCount) {
  setDefaults();
  settings.threadNumber = processorCount;
  settings.threadPri = 4;
  if (load) loadSettings();
  settings.oburl = resolveDataPath(settings.oburl, QString());
}

void setDefaults() {
  settings.registryKey = kRegistryKey;
  settings.applicationTitle = kProductName + QLatin1Char(' ') + programVersion() + QLatin1Char(':') + fileVersion();
  for (const Field& field : kFields) setDefault(settings, field);
}

bool settingsKeyExists() {
  Store store;
  const QFileInfo file(store->fileName());
  return file.isFile() && file.isReadable();
}

bool loadSettings() {
  if (!settingsKeyExists()) return false;
  // A store with values that would be decoded as binary data (never written
  // here) is read from a copy without them; the store itself stays as it is.
  const std::optional<QByteArray> cleaned = cleanedStoreText(settingsLocation());
  QTemporaryFile copy;
  if (cleaned && !(copy.open() && copy.write(*cleaned) == cleaned->size() && copy.flush())) return false;
  Store store = cleaned ? Store(copy.fileName()) : Store();
  if (store->status() != QSettings::NoError) return false;
  for (const char* name : kLoadOrder) {
    if (const std::optional<QString> text = readText(*store, name)) {
      assignText(settings, fieldNamed(name), *text, true);
    }
  }
  return true;
}

bool saveSettings() {
  if (!dropEncodedValues(settingsLocation())) return false;
  Store store;
  if (!store->isWritable()) return false;
  for (const char* name : kSaveOrder) {
    const QString key = QLatin1String(name);
    if (key == kApplicationTitleValue) {
      store->setValue(key, settings.applicationTitle);
    } else if (key == kVersionValue) {
      store->setValue(key, programVersion() + QLatin1Char(':') + fileVersion());
    } else {
      store->setValue(key, storedText(settings, fieldNamed(name)));
    }
  }
  return finishWrite(*store);
}

bool writeSetting(const QString& name, const QString& text) {
  // A "/" or "\" would make a group (a subkey) instead of a value.
  if (name.trimmed().isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
    return false;
  }
  if (!dropEncodedValues(settingsLocation())) return false;
  Store store;
  if (!store->isWritable()) return false;
  store->setValue(name, text);
  return finishWrite(*store);
}

bool writeSettingValue(const QString& name) {
  const Field* field = findField(name);
  if (field == nullptr) return false;
  return writeSetting(name, storedText(settings, *field));
}

bool parseFlag(const QString& text) {
  if (text == QLatin1String("1")) return true;
  QString cleaned = text;
  for (QChar& c : cleaned) {
    const char16_t code = c.unicode();
    if ((code >= 7 && code <= 13) || code == u'~') {
      c = QLatin1Char(' ');
    } else if (code >= u'A' && code <= u'Z') {
      c = QChar(code + (u'a' - u'A'));
    }
  }
  // Blanks and control characters at either end do not count.
  qsizetype first = 0;
  qsizetype last = cleaned.size();
  while (first < last && cleaned.at(first).unicode() <= u' ') ++first;
  while (last > first && cleaned.at(last - 1).unicode() <= u' ') --last;
  return QStringView(cleaned).sliced(first, last - first) == QLatin1String("true");
}

bool resetAIParameterSettings() {
  for (const char* name : kAIParameters) setDefault(settings, fieldNamed(name));
  bool allWritten = true;
  for (const char* name : kAIParameters) {
    allWritten = writeSettingValue(QLatin1String(name)) && allWritten;
  }
  return allWritten;
}

QString defaultSettingText(const char* name) {
  const Field* field = findField(QString::fromLatin1(name));
  return field != nullptr && field->defaultText != nullptr ? QString::fromUtf8(field->defaultText) : QString();
}

std::optional<QSize> parseWindowSize(const QString& text) {
  const QStringList parts = text.trimmed().split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> width = parseNumber(parts[0]);
  const std::optional<int> height = parseNumber(parts[1]);
  const auto fits = [](const std::optional<int>& v) { return v && *v >= 200 && *v <= 20000; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return QSize(*width, *height);
}

QString builtInUpdateUrl() { return QString::fromUtf8(kBuiltInUpdateUrl); }

QString settingsLocation() { return Store()->fileName(); }

}  // namespace tavoli
