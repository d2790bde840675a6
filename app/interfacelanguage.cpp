#include "app/interfacelanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QTranslator>
#include <memory>
#include <optional>

namespace tavoli {

namespace {

// The installed catalogues: ours and Qt's base texts. Owned here for the whole
// run; replaced as a pair when the language changes.
std::unique_ptr<QTranslator> ownCatalogue;
std::unique_ptr<QTranslator> qtCatalogue;
QString current = QStringLiteral("en");

// Consulted before the catalogues, it answers nothing itself: it notes which
// message every text it sees made came from, so that a text can be said
// again in another language. Texts are made on the worker threads too.
class SourceNotes : public QTranslator {
 public:
  struct Note {
    QByteArray context;
    QByteArray source;
    QByteArray disambiguation;
  };

  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    if (context == nullptr || source == nullptr || n >= 0) return {};
    QString made = ownCatalogue ? ownCatalogue->translate(context, source, disambiguation, n) : QString();
    if (made.isEmpty()) made = QString::fromUtf8(source);
    const QMutexLocker lock(&mutex_);
    if (!notes_.contains(made)) notes_.insert(made, Note{context, source, disambiguation});
    return {};
  }
  [[nodiscard]] bool isEmpty() const override { return false; }

  [[nodiscard]] std::optional<Note> noteOn(const QString& text) const {
    const QMutexLocker lock(&mutex_);
    const auto found = notes_.constFind(text);
    return found == notes_.constEnd() ? std::nullopt : std::optional<Note>(*found);
  }

 private:
  mutable QMutex mutex_;
  mutable QHash<QString, Note> notes_;
};

std::unique_ptr<SourceNotes> sourceNotes;

bool isSpoken(const QString& code) {
  for (const LanguageChoice& choice : kLanguageChoices) {
    if (code == QLatin1String(choice.code) && code != QLatin1String("System")) return true;
  }
  return false;
}

// One entry of the desktop's list ("zh-Hant-TW", "vi-VN", "en-GB") to one of
// ours, or empty.
QString spokenFor(const QString& entry) {
  const QLocale locale(entry);
  switch (locale.language()) {
    case QLocale::English:
      return QStringLiteral("en");
    case QLocale::Vietnamese:
      return QStringLiteral("vi");
    case QLocale::Chinese: {
      // Traditional characters: by script when the entry names one, else by
      // the places that write them.
      if (locale.script() == QLocale::TraditionalChineseScript) return QStringLiteral("zh_TW");
      if (locale.script() == QLocale::SimplifiedChineseScript) return QStringLiteral("zh_CN");
      const QLocale::Territory place = locale.territory();
      const bool traditional =
          place == QLocale::Taiwan || place == QLocale::HongKong || place == QLocale::Macao;
      return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    }
    default:
      return {};
  }
}

}  // namespace

QString resolveLanguage(const QString& setting, const QStringList& uiLanguages) {
  if (isSpoken(setting)) return setting;
  for (const QString& entry : uiLanguages) {
    const QString spoken = spokenFor(entry);
    if (!spoken.isEmpty()) return spoken;
  }
  return QStringLiteral("en");
}

QString resolveLanguage(const QString& setting) { return resolveLanguage(setting, QLocale::system().uiLanguages()); }

bool installLanguage(const QString& language) {
  // Out of the way first: it reads the catalogue about to be replaced.
  if (sourceNotes) QCoreApplication::removeTranslator(sourceNotes.get());
  for (std::unique_ptr<QTranslator>* catalogue : {&ownCatalogue, &qtCatalogue}) {
    if (*catalogue) {
      QCoreApplication::removeTranslator(catalogue->get());
      catalogue->reset();
    }
  }
  current = isSpoken(language) ? language : QStringLiteral("en");
  // Installed last, so asked first, whatever comes after.
  const auto noteTexts = [] {
    if (!sourceNotes) sourceNotes = std::make_unique<SourceNotes>();
    QCoreApplication::installTranslator(sourceNotes.get());
  };
  if (current == QLatin1String("en")) {
    noteTexts();
    return true;
  }

  auto own = std::make_unique<QTranslator>();
  const bool found = own->load(QStringLiteral(":/i18n/tavoli_%1.qm").arg(current));
  if (found) {
    QCoreApplication::installTranslator(own.get());
    ownCatalogue = std::move(own);
  }
  // Qt's dialogs and standard buttons; missing when qt6-translations-l10n is
  // not installed, and then they stay English.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_%1").arg(current), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtCatalogue = std::move(qt);
  }
  noteTexts();
  return found;
}

QString installedLanguage() { return current; }

QString retranslated(const QString& text) {
  if (!sourceNotes || text.isEmpty()) return text;
  const std::optional<SourceNotes::Note> note = sourceNotes->noteOn(text);
  if (!note) return text;
  return QCoreApplication::translate(note->context.constData(), note->source.constData(),
                                     note->disambiguation.isEmpty() ? nullptr : note->disambiguation.constData());
}

QString guidePage(const QString& language) {
  const QString own = QStringLiteral(":/guide/guide_%1.html").arg(language);
  if (language != QLatin1String("en") && QFile::exists(own)) return QStringLiteral("qrc") + own;
  return QStringLiteral("qrc:/guide/guide.html");
}

}  // namespace tavoli
