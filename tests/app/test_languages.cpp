// The interface in other languages: which language a setting and a desktop
// choose, every interface text translated in the languages marked complete
// (checked against the sources as they are now, through lupdate), and the
// window offscreen in each language.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>
#include <string>

#include "app/interfacelanguage.h"
#include "app/tpagesdlg.h"
#include "app/tmainform.h"
#include "app/usersetting.h"
#include "board/types.h"
#include "game/chessboard.h"
#include "game/notation.h"
#include "game/userprompts.h"
#include "tests/app/answers.h"
#include "tests/app/testhome.h"

namespace tavoli {
namespace {

// One case: the stored setting, the desktop's preferred languages in order, and the code expected.
struct Resolution {
  const char* setting;
  QStringList desktop;
  const char* language;
};

// "System", an empty setting and an unknown setting all follow the desktop list. The first entry
// that is English or has a catalogue wins. For example, with de-DE then vi-VN, German is skipped
// and vi is chosen; with en-GB first, the result stays en.
TEST(Language, SettingAndDesktopChooseTheLanguage) {
  const Resolution cases[] = {
      {"System", {"zh-Hans-CN", "en-US"}, "zh_CN"},
      {"System", {"zh-CN"}, "zh_CN"},
      {"System", {"zh-SG"}, "zh_CN"},
      {"System", {"zh-Hant-TW"}, "zh_TW"},
      {"System", {"zh-TW"}, "zh_TW"},
      {"System", {"zh-HK"}, "zh_TW"},
      {"System", {"vi-VN"}, "vi"},
      {"System", {"de-DE", "vi-VN"}, "vi"},     // the first language we speak
      {"System", {"en-GB", "zh-CN"}, "en"},     // English counts as spoken
      {"System", {"de-DE", "fr-FR"}, "en"},     // none of ours: English
      {"System", {}, "en"},
      {"en", {"zh-CN"}, "en"},
      {"zh_TW", {"vi-VN"}, "zh_TW"},
      {"vi", {}, "vi"},
      {"klingon", {"zh-TW"}, "zh_TW"},          // an unknown setting follows the desktop
      {"", {"vi"}, "vi"},
  };
  // A failure prints the setting and the desktop list joined by commas.
  for (const Resolution& r : cases) {
    EXPECT_EQ(resolveLanguage(QLatin1String(r.setting), r.desktop), QLatin1String(r.language))
        << r.setting << " " << r.desktop.join(',').toStdString();
  }
}

// Other languages get their own guide page only where that resource exists; otherwise, and for an
// unknown code, the English page is used.
TEST(Language, GuidePageFallsBackToEnglish) {
  EXPECT_EQ(guidePage(QStringLiteral("en")), QStringLiteral("qrc:/guide/guide.html"));
  for (const char* code : {"zh_CN", "zh_TW", "vi"}) {
    const QString page = guidePage(QLatin1String(code));
    const QString own = QStringLiteral("qrc:/guide/guide_%1.html").arg(QLatin1String(code));
    // mid(3) drops "qrc", so "qrc:/guide/guide_vi.html" becomes ":/guide/guide_vi.html", the
    // resource path that QFile can check.
    EXPECT_EQ(page, QFile::exists(own.mid(3)) ? own : QStringLiteral("qrc:/guide/guide.html")) << code;
  }
  EXPECT_EQ(guidePage(QStringLiteral("xx")), QStringLiteral("qrc:/guide/guide.html"));
}

// The languages whose file is marked complete (translations/languages.cmake).
QStringList completeLanguages() {
  // The macro holds a semicolon-separated list. SkipEmptyParts makes an empty macro give no
  // languages, and the suite then has no instances.
  return QString::fromLatin1(TAVOLI_COMPLETE_LANGUAGES).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Everything needed to look a text up in a QTranslator.
struct Message {
  QString context;
  QString source;
  QString comment;  // the disambiguation, as tr()'s second argument
  // Set from the message's numerus="yes" attribute.
  bool numerus = false;
};

// The text of the element the reader is on; lupdate writes control
// characters as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml) {
  // Gathers character data up to the element's own end tag. Each <byte> element adds one
  // character: its value is parsed as hex after a leading "x" and as decimal otherwise. The byte
  // elements' own end tags do not stop the loop.
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement() && xml.name() == u"byte") {
      const QString value = xml.attributes().value(QLatin1String("value")).toString();
      text += value.startsWith(QLatin1Char('x')) ? QChar(value.mid(1).toUShort(nullptr, 16)) : QChar(value.toUShort());
    } else if (xml.isEndElement() && xml.name() != u"byte") {
      break;
    }
  }
  return text;
}

// Every message of a .ts file.
std::vector<Message> readMessages(const QString& fileName) {
  // Only start elements matter. <context> resets the context name, and each <message> starts a
  // record with that context and its numerus flag. The record is pushed at <translation>, so its
  // source and comment must come earlier in the file.
  std::vector<Message> messages;
  QFile file(fileName);
  // An unreadable file gives an empty list, which the caller's check on an empty result catches.
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message current;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == u"context") {
      context.clear();
    } else if (name == u"name" && context.isEmpty()) {
      context = elementText(xml);
    } else if (name == u"message") {
      current = Message{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
    } else if (name == u"source") {
      current.source = elementText(xml);
    } else if (name == u"comment") {
      current.comment = elementText(xml);
    } else if (name == u"translation") {
      messages.push_back(current);
    }
  }
  // A parse error is reported, but the messages read so far are still returned.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

class Completeness : public ::testing::TestWithParam<QString> {};

// The project's script scans the current sources into a fresh .ts file. Every text found there is
// then looked up in the compiled catalogue from the resources, and any text with an empty result
// is listed.
TEST_P(Completeness, EveryInterfaceTextIsTranslated) {
  const QString language = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The texts the sources hold now, whatever the committed file says.
  const QString scanned = dir.filePath(QStringLiteral("scan.ts"));
  QProcess lupdate;
  lupdate.start(QStringLiteral("bash"), {QStringLiteral(TAVOLI_SOURCE_DIR "/tools/update-translation.sh"), language,
                                         scanned});
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  // The script exits with 77 when lupdate is missing, and the test skips rather than fails.
  if (lupdate.exitCode() == 77) GTEST_SKIP() << "lupdate is not installed (package qt6-l10n-tools)";
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  const std::vector<Message> messages = readMessages(scanned);
  ASSERT_FALSE(messages.empty());

  QTranslator catalogue;
  ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/tavoli_%1.qm").arg(language)));
  QStringList missing;
  for (const Message& m : messages) {
    const QByteArray context = m.context.toUtf8();
    const QByteArray source = m.source.toUtf8();
    const QByteArray comment = m.comment.toUtf8();
    // The comment is passed as null when empty, so texts without a disambiguation match. Plural
    // texts are looked up with n = 1 and all others with −1.
    const QString translated = catalogue.translate(context.constData(), source.constData(),
                                                   comment.isEmpty() ? nullptr : comment.constData(),
                                                   m.numerus ? 1 : -1);
    if (translated.isEmpty()) missing << QStringLiteral("%1: \"%2\"").arg(m.context, m.source);
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of " << messages.size() << " texts have no "
                                 << language.toStdString() << " translation:\n"
                                 << missing.join(QLatin1Char('\n')).toStdString();
}

// The list of complete languages may be empty, which would leave this suite without instances.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Completeness);
// Each instance is named by its code, for example
// Translations/Completeness.EveryInterfaceTextIsTranslated/vi.
INSTANTIATE_TEST_SUITE_P(Translations, Completeness, ::testing::ValuesIn(completeLanguages()),
                         [](const auto& test) { return test.param.toStdString(); });

// The native names of the King the game-over box must use.
struct WindowCase {
  const char* language;
  // Finding any one of these in the box is enough.
  QStringList kingNames;
};

// Settings start quietly in a temporary home. TearDown destroys the window before installing
// English again, so later tests start in English.
class TranslatedWindow : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    startQuietSettingsIn(home);
    setUserPrompts(&answers);
  }
  void TearDown() override {
    window.reset();
    installLanguage(QStringLiteral("en"));
    setUserPrompts(nullptr);
  }
  // The catalogue's text for a source, or nothing while it is not translated.
  [[nodiscard]] QString translated(const char* context, const char* source) const {
    // An empty string means the catalogue lacks the text, which the tests read as not yet
    // translated.
    return catalogue.translate(context, source);
  }

  QTemporaryDir home;
  Answers answers;
  // Used here only for looking up expected texts; the shown code never installs it.
  QTranslator catalogue;
  std::unique_ptr<TMainForm> window;
};

TEST_P(TranslatedWindow, CaptionMenusAndGameOverBoxAreInTheLanguage) {
  const WindowCase& w = GetParam();
  const QString language = QLatin1String(w.language);
  ASSERT_TRUE(installLanguage(language));
  EXPECT_EQ(installedLanguage(), language);
  ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/tavoli_%1.qm").arg(language)));

  // The texts checked below; a file still being written skips, a file marked
  // complete must have them.
  const char* const menus[] = {"&File", "&Edit", "&Tools", "&Help"};
  // ready holds only when every text checked below has a translation.
  bool ready = !translated("tavoli::TMainForm", "%1 [RELEASE]").isEmpty() &&
               !translated("tavoli::TMainForm", "Tavoli Chinese Chess").isEmpty() &&
               !translated("tavoli::ChessBoard", "Game Over: %1 dies...\r\n\r\n%2 wins! ").isEmpty() &&
               !translated("Notation", "Blue King").isEmpty();
  for (const char* menu : menus) ready = ready && !translated("tavoli::TMainForm", menu).isEmpty();
  if (!ready) {
    // Only a language not marked complete may skip.
    ASSERT_FALSE(completeLanguages().contains(language)) << "the complete file lacks the window's texts";
    GTEST_SKIP() << w.language << " does not translate the caption, the menus and the game-over box yet";
  }

  window = std::make_unique<TMainForm>();
  window->show();
  const QString title = translated("tavoli::TMainForm", "Tavoli Chinese Chess");
  EXPECT_FALSE(title.isEmpty());
  // The expected caption is the application title with the English program name replaced by its
  // translation, set into the translated "%1 [RELEASE]" pattern.
  QString caption = settings.applicationTitle;
  caption.replace(QStringLiteral("Tavoli Chinese Chess"), title);
  EXPECT_EQ(window->windowTitle(), translated("tavoli::TMainForm", "%1 [RELEASE]").arg(caption)) << window->windowTitle().toStdString();
  EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("Tavoli Chinese Chess")));

  QStringList titles;
  for (QAction* a : window->menuBar()->actions()) titles << a->text();
  for (const char* menu : menus) {
    EXPECT_TRUE(titles.contains(translated("tavoli::TMainForm", menu))) << menu << " in " << titles.join(' ').toStdString();
    EXPECT_FALSE(titles.contains(QLatin1String(menu))) << menu;
  }

  // The box's English text for this call is the one excluded below, so an equal text would mean it
  // was not translated.
  window->controller()->gameOver(Top);
  ASSERT_FALSE(answers.shown.isEmpty());
  const QString box = answers.shown.last();
  EXPECT_NE(box, QStringLiteral("Game Over: Blue King dies...\r\n\r\nRed King wins! "));
  bool named = false;
  for (const QString& king : w.kingNames) named = named || box.contains(king);
  EXPECT_TRUE(named) << box.toStdString();
  // pieceName reads the installed catalogue, so its name for TopKing must appear in the box as
  // well.
  EXPECT_TRUE(box.contains(pieceName(TopKing, false))) << box.toStdString();
}

// A window built in English says its menus and caption in the new language
// as soon as the catalogue is installed, and English again after.
TEST_P(TranslatedWindow, ChangingTheLanguageRetranslatesTheOpenWindow) {
  // The catalogue is loaded only to check that the menus and title are translated; languages
  // without them skip.
  const QString language = QLatin1String(GetParam().language);
  ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/tavoli_%1.qm").arg(language)));
  if (translated("tavoli::TMainForm", "&File").isEmpty() || translated("tavoli::TMainForm", "&Tools").isEmpty() ||
      translated("tavoli::TMainForm", "Tavoli Chinese Chess").isEmpty())
    GTEST_SKIP() << GetParam().language << " does not translate the menus yet";
  ASSERT_TRUE(installLanguage(QStringLiteral("en")));
  window = std::make_unique<TMainForm>();
  window->show();
  const auto titles = [this] {
    QStringList all;
    for (QAction* a : window->menuBar()->actions()) all << a->text();
    return all;
  };
  const QString english = window->windowTitle();
  ASSERT_TRUE(titles().contains(QStringLiteral("&File")));

  ASSERT_TRUE(installLanguage(language));
  // Any queued LanguageChange events are delivered at once, so the window has retranslated before
  // the checks, with no event loop running.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_TRUE(titles().contains(translated("tavoli::TMainForm", "&File"))) << titles().join(' ').toStdString();
  EXPECT_TRUE(titles().contains(translated("tavoli::TMainForm", "&Tools")));
  EXPECT_FALSE(titles().contains(QStringLiteral("&File")));
  EXPECT_TRUE(window->windowTitle().contains(translated("tavoli::TMainForm", "Tavoli Chinese Chess")))
      << window->windowTitle().toStdString();

  ASSERT_TRUE(installLanguage(QStringLiteral("en")));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_TRUE(titles().contains(QStringLiteral("&File")));
  // After switching back, the caption must equal the one the window had at the start.
  EXPECT_EQ(window->windowTitle(), english);
}

// One instance per language, each with the king names its box may use, named by its code.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow,
                         ::testing::Values(WindowCase{"zh_CN", {QStringLiteral("\u5E05"), QStringLiteral("\u5C06")}},
                                           WindowCase{"zh_TW", {QStringLiteral("\u5E25"), QStringLiteral("\u5C07")}},
                                           WindowCase{"vi", {QStringLiteral("T\u01B0\u1EDBng")}}),
                         [](const auto& test) { return std::string(test.param.language); });

// The settings dialog's first page offers the languages by their own names
// and OK stores the chosen one's code.
TEST(Language, SettingsDialogStoresTheChosenCode) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // Settings and user folders both point into the temporary home, so the dialog's OK writes
  // nothing to the real user's settings.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  pointUserFoldersAt(home);
  initSettings(false, 2);
  EXPECT_EQ(settings.language, QStringLiteral("System"));
  TPagesDlg dialog(false);
  dialog.show();
  auto* list = dialog.findChild<QComboBox*>(QStringLiteral("languageList"));
  ASSERT_NE(list, nullptr);
  // The combo shows each language in its own name, with the code as item data, in this order.
  const QStringList names{QStringLiteral("System"), QStringLiteral("English"), QStringLiteral("\u7B80\u4F53\u4E2D\u6587"),
                          QStringLiteral("\u7E41\u9AD4\u4E2D\u6587"), QStringLiteral("Ti\u1EBFng Vi\u1EC7t")};
  const QStringList codes{"System", "en", "zh_CN", "zh_TW", "vi"};
  ASSERT_EQ(list->count(), names.size());
  for (int i = 0; i < list->count(); ++i) {
    EXPECT_EQ(list->itemText(i), names[i]);
    EXPECT_EQ(list->itemData(i).toString(), codes[i]);
  }
  EXPECT_EQ(list->currentIndex(), 0);
  // The index in `codes` can be used for the combo because the loop above checked that both lists
  // match item by item.
  list->setCurrentIndex(codes.indexOf("zh_TW"));
  dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  EXPECT_EQ(settings.language, QStringLiteral("zh_TW"));
  // A stored code wins over the desktop, so a vi-VN desktop still gives zh_TW.
  EXPECT_EQ(resolveLanguage(settings.language, {QStringLiteral("vi-VN")}), QStringLiteral("zh_TW"));
}

// With no catalogue installed the window and its texts are the English ones.
TEST(Language, EnglishInstallsNoCatalogue) {
  ASSERT_TRUE(installLanguage(QStringLiteral("en")));
  EXPECT_EQ(installedLanguage(), QStringLiteral("en"));
  EXPECT_EQ(pieceName(TopKing, false), QStringLiteral("Blue King"));
  // Move 1 is written with a "1." prefix, the piece name, a tab, then the from and to squares.
  EXPECT_EQ(moveText(1, makeMove(BottomCannon, {2, 8}, {5, 8}, 0), false), QStringLiteral("1.Red Cannon\t(2,8)->(5,8)"));
}

}  // namespace
}  // namespace tavoli
