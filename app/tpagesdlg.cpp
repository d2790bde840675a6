/*
 * Shows the program's options as a modal dialog of four tab pages and writes them back into the
 * shared settings record. The constructor builds every page, then the OK, Cancel and Reset AI
 * buttons, and links controls across pages last. Each non-spontaneous showing reloads all controls
 * from settings through showSettings, so edits abandoned with Cancel are gone the next time. OK
 * checks the aspiration window and the window size first and, only if both pass, copies every
 * control back and accepts. The book loader and the AI reset are callables the owner can replace,
 * and browsing for a book writes its name into settings at once.
 */
#include "app/tpagesdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/enginelist.h"
#include "app/interfacelanguage.h"
#include "app/strengthnames.h"
#include "app/usersetting.h"
#include "game/userprompts.h"

namespace tavoli {

namespace {

// Item counts of the seconds and thread lists; their items read "1" up to the count, so index i
// shows i + 1.
constexpr int kLevelItems = 32;
constexpr int kThreadItems = 32;
// Inclusive bounds of the aspiration window that OK accepts; 0 lies outside them, so
// acceptSettings can use 0 to mean no valid width.
constexpr int kAspirationLow = 20;
constexpr int kAspirationHigh = 250;
// What OK stores when a list shows no number (the lists are filled and
// selected when the dialog is shown, so this guards only against a list
// that someone emptied): the usual level, and a priority just below normal.
constexpr int kDefaultSecond = 6;
constexpr int kDefaultThreadPri = 3;

// Text colours of the status labels, set through setStatus.
const QColor kGoodNews = Qt::blue;
const QColor kProblem = Qt::red;

// A directory of that name does not count; only an existing file does.
bool isExistingFile(const QString& name) {
  const QFileInfo info(name);
  return info.exists() && info.isFile();
}

// The colour goes into the palette's WindowText role, so it stays for any later setText on the
// same label.
void setStatus(QLabel* label, const QString& text, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setText(text);
}

// Item `value` - 1 of a list whose items are 1..count, or the first item when
// the value is not among them.
int listIndexOf(int value, int count) { return value >= 1 && value <= count ? value - 1 : 0; }

// Trims blanks and reads a base-10 int: " 45 " gives 45, while "4.5", "abc" or an empty text give
// no value.
std::optional<int> wholeNumber(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// The object name lets findChild look the widget up by name.
QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

// A count of 0 would leave the list empty, and its currentIndex would then be -1.
QComboBox* numberList(const char* name, int count, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QLatin1String(name));
  for (int i = 1; i <= count; ++i) list->addItem(QString::number(i));
  return list;
}

// A side's "Human"/"Computer" choice; the item number is the button's id.
QGroupBox* sideChoice(const char* name, const QString& caption, QButtonGroup*& items, QWidget* parent) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(QLatin1String(name));
  items = new QButtonGroup(group);
  auto* layout = new QVBoxLayout(group);
  const QString captions[] = {TPagesDlg::tr("Human"), TPagesDlg::tr("Computer")};
  for (int item = 0; item < 2; ++item) {
    auto* button = new QRadioButton(captions[item], group);
    button->setObjectName(QLatin1String(name) + QString::number(item));
    items->addButton(button, item);
    layout->addWidget(button);
  }
  return group;
}

// Below a side's choice: which engine plays it as "Computer", ours or one
// of Tools > Engines...
QComboBox* engineChoice(const char* name, QGroupBox* side, QButtonGroup* items) {
  auto* box = new QComboBox(side);
  box->setObjectName(QLatin1String(name));
  box->setToolTip(TPagesDlg::tr("Which engine plays this side when it is the computer's."));
  box->addItem(TPagesDlg::tr("Our AI"), QString());
  EngineList list;
  if (list.load()) {
    for (const EngineEntry& e : list.engines()) box->addItem(e.name, e.name);
  }
  side->layout()->addWidget(box);
  // idToggled fires for the button switched off as well as the one switched on, so the slot reads
  // checkedId rather than the signal's arguments; the list is usable only while Computer (id 1) is
  // chosen.
  QObject::connect(items, &QButtonGroup::idToggled, box, [box, items] { box->setEnabled(items->checkedId() == 1); });
  return box;
}

// Shows `name` (empty: ours), kept even when no longer listed.
void chooseEngine(QComboBox* box, const QString& name) {
  // An empty name finds the first item, whose data is empty. An unlisted name is appended once,
  // and on a later showing findData finds that added item, so it is not added twice.
  int at = box->findData(name);
  if (at < 0) {
    box->addItem(TPagesDlg::tr("%1 (not listed)").arg(name), name);
    at = box->count() - 1;
  }
  box->setCurrentIndex(at);
}

// The default loader: the file name is passed through the local file-system encoding before the
// shared opening book reads it.
BookLoadResult loadProgramBook(const QString& fileName) {
  return openingBook().loadBook(std::filesystem::path(QFile::encodeName(fileName).toStdString()));
}

}  // namespace

// Pages are built before the button row, and linkControls runs last because its connections need
// every control to exist already.
TPagesDlg::TPagesDlg(bool bookLoaded, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      bookLoaded_(bookLoaded),
      loadBook_(loadProgramBook) {
  setObjectName(QStringLiteral("PagesDlg"));
  setWindowTitle(tr("Configurations"));
  setModal(true);

  // Tabs are added in build order, so Application is 0, Interface 1, Interaction 2 and AI Options
  // 3; showSettings and acceptSettings switch pages by these numbers.
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  buildApplicationPage();
  buildInterfacePage();
  buildInteractionPage();
  buildAIOptionsPage();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(pages_, 1);
  buildButtonRow();
  auto* row = new QHBoxLayout;
  row->addWidget(Button1_);
  row->addStretch(1);
  row->addWidget(OKBtn_);
  row->addWidget(CancelBtn_);
  layout->addLayout(row);

  linkControls();

  // The form's own size unless the desktop's fonts need more room.
  setFixedSize(sizeHint().expandedTo(QSize(440, 304)));
}

// An empty reset disables Reset AI again, so the button can be clicked only while a reset is set.
void TPagesDlg::setAIReset(AIReset reset) {
  resetAI_ = std::move(reset);
  Button1_->setEnabled(static_cast<bool>(resetAI_));
}

// An empty loader restores the program's own, so loadBook_ is never empty when Browse calls it.
void TPagesDlg::setBookLoader(BookLoader loader) { loadBook_ = loader ? std::move(loader) : loadProgramBook; }

void TPagesDlg::buildApplicationPage() {
  auto* page = new QWidget;
  SemiCtrl_ = checkBox("SemiCtrl", tr("Transparency"), page);
  TrackBar4Trans_ = new QSlider(Qt::Horizontal, page);
  TrackBar4Trans_->setObjectName(QStringLiteral("TrackBar4Trans"));
  // The slider keeps every value inside 150..255, including one set from settings.
  TrackBar4Trans_->setRange(150, 255);
  TrackBar4Trans_->setToolTip(tr("Value valid from 150 to 255"));
  barposition_ = new QLabel(page);
  barposition_->setObjectName(QStringLiteral("barposition"));
  // Room for four digits, so the row does not shift as the number changes.
  barposition_->setMinimumWidth(barposition_->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
  // The label starts empty; its red stays, because the slider's updates change only its text.
  setStatus(barposition_, QString(), kProblem);
  chkupdate_ = checkBox("chkupdate", tr("Check Update When Program Loads"), page);
  updatetxt_ = new QLineEdit(page);
  updatetxt_->setObjectName(QStringLiteral("updatetxt"));
  updatetxt_->setToolTip(tr("Address of the update text: one line of version, download address and note"));
  chkinfor_ = checkBox("chkinfor", tr("Show Information Window"), page);
  CheckBox1_ = checkBox("CheckBox1", tr("Allow Multiple Application"), page);
  winsizetxt_ = new QLineEdit(page);
  winsizetxt_->setObjectName(QStringLiteral("winsizetxt"));
  winsizetxt_->setPlaceholderText(tr("classic"));
  winsizetxt_->setToolTip(tr("Width x height of the window in pixels, such as 1200x900; empty for the "
                                         "classic size. The window remembers the size you leave it at."));
  winmaxchk_ = checkBox("winmaxchk", tr("Maximised"), page);
  languageList_ = new QComboBox(page);
  languageList_->setObjectName(QStringLiteral("languageList"));
  // Each item's data is the language code that OK stores; only the "System" item is translated,
  // and the others show their own names.
  for (const LanguageChoice& choice : kLanguageChoices) {
    const QString code = QLatin1String(choice.code);
    //: The language setting's item that follows the desktop's language.
    languageList_->addItem(code == QLatin1String("System") ? tr("System") : QString::fromUtf8(choice.name), code);
  }

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(SemiCtrl_);
  auto* bar = new QHBoxLayout;
  bar->addSpacing(20);
  bar->addWidget(TrackBar4Trans_, 1);
  bar->addWidget(barposition_);
  layout->addLayout(bar);
  layout->addSpacing(6);
  layout->addWidget(chkupdate_);
  auto* address = new QHBoxLayout;
  address->addSpacing(20);
  address->addWidget(updatetxt_, 1);
  layout->addLayout(address);
  layout->addSpacing(6);
  layout->addWidget(chkinfor_);
  layout->addWidget(CheckBox1_);
  auto* window = new QHBoxLayout;
  window->addWidget(new QLabel(tr("Window size"), page));
  window->addWidget(winsizetxt_, 1);
  window->addWidget(winmaxchk_);
  layout->addLayout(window);
  auto* language = new QHBoxLayout;
  language->addWidget(new QLabel(tr("Language"), page));
  language->addWidget(languageList_);
  language->addStretch(1);
  layout->addLayout(language);
  layout->addStretch(1);
  pages_->addTab(page, tr("Application"));
}

void TPagesDlg::buildInterfacePage() {
  auto* page = new QWidget;
  ddctrl_ = checkBox("ddctrl", tr("AI Detect Death"), page);
  whoseTurnChk_ = checkBox("whoseTurnChk", tr("Upper-side Player First the Next New Game"), page);
  defencedchk_ = checkBox("defencedchk", tr("Forced defence"), page);
  invalidmvmsgchk_ = checkBox("invalidmvmsgchk", tr("Invalid Move Message (Forced Defence)"), page);
  movedotschk_ = checkBox("movedotschk", tr("Show where a picked-up piece may go"), page);
  checkglowchk_ = checkBox("checkglowchk", tr("Red glow around a King in check"), page);
  filenumberschk_ = checkBox("filenumberschk", tr("File numbers above and below the board"), page);
  autoplaychk_ = checkBox("autoplaychk", tr("Auto play: the AI plays on when both sides are its own"), page);
  rulingsbox_ = new QComboBox(page);
  rulingsbox_->setObjectName(QStringLiteral("rulingsbox"));
  rulingsbox_->addItems({tr("Asian rules"), tr("Warn only")});
  rulingsbox_->setToolTip(QStringLiteral(
      "Asian rules: a side that forces a repetition by perpetual check or chase loses, other repetitions and "
      "long games without a capture are drawn.\nWarn only: a repeated move is only reported."));
  // At 0 the box shows "Off" in place of the number, and 0 is still the value stored.
  naturallimitedit_ = new QSpinBox(page);
  naturallimitedit_->setObjectName(QStringLiteral("naturallimitedit"));
  naturallimitedit_->setRange(0, 999);
  naturallimitedit_->setSpecialValueText(tr("Off"));
  naturallimitedit_->setToolTip(
      tr("Moves by each side without a capture after which the game is drawn (0: no limit)."));

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(ddctrl_);
  layout->addWidget(whoseTurnChk_);
  layout->addWidget(defencedchk_);
  auto* message = new QHBoxLayout;
  message->addSpacing(20);  // it only matters under forced defence
  message->addWidget(invalidmvmsgchk_, 1);
  layout->addLayout(message);

  // The move list's notation; the stored value is the item's data.
  notationList_ = new QComboBox(page);
  notationList_->setObjectName(QStringLiteral("notationList"));
  notationList_->addItem(tr("Words: piece and squares"), QStringLiteral("words"));
  notationList_->addItem(tr("WXF (C2.5)"), QStringLiteral("wxf"));
  notationList_->addItem(tr("Chinese (%1)").arg(QStringLiteral("\u70AE\u4E8C\u5E73\u4E94")), QStringLiteral("chinese"));
  notationList_->addItem(tr("ICCS (H2-E2)"), QStringLiteral("iccs"));
  notationList_->addItem(tr("Coordinates (h2e2)"), QStringLiteral("uci"));
  auto* notation = new QHBoxLayout;
  notation->addWidget(new QLabel(tr("Move notation"), page));
  notation->addWidget(notationList_);
  notation->addStretch(1);
  layout->addLayout(notation);
  layout->addWidget(movedotschk_);
  layout->addWidget(checkglowchk_);
  layout->addWidget(filenumberschk_);
  layout->addWidget(autoplaychk_);
  auto* rulings = new QHBoxLayout;
  rulings->addWidget(new QLabel(tr("Repetition rulings"), page));
  rulings->addWidget(rulingsbox_);
  rulings->addSpacing(12);
  rulings->addWidget(new QLabel(tr("Natural limit (moves)"), page));
  rulings->addWidget(naturallimitedit_);
  rulings->addStretch(1);
  layout->addLayout(rulings);
  layout->addStretch(1);
  pages_->addTab(page, tr("Interface"));
}

void TPagesDlg::buildInteractionPage() {
  auto* page = new QWidget;
  // The side boxes come first, because each engine list is placed inside its side's box and tied
  // to that side's button group.
  BlueRad_ = sideChoice("BlueRad", tr("Blue Side"), blueItems_, page);
  RedRad_ = sideChoice("RedRad", tr("Red Side"), redItems_, page);
  blueEngine_ = engineChoice("BlueEngine", BlueRad_, blueItems_);
  redEngine_ = engineChoice("RedEngine", RedRad_, redItems_);
  ThinkingPriTrackBar_ = new QSlider(Qt::Horizontal, page);
  ThinkingPriTrackBar_->setObjectName(QStringLiteral("ThinkingPriTrackBar"));
  // Seven positions, 1 to 7, which OK stores straight into settings.thinking.
  ThinkingPriTrackBar_->setRange(1, 7);
  ThinkingPriTrackBar_->setSingleStep(1);
  ThinkingPriTrackBar_->setPageStep(1);
  ThinkingPriTrackBar_->setTickInterval(1);
  ThinkingPriTrackBar_->setTickPosition(QSlider::TicksBelow);
  ThinkingPriTrackBar_->setToolTip(tr("Priority of thinking thread"));

  auto* layout = new QVBoxLayout(page);
  auto* sides = new QHBoxLayout;
  sides->addWidget(BlueRad_, 1);
  sides->addWidget(RedRad_, 1);
  layout->addLayout(sides);
  layout->addSpacing(10);
  auto* priority = new QHBoxLayout;
  priority->addWidget(new QLabel(tr("Idle"), page));
  priority->addWidget(ThinkingPriTrackBar_, 1);
  priority->addWidget(new QLabel(tr("Time Critical"), page));
  layout->addLayout(priority);
  layout->addStretch(1);
  pages_->addTab(page, tr("Interaction"));
}

void TPagesDlg::buildAIOptionsPage() {
  auto* page = new QWidget;
  secedit_ = numberList("secedit", kLevelItems, page);
  strengthbox_ = new QComboBox(page);
  strengthbox_->setObjectName(QStringLiteral("strengthbox"));
  // Items run from WeakestStrength upward, so an item's index is its strength minus
  // WeakestStrength, both when shown and when stored.
  for (int step = WeakestStrength; step <= FullStrength; ++step)
    strengthbox_->addItem(QStringLiteral("%1 %2").arg(step).arg(strengthName(step)));
  strengthbox_->setToolTip(tr("How well the AI plays, from a beginner's opponent to its full strength."));
  openbookchk_ = checkBox("openbookchk", tr("Open Book"), page);
  obbut_ = new QPushButton(tr("Browse"), page);
  obbut_->setObjectName(QStringLiteral("obbut"));
  obbut_->setToolTip(tr("Click Browse to select open book database"));
  obbut_->setAutoDefault(false);
  obhint_ = new QLabel(page);
  obhint_->setObjectName(QStringLiteral("obhint"));
  HashChk_ = checkBox("HashChk", tr("Cache"), page);
  // Starts disabled; syncHashWithMtd and showSettings decide later whether it may be changed.
  HashChk_->setEnabled(false);
  mtdchk_ = checkBox("mtdchk", tr("MTD (with Cache)"), page);
  nullmovechk_ = checkBox("nullmovechk", tr("Null Move"), page);
  quietScanChk_ = checkBox("quietScanChk", tr("Quiescent Search."), page);
  // Shown, never changed here.
  for (QCheckBox* fixed : {mtdchk_, nullmovechk_, quietScanChk_}) fixed->setEnabled(false);
  deepmovechk_ = checkBox("deepmovechk", tr("Play the deepest search's move (stronger)"), page);
  deepmovechk_->setToolTip(QStringLiteral(
      "On: the AI plays the move of the deepest search that finished in its time, so longer levels play "
      "stronger.\nOff: it plays the move of its first search (four plies) and thinks on only to show the depth."));
  aspirationchk_ = checkBox("aspirationchk", tr("Window"), page);
  aspirationwin_ = new QLineEdit(page);
  aspirationwin_->setObjectName(QStringLiteral("aspirationwin"));
  // Three characters hold any value up to 250; the range itself is checked only when OK is
  // pressed.
  aspirationwin_->setMaxLength(3);
  aspirationwin_->setToolTip(tr("The value is from 20 to 250 exclusive."));
  aspirationwin_->setFixedWidth(aspirationwin_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  ComboBox2_ = numberList("ComboBox2", kThreadItems, page);
  ComboBox3_ = new QComboBox(page);
  ComboBox3_->setObjectName(QStringLiteral("ComboBox3"));
  // showSettings selects item threadPri - 1 and OK stores index + 1, so "0 = Idle" is stored as 1
  // and "3 = Normal" as 4.
  ComboBox3_->addItems({tr("0 = Idle"), tr("1 = Lowest"), tr("2 = Lower"),
                        tr("3 = Normal"), tr("4 = Higher"), tr("5 = Highest"),
                        tr("6 = TimeCritical")});

  auto* layout = new QGridLayout(page);
  // Columns 1 and 3 take the spare width; the paired check boxes start in columns 0 and 2.
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);
  int row = 0;
  auto* level = new QHBoxLayout;
  level->addWidget(secedit_);
  level->addWidget(new QLabel(tr("seconds"), page));
  level->addSpacing(12);
  level->addWidget(new QLabel(tr("Strength"), page));
  level->addWidget(strengthbox_);
  level->addStretch(1);
  layout->addLayout(level, row++, 0, 1, 4);

  auto* book = new QHBoxLayout;
  book->addWidget(openbookchk_);
  book->addWidget(obbut_);
  book->addWidget(obhint_, 1);
  layout->addLayout(book, row++, 0, 1, 4);

  layout->addWidget(HashChk_, row, 0, 1, 2);
  layout->addWidget(mtdchk_, row++, 2, 1, 2);
  layout->addWidget(nullmovechk_, row, 0, 1, 2);
  layout->addWidget(quietScanChk_, row++, 2, 1, 2);
  layout->addWidget(deepmovechk_, row++, 0, 1, 4);

  auto* aspiration = new QHBoxLayout;
  aspiration->addWidget(aspirationchk_);
  aspiration->addWidget(aspirationwin_);
  aspiration->addStretch(1);
  layout->addLayout(aspiration, row++, 0, 1, 4);

  auto* threads = new QHBoxLayout;
  threads->addWidget(ComboBox2_);
  threads->addWidget(new QLabel(tr("Threads"), page));
  threads->addSpacing(12);
  threads->addWidget(ComboBox3_);
  threads->addStretch(1);
  layout->addLayout(threads, row++, 0, 1, 4);
  // The empty row below the last one takes the spare height, which keeps the controls at the top.
  layout->setRowStretch(row, 1);
  pages_->addTab(page, tr("AI Options"));
}

void TPagesDlg::buildButtonRow() {
  OKBtn_ = new QPushButton(tr("OK"), this);
  OKBtn_->setObjectName(QStringLiteral("OKBtn"));
  // OK is the default button, so Enter presses it; the other two are kept from becoming the
  // default when they have focus.
  OKBtn_->setDefault(true);
  CancelBtn_ = new QPushButton(tr("Cancel"), this);
  CancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn_->setAutoDefault(false);
  Button1_ = new QPushButton(tr("Reset AI"), this);
  Button1_->setObjectName(QStringLiteral("Button1"));
  Button1_->setAutoDefault(false);
  Button1_->setEnabled(false);  // until the window lends its reset

  connect(OKBtn_, &QPushButton::clicked, this, &TPagesDlg::acceptSettings);
  connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button1_, &QPushButton::clicked, this, &TPagesDlg::resetAI);
}

void TPagesDlg::linkControls() {
  // These keep a dependent control enabled only while its check box is on. setChecked emits
  // toggled only when the state changes, so showSettings also sets each enabled state itself.
  connect(SemiCtrl_, &QCheckBox::toggled, TrackBar4Trans_, &QWidget::setEnabled);
  // Tracks the slider; only the label's text changes, never its colour.
  connect(TrackBar4Trans_, &QSlider::valueChanged, this,
          [this](int position) { barposition_->setText(QString::number(position)); });
  connect(chkupdate_, &QCheckBox::toggled, updatetxt_, &QWidget::setEnabled);
  connect(defencedchk_, &QCheckBox::toggled, invalidmvmsgchk_, &QWidget::setEnabled);
  connect(aspirationchk_, &QCheckBox::toggled, aspirationwin_, &QWidget::setEnabled);
  connect(openbookchk_, &QCheckBox::toggled, obbut_, &QWidget::setEnabled);
  // Both boxes feed the same slot, so a change to either one applies again the rule that MTD
  // forces the cache.
  connect(mtdchk_, &QCheckBox::toggled, this, &TPagesDlg::syncHashWithMtd);
  connect(HashChk_, &QCheckBox::toggled, this, &TPagesDlg::syncHashWithMtd);
  connect(obbut_, &QPushButton::clicked, this, &TPagesDlg::browseBook);
}

// Reloading on each showing drops any edits that a previous Cancel left in the controls.
void TPagesDlg::showEvent(QShowEvent* event) {
  // Coming back from another desktop or a minimised parent is no new showing.
  if (!event->spontaneous()) showSettings();
  QDialog::showEvent(event);
}

// MTD(f) searches with null windows that only pay off with the cache, so the
// cache is on, and cannot be switched off, whenever MTD is.
void TPagesDlg::syncHashWithMtd() {
  if (mtdchk_->isChecked()) {
    HashChk_->setChecked(true);
    HashChk_->setEnabled(false);
  } else {
    HashChk_->setEnabled(true);
  }
}

void TPagesDlg::showBookStatus() {
  // Three outcomes: an existing file is remembered for Browse and called verified or not by
  // bookLoaded_; a loaded book with no file of the user's own is fine; anything else reports the
  // book as missing.
  if (isExistingFile(settings.oburl)) {
    bookFileName_ = settings.oburl;
    if (bookLoaded_) {
      setStatus(obhint_, tr("Database Selected."), kGoodNews);
    } else {
      setStatus(obhint_, tr("Openbook Not Verified."), kProblem);
    }
  } else if (bookLoaded_ && (settings.oburl.trimmed().isEmpty() || settings.oburl == defaultSettingText("oburl"))) {
    // The user named no book of their own: the lines built into the program
    // are what plays, and nothing is missing.
    setStatus(obhint_, tr("No book file named: the built-in lines are loaded."), kGoodNews);
  } else {
    setStatus(obhint_, tr("Openbook Not Found."), kProblem);
  }
}

void TPagesDlg::showSettings() {
  // The book status comes first; the rest copies each settings field into its control and sets
  // enabled states next to the checks.
  showBookStatus();
  updatetxt_->setText(settings.updateurl);
  updatetxt_->setEnabled(settings.chkupdate);

  mtdchk_->setChecked(settings.mtd);
  if (mtdchk_->isChecked()) {
    // The record follows at once, so the forced cache holds even after Cancel.
    settings.hash = true;
    HashChk_->setChecked(true);
    HashChk_->setEnabled(false);
  } else {
    HashChk_->setChecked(settings.hash);
    HashChk_->setEnabled(true);
  }
  nullmovechk_->setChecked(settings.nullmove);
  openbookchk_->setChecked(settings.openbook);
  obbut_->setEnabled(settings.openbook);
  chkinfor_->setChecked(settings.showinfor);
  chkupdate_->setChecked(settings.chkupdate);
  updatetxt_->setEnabled(settings.chkupdate);

  aspirationchk_->setChecked(settings.aspiration);
  aspirationwin_->setText(QString::number(settings.aspirationwin));
  aspirationwin_->setEnabled(settings.aspiration);

  // A stored level outside 1..count shows the first item, "1".
  secedit_->setCurrentIndex(listIndexOf(settings.second, secedit_->count()));
  quietScanChk_->setChecked(settings.quietScan);
  deepmovechk_->setChecked(settings.deepmove);
  // The strength is read through searchOptionsFrom rather than from settings.strength, then mapped
  // to its item by subtracting WeakestStrength.
  strengthbox_->setCurrentIndex(searchOptionsFrom(settings).strength - WeakestStrength);
  // Button id 1 is Computer, so a true flag selects it.
  blueItems_->button(settings.blue ? 1 : 0)->setChecked(true);
  redItems_->button(settings.red ? 1 : 0)->setChecked(true);
  chooseEngine(blueEngine_, settings.blueengine);
  chooseEngine(redEngine_, settings.redengine);
  // Set here because checking a button that is already checked emits no toggle to do it.
  blueEngine_->setEnabled(settings.blue);
  redEngine_->setEnabled(settings.red);

  defencedchk_->setChecked(settings.forcedDefence);
  invalidmvmsgchk_->setEnabled(settings.forcedDefence);
  ddctrl_->setChecked(settings.detectDEAD);
  invalidmvmsgchk_->setChecked(settings.invalidMVMsg);
  // findData gives -1 for a notation that is not listed; max turns that into item 0, the words
  // notation. The language list below works the same way.
  notationList_->setCurrentIndex(std::max(0, notationList_->findData(settings.movenotation)));
  // true selects Asian rules (item 0) and false selects Warn only; OK reverses the same mapping.
  rulingsbox_->setCurrentIndex(settings.rulings ? 0 : 1);
  naturallimitedit_->setValue(settings.naturalLimit);

  SemiCtrl_->setChecked(settings.semitransparent);
  TrackBar4Trans_->setEnabled(settings.semitransparent);
  TrackBar4Trans_->setValue(settings.semitransparency);
  // The slider keeps its value inside 150..255; the label shows where it is.
  barposition_->setText(QString::number(TrackBar4Trans_->value()));

  whoseTurnChk_->setChecked(settings.whoseTurn);
  ThinkingPriTrackBar_->setValue(settings.thinking);
  CheckBox1_->setChecked(settings.mapp);
  winsizetxt_->setText(settings.winsize);
  winmaxchk_->setChecked(settings.winmax);
  languageList_->setCurrentIndex(std::max(0, languageList_->findData(settings.language)));
  movedotschk_->setChecked(settings.movedots);
  checkglowchk_->setChecked(settings.checkglow);
  filenumberschk_->setChecked(settings.filenumbers);
  autoplaychk_->setChecked(settings.autoplay);
  ComboBox2_->setCurrentIndex(listIndexOf(settings.threadNumber, kThreadItems));
  ComboBox3_->setCurrentIndex(listIndexOf(settings.threadPri, ComboBox3_->count()));

  // Every showing opens on the AI Options tab.
  pages_->setCurrentIndex(3);
}

void TPagesDlg::acceptSettings() {
  // A window width that is no number from 20 to 250 is refused before
  // anything is copied, so the record changes all at once or not at all.
  // While the window is switched off its box cannot be edited, and a
  // leftover in it leaves the stored width as it is.
  // Kept as a plain number: GCC 12 warns falsely that an optional read
  // after the dialog's many calls may be uninitialised.
  const std::optional<int> typed = wholeNumber(aspirationwin_->text());
  // Example: "45" gives 45, while "300", "12" or "abc" give 0, which no valid width can be.
  const int width = typed && *typed >= kAspirationLow && *typed <= kAspirationHigh ? *typed : 0;
  if (width == 0 && aspirationchk_->isChecked()) {
    // Switches to AI Options so the warning points at a box the user can see.
    pages_->setCurrentIndex(3);
    userPrompts().message(UserPrompts::Kind::Warning,
                          tr("The Window value must be a whole number from %1 to %2.")
                              .arg(kAspirationLow)
                              .arg(kAspirationHigh));
    aspirationwin_->setFocus();
    aspirationwin_->selectAll();
    return;
  }

  // Blank after trimming means the classic size and needs no check; any other text must pass
  // parseWindowSize.
  const QString windowSize = winsizetxt_->text().trimmed();
  if (!windowSize.isEmpty() && !parseWindowSize(windowSize)) {
    pages_->setCurrentIndex(0);
    userPrompts().message(UserPrompts::Kind::Warning,
                          tr("The window size must be a width and a height, such as 1200x900, or empty."));
    winsizetxt_->setFocus();
    winsizetxt_->selectAll();
    return;
  }

  // Both checks have passed; nothing in this method has written to settings before this point.
  settings.updateurl = updatetxt_->text();
  settings.winsize = windowSize;
  settings.winmax = winmaxchk_->isChecked();
  settings.language = languageList_->currentData().toString();
  settings.movedots = movedotschk_->isChecked();
  settings.checkglow = checkglowchk_->isChecked();
  settings.filenumbers = filenumberschk_->isChecked();
  settings.autoplay = autoplaychk_->isChecked();
  settings.nullmove = nullmovechk_->isChecked();
  settings.mtd = mtdchk_->isChecked();
  settings.hash = HashChk_->isChecked();
  settings.openbook = openbookchk_->isChecked();
  settings.showinfor = chkinfor_->isChecked();
  settings.chkupdate = chkupdate_->isChecked();
  settings.quietScan = quietScanChk_->isChecked();
  settings.deepmove = deepmovechk_->isChecked();
  // The reverse of the item mapping used in showSettings.
  settings.strength = strengthbox_->currentIndex() + WeakestStrength;
  settings.semitransparency = TrackBar4Trans_->value();
  settings.semitransparent = SemiCtrl_->isChecked();
  settings.detectDEAD = ddctrl_->isChecked();
  settings.whoseTurn = whoseTurnChk_->isChecked();
  settings.invalidMVMsg = invalidmvmsgchk_->isChecked();
  settings.movenotation = notationList_->currentData().toString();
  settings.forcedDefence = defencedchk_->isChecked();
  settings.rulings = rulingsbox_->currentIndex() == 0;
  settings.naturalLimit = naturallimitedit_->value();
  // Computer is id 1 in each side's group.
  settings.red = redItems_->checkedId() == 1;
  settings.blue = blueItems_->checkedId() == 1;
  // Empty data means our own AI; an unlisted engine kept by chooseEngine is stored under its name
  // as it was.
  settings.blueengine = blueEngine_->currentData().toString();
  settings.redengine = redEngine_->currentData().toString();
  settings.mapp = CheckBox1_->isChecked();
  // The slider's range of 1..7 fits the narrow field.
  settings.thinking = static_cast<quint8>(ThinkingPriTrackBar_->value());

  // The level is read from the item's text; an empty list gives no number, and the default level 6
  // is stored.
  const std::optional<int> second = wholeNumber(secedit_->currentText());
  settings.second = second && *second >= 1 && *second <= kLevelItems ? *second : kDefaultSecond;
  if (width != 0) settings.aspirationwin = width;
  // An empty list has index -1, which becomes 0 and then 1 thread.
  settings.threadNumber = std::max(ComboBox2_->currentIndex() + 1, 1);
  const int threadPri = ComboBox3_->currentIndex() + 1;
  // Index -1 from an empty list gives 0, so the default priority is stored in its place.
  settings.threadPri = threadPri >= 1 ? threadPri : kDefaultThreadPri;
  settings.aspiration = aspirationchk_->isChecked();
  // Closes the dialog as accepted once settings hold every value.
  accept();
}

void TPagesDlg::browseBook() {
  UserPrompts::FileDialog obod;
  obod.title = tr("Select Open Book Database");
  // Books the program writes itself are "*.DAT" files, so the chooser offers
  // them too, after the book database type.
  obod.filter = tr("Chess Open Book Database (*.cob);;OpenBook (*.DAT *.dat);;All Files (*)");
  obod.defaultSuffix = QStringLiteral("cob");
  // A file name here opens its folder with the file selected.
  obod.directory = bookFileName_.isEmpty() ? QStringLiteral("./") : bookFileName_;
  const QString chosen = userPrompts().openFileName(obod);
  // An empty name means the chooser was cancelled, and nothing changes.
  if (chosen.isEmpty()) return;

  // The name goes into settings before any check and before OK, so Cancel does not undo it, even
  // when the file is missing.
  settings.oburl = chosen;
  if (!isExistingFile(chosen)) {
    setStatus(obhint_, tr("Openbook Not Found."), kProblem);
    return;
  }
  // Remembered so that the next Browse opens at this file.
  bookFileName_ = chosen;
  setStatus(obhint_, tr("Database selected."), kGoodNews);
  // Declining leaves the file selected but not loaded, and bookLoaded_ keeps its old value.
  if (!userPrompts().confirm(tr("Like to reload OpenBook Database?"))) return;

  const BookLoadResult loaded = loadBook_(chosen);
  // Stored even when the load failed, so a later showing reports this load's outcome.
  bookLoaded_ = loaded.loaded;
  // The built-in lines load whatever the file holds; a file that could not
  // be read is still an error to report, not a reload.
  if (loaded.loaded && loaded.fileProblem.empty()) {
    setStatus(obhint_, tr("Database Reloaded!"), kGoodNews);
  } else {
    setStatus(obhint_, tr("Openbook Error!"), kProblem);
  }
}

void TPagesDlg::resetAI() {
  // Returns at once when no reset is set.
  if (!resetAI_) return;
  // A refused or declined reset leaves the controls as the user set them.
  if (resetAI_()) showSettings();
}

}  // namespace tavoli
