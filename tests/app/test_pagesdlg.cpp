// The settings dialog offscreen: showing fills every control from the record,
// the linked controls, what OK copies back and what it refuses, Cancel, the
// book chooser with its reload question, and the AI reset lent by the window.
// The record's store lives in a temporary folder; every box is answered here.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/enginelist.h"
#include "app/tpagesdlg.h"
#include "app/usersetting.h"
#include "game/userprompts.h"
#include "tests/app/answers.h"
#include "tests/app/testhome.h"

namespace tavoli {
namespace {

class PagesDlg : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    pointUserFoldersAt(home);  // the engines list is read from the test's own folder
    initSettings(false, 2);
    settings.oburl = home.filePath("missing.cob");
    setUserPrompts(&answers);
  }
  void TearDown() override {
    dialog.reset();
    setUserPrompts(nullptr);
  }
  void open(bool bookLoaded = false) {
    dialog = std::make_unique<TPagesDlg>(bookLoaded);
    dialog->show();
  }
  template <class Control>
  Control* get(const char* name) const {
    auto* control = dialog->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QCheckBox* box(const char* name) const { return get<QCheckBox>(name); }
  [[nodiscard]] int item(const char* group) const {
    const QList<QRadioButton*> buttons = get<QGroupBox>(group)->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i) {
      if (buttons[i]->isChecked()) return i;
    }
    return -1;
  }
  void chooseItem(const char* group, int index) const {
    get<QGroupBox>(group)->findChildren<QRadioButton*>().at(index)->click();
  }
  [[nodiscard]] QColor colour(const char* label) const {
    return get<QLabel>(label)->palette().color(QPalette::WindowText);
  }
  void ok() const { get<QPushButton>("OKBtn")->click(); }
  QString writeFile(const QString& name, const QByteArray& text) const {
    QFile file(home.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  }

  QTemporaryDir home;
  Answers answers;
  std::unique_ptr<TPagesDlg> dialog;
};

TEST_F(PagesDlg, HasItsCaptionsAndOpensOnTheAIOptions) {
  open();
  EXPECT_EQ(dialog->windowTitle(), "Configurations");
  EXPECT_GE(dialog->width(), 440);
  EXPECT_GE(dialog->height(), 304);
  const QTabWidget* pages = dialog->pages();
  ASSERT_EQ(pages->count(), 4);
  EXPECT_EQ(pages->tabText(0), "Application");
  EXPECT_EQ(pages->tabText(1), "Interface");
  EXPECT_EQ(pages->tabText(2), "Interaction");
  EXPECT_EQ(pages->tabText(3), "AI Options");
  EXPECT_EQ(pages->currentIndex(), 3);
  const struct {
    const char* name;
    const char* caption;
  } captions[] = {
      {"SemiCtrl", "Transparency"},
      {"chkupdate", "Check Update When Program Loads"},
      {"chkinfor", "Show Information Window"},
      {"CheckBox1", "Allow Multiple Application"},
      {"ddctrl", "AI Detect Death"},
      {"whoseTurnChk", "Upper-side Player First the Next New Game"},
      {"defencedchk", "Forced defence"},
      {"invalidmvmsgchk", "Invalid Move Message (Forced Defence)"},
      {"openbookchk", "Open Book"},
      {"HashChk", "Cache"},
      {"mtdchk", "MTD (with Cache)"},
      {"nullmovechk", "Null Move"},
      {"quietScanChk", "Quiescent Search."},
      {"aspirationchk", "Window"},
      {"obbut", "Browse"},
      {"OKBtn", "OK"},
      {"CancelBtn", "Cancel"},
      {"Button1", "Reset AI"},
  };
  for (const auto& c : captions) EXPECT_EQ(get<QAbstractButton>(c.name)->text(), c.caption) << c.name;
  EXPECT_EQ(get<QGroupBox>("BlueRad")->title(), "Blue Side");
  EXPECT_EQ(get<QGroupBox>("RedRad")->title(), "Red Side");
  EXPECT_EQ(get<QLineEdit>("aspirationwin")->maxLength(), 3);
  EXPECT_EQ(get<QComboBox>("ComboBox3")->itemText(6), "6 = TimeCritical");
  EXPECT_TRUE(get<QPushButton>("OKBtn")->isDefault());
}

TEST_F(PagesDlg, ShowingFillsEveryControlFromTheRecord) {
  settings.semitransparent = true;
  settings.semitransparency = 180;
  settings.chkupdate = false;
  settings.updateurl = "http://127.0.0.1/update.txt";
  settings.showinfor = false;
  settings.mapp = false;
  settings.detectDEAD = false;
  settings.whoseTurn = true;
  settings.forcedDefence = false;
  settings.invalidMVMsg = true;
  settings.blue = false;
  settings.red = true;
  settings.thinking = 6;
  settings.second = 32;
  settings.openbook = false;
  settings.mtd = false;
  settings.hash = false;
  settings.nullmove = false;
  settings.aspiration = true;
  settings.aspirationwin = 120;
  settings.threadNumber = 3;
  settings.threadPri = 7;
  const userSetting before = settings;
  open();

  EXPECT_TRUE(box("SemiCtrl")->isChecked());
  EXPECT_TRUE(get<QSlider>("TrackBar4Trans")->isEnabled());
  EXPECT_EQ(get<QSlider>("TrackBar4Trans")->value(), 180);
  EXPECT_EQ(get<QLabel>("barposition")->text(), "180");
  EXPECT_EQ(colour("barposition"), QColor(Qt::red));
  EXPECT_FALSE(box("chkupdate")->isChecked());
  EXPECT_EQ(get<QLineEdit>("updatetxt")->text(), "http://127.0.0.1/update.txt");
  EXPECT_FALSE(get<QLineEdit>("updatetxt")->isEnabled());
  EXPECT_FALSE(box("chkinfor")->isChecked());
  EXPECT_FALSE(box("CheckBox1")->isChecked());
  EXPECT_FALSE(box("ddctrl")->isChecked());
  EXPECT_TRUE(box("whoseTurnChk")->isChecked());
  EXPECT_FALSE(box("defencedchk")->isChecked());
  EXPECT_TRUE(box("invalidmvmsgchk")->isChecked());
  EXPECT_FALSE(box("invalidmvmsgchk")->isEnabled());
  EXPECT_EQ(item("BlueRad"), 0);
  EXPECT_EQ(item("RedRad"), 1);
  EXPECT_EQ(get<QSlider>("ThinkingPriTrackBar")->value(), 6);
  EXPECT_EQ(get<QComboBox>("secedit")->currentText(), "32");
  EXPECT_FALSE(box("openbookchk")->isChecked());
  EXPECT_FALSE(get<QPushButton>("obbut")->isEnabled());
  EXPECT_FALSE(box("mtdchk")->isChecked());
  EXPECT_FALSE(box("HashChk")->isChecked());
  EXPECT_TRUE(box("HashChk")->isEnabled());
  EXPECT_FALSE(box("nullmovechk")->isChecked());
  EXPECT_TRUE(box("quietScanChk")->isChecked());
  for (const char* fixed : {"mtdchk", "nullmovechk", "quietScanChk"}) EXPECT_FALSE(box(fixed)->isEnabled()) << fixed;
  EXPECT_TRUE(box("aspirationchk")->isChecked());
  EXPECT_EQ(get<QLineEdit>("aspirationwin")->text(), "120");
  EXPECT_TRUE(get<QLineEdit>("aspirationwin")->isEnabled());
  EXPECT_EQ(get<QComboBox>("ComboBox2")->currentText(), "3");
  EXPECT_EQ(get<QComboBox>("ComboBox3")->currentText(), "6 = TimeCritical");
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Openbook Not Found.");
  EXPECT_EQ(colour("obhint"), QColor(Qt::red));
  EXPECT_EQ(settings, before);  // showing alone changes nothing here

  // OK (Enter) with nothing touched gives the same record back.
  QTest::keyClick(dialog.get(), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(settings, before);
}

TEST_F(PagesDlg, WithoutABookFileOfTheirOwnTheBuiltInLinesAreSaid) {
  for (const char* name : {"Chess.dat", "", " "}) {
    settings.oburl = QString::fromLatin1(name);  // the default, found nowhere, or none at all
    open(true);
    EXPECT_EQ(get<QLabel>("obhint")->text(), "No book file named: the built-in lines are loaded.") << name;
    EXPECT_EQ(colour("obhint"), QColor(Qt::blue));
    dialog.reset();
  }
  settings.oburl = home.filePath("gone.cob");  // a book of their own, missing
  open(true);
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Openbook Not Found.");
  EXPECT_EQ(colour("obhint"), QColor(Qt::red));
}

TEST_F(PagesDlg, ShowingTellsWhetherTheBookFileIsLoaded) {
  settings.oburl = writeFile("Chess.dat", "H7E7H0G2\r\n");
  open(true);
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Database Selected.");
  EXPECT_EQ(colour("obhint"), QColor(Qt::blue));
  dialog.reset();
  open(false);
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Openbook Not Verified.");
  EXPECT_EQ(colour("obhint"), QColor(Qt::red));
}

TEST_F(PagesDlg, MtdForcesTheCacheEvenWhenCancelled) {
  settings.mtd = true;
  settings.hash = false;
  open();
  EXPECT_TRUE(box("HashChk")->isChecked());
  EXPECT_FALSE(box("HashChk")->isEnabled());
  EXPECT_TRUE(settings.hash);
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_TRUE(settings.hash);
}

TEST_F(PagesDlg, LinkedControlsFollowTheirBoxes) {
  settings.semitransparent = false;
  settings.chkupdate = false;
  settings.forcedDefence = false;
  settings.aspiration = false;
  settings.openbook = false;
  settings.mtd = false;
  settings.hash = false;
  open();
  const struct {
    const char* box;
    const char* follower;
  } links[] = {
      {"SemiCtrl", "TrackBar4Trans"},     {"chkupdate", "updatetxt"}, {"defencedchk", "invalidmvmsgchk"},
      {"aspirationchk", "aspirationwin"}, {"openbookchk", "obbut"},
  };
  for (const auto& link : links) {
    QWidget* follower = get<QWidget>(link.follower);
    EXPECT_FALSE(follower->isEnabled()) << link.follower;
    box(link.box)->click();
    EXPECT_TRUE(follower->isEnabled()) << link.follower;
    box(link.box)->click();
    EXPECT_FALSE(follower->isEnabled()) << link.follower;
  }
  get<QSlider>("TrackBar4Trans")->setValue(231);
  EXPECT_EQ(get<QLabel>("barposition")->text(), "231");

  // The cache box is free while MTD is off.
  box("HashChk")->click();
  EXPECT_TRUE(box("HashChk")->isChecked());
  box("HashChk")->click();
  EXPECT_FALSE(box("HashChk")->isChecked());
  EXPECT_TRUE(box("HashChk")->isEnabled());
}

TEST_F(PagesDlg, OkCopiesTheControlsIntoTheRecord) {
  open();
  box("SemiCtrl")->click();
  get<QSlider>("TrackBar4Trans")->setValue(151);
  box("chkupdate")->setChecked(false);
  get<QLineEdit>("updatetxt")->setText("http://example.invalid/u.txt");
  box("chkinfor")->setChecked(false);
  box("CheckBox1")->setChecked(false);
  box("ddctrl")->setChecked(false);
  box("whoseTurnChk")->setChecked(true);
  box("defencedchk")->setChecked(true);
  box("invalidmvmsgchk")->setChecked(false);
  chooseItem("BlueRad", 0);
  chooseItem("RedRad", 1);
  get<QSlider>("ThinkingPriTrackBar")->setValue(7);
  get<QComboBox>("secedit")->setCurrentIndex(31);
  box("openbookchk")->setChecked(false);
  box("aspirationchk")->setChecked(true);
  get<QLineEdit>("aspirationwin")->setText("250");
  get<QComboBox>("ComboBox2")->setCurrentIndex(15);
  get<QComboBox>("ComboBox3")->setCurrentIndex(0);
  box("deepmovechk")->setChecked(true);
  EXPECT_EQ(get<QComboBox>("strengthbox")->currentText(), "8 Full strength");
  get<QComboBox>("strengthbox")->setCurrentIndex(0);
  EXPECT_EQ(get<QComboBox>("strengthbox")->currentText(), "1 Beginner");
  EXPECT_EQ(get<QComboBox>("rulingsbox")->currentText(), "Asian rules");
  get<QComboBox>("rulingsbox")->setCurrentIndex(1);
  EXPECT_EQ(get<QComboBox>("rulingsbox")->currentText(), "Warn only");
  EXPECT_EQ(get<QSpinBox>("naturallimitedit")->value(), 60);
  get<QSpinBox>("naturallimitedit")->setValue(0);
  EXPECT_EQ(get<QSpinBox>("naturallimitedit")->text(), "Off");
  ok();

  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_TRUE(settings.semitransparent);
  EXPECT_EQ(settings.semitransparency, 151);
  EXPECT_FALSE(settings.chkupdate);
  EXPECT_EQ(settings.updateurl, "http://example.invalid/u.txt");
  EXPECT_FALSE(settings.showinfor);
  EXPECT_FALSE(settings.mapp);
  EXPECT_FALSE(settings.detectDEAD);
  EXPECT_TRUE(settings.whoseTurn);
  EXPECT_TRUE(settings.forcedDefence);
  EXPECT_FALSE(settings.invalidMVMsg);
  EXPECT_FALSE(settings.blue);
  EXPECT_TRUE(settings.red);
  EXPECT_EQ(settings.thinking, 7);
  EXPECT_EQ(settings.second, 32);
  EXPECT_FALSE(settings.openbook);
  EXPECT_TRUE(settings.aspiration);
  EXPECT_EQ(settings.aspirationwin, 250);
  EXPECT_EQ(settings.threadNumber, 16);
  EXPECT_EQ(settings.threadPri, 1);
  EXPECT_TRUE(settings.mtd);
  EXPECT_TRUE(settings.hash);
  EXPECT_TRUE(settings.deepmove);
  EXPECT_EQ(settings.strength, 1);
  EXPECT_FALSE(settings.rulings);
  EXPECT_EQ(settings.naturalLimit, 0);
  // OK leaves the store to the window, which saves everything at once.
  EXPECT_FALSE(settingsKeyExists());
}

TEST_F(PagesDlg, EachSideCanBePlayedByAListedEngine) {
  EngineList list;
  EngineEntry engine;
  engine.name = "Table Engine";
  engine.path = "/bin/true";
  ASSERT_TRUE(list.save({engine}));
  settings.blue = true;
  settings.red = false;
  settings.blueengine = "Gone";
  settings.redengine.clear();
  open();
  auto* blue = get<QComboBox>("BlueEngine");
  auto* red = get<QComboBox>("RedEngine");
  EXPECT_EQ(blue->currentText(), "Gone (not listed)");
  EXPECT_TRUE(blue->isEnabled());
  EXPECT_EQ(red->currentText(), "Our AI");
  EXPECT_FALSE(red->isEnabled()) << "a human side has no engine";
  blue->setCurrentIndex(blue->findText("Table Engine"));
  chooseItem("RedRad", 1);
  EXPECT_TRUE(red->isEnabled());
  ok();
  EXPECT_EQ(settings.blueengine, "Table Engine");
  EXPECT_TRUE(settings.redengine.isEmpty());
  EXPECT_TRUE(settings.red);
}

TEST_F(PagesDlg, AWindowOutsideItsRangeIsRefusedAndChangesNothing) {
  for (const char* text : {"251", "19", "ab", "", "-20", "1e2"}) {
    settings.aspiration = true;
    settings.aspirationwin = 77;
    const userSetting before = settings;
    answers.shown.clear();
    open();
    box("ddctrl")->click();  // an edit elsewhere is not applied either
    get<QLineEdit>("aspirationwin")->setText(text);
    ok();
    EXPECT_TRUE(dialog->isVisible()) << text;
    EXPECT_EQ(dialog->result(), QDialog::Rejected) << text;
    EXPECT_EQ(settings, before) << text;
    EXPECT_EQ(answers.shown, QStringList({"The Window value must be a whole number from 20 to 250."})) << text;

    get<QLineEdit>("aspirationwin")->setText(" 20 ");
    ok();
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << text;
    EXPECT_EQ(settings.aspirationwin, 20) << text;
    dialog.reset();
  }
}

TEST_F(PagesDlg, ALeftoverInTheSwitchedOffWindowKeepsTheStoredWidth) {
  settings.aspiration = true;
  settings.aspirationwin = 77;
  open();
  get<QLineEdit>("aspirationwin")->setText("9");
  box("aspirationchk")->click();
  ok();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_FALSE(settings.aspiration);
  EXPECT_EQ(settings.aspirationwin, 77);
}

TEST_F(PagesDlg, ListsShowTheirFirstItemForValuesTheyDoNotHold) {
  settings.threadNumber = 64;  // a machine with more processors than the list
  settings.threadPri = 9;
  settings.second = 40;
  open();
  EXPECT_EQ(get<QComboBox>("ComboBox2")->currentText(), "1");
  EXPECT_EQ(get<QComboBox>("ComboBox3")->currentText(), "0 = Idle");
  EXPECT_EQ(get<QComboBox>("secedit")->currentText(), "1");
  ok();
  EXPECT_EQ(settings.threadNumber, 1);
  EXPECT_EQ(settings.threadPri, 1);
  EXPECT_EQ(settings.second, 1);
}

TEST_F(PagesDlg, CancelDropsTheControlsButKeepsTheChosenBook) {
  const QString book = writeFile("mine.cob", "H2E2H9G7\r\n");
  const userSetting before = settings;
  open();
  answers.fileName = book;
  get<QPushButton>("obbut")->click();
  ASSERT_EQ(answers.asked.size(), 1u);
  EXPECT_EQ(answers.asked[0].title, "Select Open Book Database");
  EXPECT_TRUE(answers.asked[0].filter.startsWith("Chess Open Book Database (*.cob)"));
  EXPECT_EQ(answers.asked[0].defaultSuffix, "cob");
  EXPECT_EQ(answers.asked[0].directory, "./");  // the old book file is missing
  EXPECT_EQ(answers.shown, QStringList({"Like to reload OpenBook Database?"}));
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Database selected.");
  EXPECT_EQ(colour("obhint"), QColor(Qt::blue));
  EXPECT_EQ(settings.oburl, book);  // at once

  box("chkinfor")->click();
  get<QComboBox>("secedit")->setCurrentIndex(0);
  get<QPushButton>("CancelBtn")->click();
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  userSetting expected = before;
  expected.oburl = book;
  EXPECT_EQ(settings, expected);
  EXPECT_FALSE(dialog->bookLoaded());
}

TEST_F(PagesDlg, BrowseCancelledChangesNothing) {
  const QString book = writeFile("Chess.dat", "H7E7H0G2\r\n");
  settings.oburl = book;
  open(true);
  get<QPushButton>("obbut")->click();
  ASSERT_EQ(answers.asked.size(), 1u);
  EXPECT_EQ(answers.asked[0].directory, book);  // opens on the current book
  EXPECT_EQ(settings.oburl, book);
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Database Selected.");
}

TEST_F(PagesDlg, BrowseReloadsTheBookWhenAsked) {
  const QString book = writeFile("mine.cob", "H2E2H9G7\r\n");
  answers.fileName = book;
  answers.yes = true;
  std::vector<QString> loads;
  BookLoadResult next;
  open();
  dialog->setBookLoader([&](const QString& name) {
    loads.push_back(name);
    return next;
  });
  QPushButton* browse = get<QPushButton>("obbut");

  next.loaded = true;
  browse->click();
  EXPECT_EQ(loads, std::vector<QString>({book}));
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Database Reloaded!");
  EXPECT_EQ(colour("obhint"), QColor(Qt::blue));
  EXPECT_TRUE(dialog->bookLoaded());

  next.loaded = false;
  browse->click();
  EXPECT_EQ(answers.asked.back().directory, book);  // the chooser starts on the last choice
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Openbook Error!");
  EXPECT_EQ(colour("obhint"), QColor(Qt::red));
  EXPECT_FALSE(dialog->bookLoaded());

  // The built-in lines loaded, the chosen file could not be read.
  next.loaded = true;
  next.fileProblem = "unreadable";
  browse->click();
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Openbook Error!");
  EXPECT_TRUE(dialog->bookLoaded());

  // Declining the reload loads nothing.
  answers.yes = false;
  browse->click();
  EXPECT_EQ(loads.size(), 3u);
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Database selected.");

  // A chosen file that has gone meanwhile is reported, and nothing is asked.
  answers.shown.clear();
  answers.fileName = home.filePath("gone.cob");
  browse->click();
  EXPECT_EQ(settings.oburl, home.filePath("gone.cob"));
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Openbook Not Found.");
  EXPECT_TRUE(answers.shown.isEmpty());
}

TEST_F(PagesDlg, BrowseLoadsTheProgramBookByDefault) {
  const QString book = writeFile("mine.cob", "H2E2H9G7\r\n");
  answers.fileName = book;
  answers.yes = true;
  open();
  get<QPushButton>("obbut")->click();
  EXPECT_EQ(get<QLabel>("obhint")->text(), "Database Reloaded!");
  EXPECT_TRUE(dialog->bookLoaded());
  EXPECT_GT(openingBook().lineCount(), 0u);
}

TEST_F(PagesDlg, ResetAIShowsTheRecordAgainOnlyWhenItReset) {
  settings.second = 20;
  settings.aspirationwin = 99;
  settings.semitransparent = false;
  open();
  QPushButton* reset = get<QPushButton>("Button1");
  EXPECT_FALSE(reset->isEnabled());  // nothing to run yet

  int calls = 0;
  bool resets = false;
  dialog->setAIReset([&] {
    ++calls;
    if (resets) resetAIParameterSettings();
    return resets;
  });
  ASSERT_TRUE(reset->isEnabled());
  dialog->pages()->setCurrentIndex(0);
  box("SemiCtrl")->click();

  // Refused (the game is over, say): the controls stay as the user left them.
  reset->click();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(get<QComboBox>("secedit")->currentText(), "20");
  EXPECT_TRUE(box("SemiCtrl")->isChecked());
  EXPECT_EQ(dialog->pages()->currentIndex(), 0);

  resets = true;
  reset->click();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(get<QComboBox>("secedit")->currentText(), "6");
  EXPECT_EQ(get<QLineEdit>("aspirationwin")->text(), "50");
  EXPECT_FALSE(box("SemiCtrl")->isChecked());  // every control shows the record
  EXPECT_EQ(dialog->pages()->currentIndex(), 3);
  EXPECT_TRUE(dialog->isVisible());

  const QSettings stored(settingsLocation(), QSettings::IniFormat);
  EXPECT_EQ(stored.value("second").toString(), "6");
  EXPECT_EQ(stored.value("aspirationwin").toString(), "50");
}

}  // namespace
}  // namespace tavoli
