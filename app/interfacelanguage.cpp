#include "app/interfacelanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tavoli {

namespace {

// The installed catalogues: ours and Qt's base texts. Owned here for the whole
// run; replaced as a pair when the language changes.
std::unique_ptr<QTranslator> ownCatalogue;
std::unique_ptr<QTranslator> qtCatalogue;
QString current = QStringLiteral("en");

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
  for (std::unique_ptr<QTranslator>* catalogue : {&ownCatalogue, &qtCatalogue}) {
    if (*catalogue) {
      QCoreApplication::removeTranslator(catalogue->get());
      catalogue->reset();
    }
  }
  current = isSpoken(language) ? language : QStringLiteral("en");
  if (current == QLatin1String("en")) return true;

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
  return found;
}

QString installedLanguage() { return current; }

QString guidePage(const QString& language) {
  const QString own = QStringLiteral(":/guide/guide_%1.html").arg(language);
  if (language != QLatin1String("en") && QFile::exists(own)) return QStringLiteral("qrc") + own;
  return QStringLiteral("qrc:/guide/guide.html");
}

}  // namespace tavoli
