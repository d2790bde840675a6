#pragma once
// The main window: the board canvas with the controller's view on it, the
// tool bar, the menus, the information panel and the status bar. Every
// command passes through here: it checks whether it may run now (chiefly:
// not while the AI thinks), calls the controller, writes a changed setting
// at once and logs the outcome. Owns the one ChessBoard for its whole life
// and destroys it first. Main thread only.

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QPlainTextEdit;
class QTextBrowser;
class QTimer;
class QToolBar;

namespace tavoli {

class AnalysisPanel;
class ChessBoard;
class ChessTools;
class EnginePlayers;
class GameAnalysisDock;
class InfoPanelMenu;
class RecentFiles;
class UpdateChecker;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  void logInfo(const QString& message);
  void updateCaption(const QString& fileName);
  void lockCommands();
  void unlockCommands();
  [[nodiscard]] bool wanttoExit();
  void openGameFile(const QString& name);

  // The menu entry or tool button of this name (the component names of the
  // command table), for the window's own wiring and for tests.
  [[nodiscard]] QAction* action(const QString& name) const { return actions_.value(name); }
  [[nodiscard]] ChessBoard* controller() const { return controller_.get(); }
  [[nodiscard]] QPlainTextEdit* infor() const { return infor_; }
  [[nodiscard]] QWidget* canvas() const { return canvas_; }
  [[nodiscard]] AnalysisPanel* analysisPanel() const { return analysisPanel_; }
  [[nodiscard]] GameAnalysisDock* gameAnalysisDock() const { return gameAnalysisDock_; }
  [[nodiscard]] QToolBar* topBar() const { return topBar_; }
  [[nodiscard]] UpdateChecker* updateChecker() const { return updateChecker_; }
  [[nodiscard]] RecentFiles* recentFiles() const { return recent_; }
  [[nodiscard]] ChessTools* chessTools() const { return tools_; }
  [[nodiscard]] InfoPanelMenu* inforMenu() const { return inforMenu_; }
  [[nodiscard]] EnginePlayers* enginePlayers() const { return enginePlayers_; }
  [[nodiscard]] QTextBrowser* browser() const { return browser_; }

  // ---- Commands ----
  void newCommand();
  void loadGameCommand();
  void openPgnCommand();
  void savePgnCommand();
  void copyFenCommand();
  void pasteFenCommand();
  void saveGameCommand();
  void saveGameAsCommand();
  void saveHistoryCommand();
  void undoCommand();
  void redoCommand();
  void reverseCommand();
  void thinkCommand();
  void hintCommand();
  // Tools > Analyse Game...: the whole game searched position by position
  // on a worker thread, its moves marked and its evaluation drawn.
  void analyseGameCommand();
  void stopCommand();
  void autoPlayCommand(bool checked);
  void setLevel(int seconds);
  void setStrength(int step);
  void setSidePlayer(bool upper, bool ai);
  void reverseBothCommand();
  void swapImagesCommand(bool checked);
  void boardImageCommand(const QString& choice);
  void viewHistoryAsBook();
  void viewHistoryAsText();
  void saveOpenBookAsCommand();
  void stayOnTopCommand(bool checked);
  void semiTransparencyCommand(bool checked);
  bool resetAIParameters();
  void configurationsCommand();
  void customiseCommand();
  void visitWebsiteCommand();
  void donateCommand();
  void checkUpdateCommand();
  void aboutCommand();
  void changesLogCommand();
  void toolsCommand();
  void enginesCommand();
  void recentFileClick(const QString& name);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, void (TMainForm::*slot)(),
                      const QKeySequence& shortcut = {});
  void buildMenus();
  void buildTopBar();
  void buildBoardImageMenu();
  void buildLevelMenu();
  void buildStrengthMenu(QMenu* menu);
  void buildSideMenu(QMenu* menu, bool upper);
  void showHistoryMenu(const QPoint& at);
  [[nodiscard]] bool refuseWhileThinking(const QString& guard);
  void setGameCommandsEnabled(bool enabled);
  void rememberGameFile(const QString& name);
  // Save Current Game and Save Current Game As; true when the game was written.
  bool saveGame();
  bool saveGameAs();
  void setDropDown(QAction* button, QMenu* menu);
  // Reads the tools list where it is found now; false, logged, when unreadable.
  bool loadTools();
  // The board and the column follow the canvas's size (BoardLayout).
  void applyLayout();
  // The size the user left the window at, or the classic one, on the screen.
  void restoreWindowSize();
  void rememberWindowSize();
  // After the settings dialog changed the language setting.
  void changeLanguage();
  void retranslateWindow();

  QWidget* canvas_ = nullptr;
  AnalysisPanel* analysisPanel_ = nullptr;
  GameAnalysisDock* gameAnalysisDock_ = nullptr;
  QToolBar* topBar_ = nullptr;
  QPlainTextEdit* infor_ = nullptr;
  QMenu* boardImagesMenu_ = nullptr;
  QMenu* levelMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;      // File, "&Recent"
  QMenu* recentDropDown_ = nullptr;  // the "Open / Recent" button's arrow
  QMenu* toolsDropDown_ = nullptr;   // the "Tools" button's arrow
  QTextBrowser* browser_ = nullptr;
  InfoPanelMenu* inforMenu_ = nullptr;
  RecentFiles* recent_ = nullptr;
  ChessTools* tools_ = nullptr;
  QHash<QString, QAction*> actions_;
  QString captionFile_;  // the file the caption names, to say it again in another language
  UpdateChecker* updateChecker_ = nullptr;
  EnginePlayers* enginePlayers_ = nullptr;
  std::unique_ptr<ChessBoard> controller_;
  bool closeConfirmed_ = false;
  QTimer* sizeTimer_ = nullptr;  // writes the size once a resize has settled
};

}  // namespace tavoli
