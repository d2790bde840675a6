#pragma once
// The "Configurations" dialog: four pages of controls over most fields of the
// one `settings` record. The main window creates it for one use, runs it
// modally and destroys it. Showing fills the controls from the record; OK
// copies them back (the caller then saves and applies); Cancel drops them.
// Two things act at once and survive Cancel: choosing an opening-book file
// with Browse (which may reload the book) and "Reset AI". The dialog knows
// nothing of the main window: the reset is a hook the window sets, and the
// book load goes through a loader that defaults to the program-wide book.
// Main thread only.

#include <QDialog>
#include <QString>
#include <functional>

#include "search/openingbook.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace tavoli {

class TPagesDlg : public QDialog {
  Q_OBJECT

 public:
  // Loads the opening book from a file; by default the program-wide book.
  using BookLoader = std::function<BookLoadResult(const QString& fileName)>;
  // The window's "Reset AI Parameters" with its guards and confirmation;
  // true when the parameters were reset.
  using AIReset = std::function<bool()>;

  // `bookLoaded`: whether the opening book is loaded now (the game's flag).
  explicit TPagesDlg(bool bookLoaded, QWidget* parent = nullptr);

  // Without a reset hook the "Reset AI" button stays disabled.
  void setAIReset(AIReset reset);
  void setBookLoader(BookLoader loader);

  // Whether the book is loaded after the dialog: a reload through Browse
  // changes it whether the dialog then ends with OK or Cancel.
  [[nodiscard]] bool bookLoaded() const { return bookLoaded_; }

  // The page control, for tests and for the window to pick another page.
  [[nodiscard]] QTabWidget* pages() const { return pages_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildApplicationPage();
  void buildInterfacePage();
  void buildInteractionPage();
  void buildAIOptionsPage();
  void buildButtonRow();
  void linkControls();

  void showSettings();
  void showBookStatus();
  void syncHashWithMtd();
  void acceptSettings();
  void browseBook();
  void resetAI();

  bool bookLoaded_;
  QString bookFileName_;  // the file the book chooser starts on
  BookLoader loadBook_;
  AIReset resetAI_;

  QTabWidget* pages_ = nullptr;

  // "Application"
  QCheckBox* SemiCtrl_ = nullptr;
  QSlider* TrackBar4Trans_ = nullptr;
  QLabel* barposition_ = nullptr;
  QCheckBox* chkupdate_ = nullptr;
  QLineEdit* updatetxt_ = nullptr;
  QCheckBox* chkinfor_ = nullptr;
  QCheckBox* CheckBox1_ = nullptr;
  QLineEdit* winsizetxt_ = nullptr;
  QCheckBox* winmaxchk_ = nullptr;
  QComboBox* languageList_ = nullptr;  // the stored code is the item's data

  // "Interface"
  QCheckBox* ddctrl_ = nullptr;
  QCheckBox* whoseTurnChk_ = nullptr;
  QCheckBox* defencedchk_ = nullptr;
  QCheckBox* invalidmvmsgchk_ = nullptr;
  QComboBox* notationList_ = nullptr;
  QCheckBox* movedotschk_ = nullptr;
  QCheckBox* checkglowchk_ = nullptr;
  QCheckBox* filenumberschk_ = nullptr;
  QCheckBox* autoplaychk_ = nullptr;
  QComboBox* rulingsbox_ = nullptr;      // "Asian rules" (index 0) or "Warn only"
  QSpinBox* naturallimitedit_ = nullptr;  // 0 shows "Off"

  // "Interaction"; a side's group holds "Human" (item 0) and "Computer" (item 1)
  QGroupBox* BlueRad_ = nullptr;
  QGroupBox* RedRad_ = nullptr;
  QButtonGroup* blueItems_ = nullptr;
  QButtonGroup* redItems_ = nullptr;
  QComboBox* blueEngine_ = nullptr;  // which engine plays the side as "Computer": ours (no data) or a listed one
  QComboBox* redEngine_ = nullptr;
  QSlider* ThinkingPriTrackBar_ = nullptr;

  // "AI Options"
  QComboBox* secedit_ = nullptr;
  QComboBox* strengthbox_ = nullptr;  // steps 1..8 at indexes 0..7
  QCheckBox* openbookchk_ = nullptr;
  QPushButton* obbut_ = nullptr;
  QLabel* obhint_ = nullptr;
  QCheckBox* HashChk_ = nullptr;
  QCheckBox* mtdchk_ = nullptr;
  QCheckBox* nullmovechk_ = nullptr;
  QCheckBox* quietScanChk_ = nullptr;
  QCheckBox* deepmovechk_ = nullptr;
  QCheckBox* aspirationchk_ = nullptr;
  QLineEdit* aspirationwin_ = nullptr;
  QComboBox* ComboBox2_ = nullptr;
  QComboBox* ComboBox3_ = nullptr;

  // button row
  QPushButton* OKBtn_ = nullptr;
  QPushButton* CancelBtn_ = nullptr;
  QPushButton* Button1_ = nullptr;
};

}  // namespace tavoli
