/*
 * Builds and runs the game's main window. A white canvas carries a tool bar, the board that the
 * ChessBoard controller lays out on it, a log panel and a guide, and docks hold live and
 * whole-game analysis. addCommand makes every action and keeps it in actions_ under its object
 * name; later code reaches each one by that name through action(), so buildTopBar and buildMenus
 * must run before anything looks an action up. Most commands refuse while the AI is thinking;
 * otherwise they call the controller, change the shared settings and write each changed value, and
 * report in the log. Resize, state and language-change events keep the layout, the stored window
 * size and every translated text in step.
 */
#include "app/tmainform.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QTreeWidget>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/clockformats.h"
#include "app/analysispanel.h"
#include "app/gameanalysisdock.h"
#include "app/appinfo.h"
#include "app/changeslog.h"
#include "app/chessabout.h"
#include "app/chesstools.h"
#include "app/enginelist.h"
#include "app/engineplayers.h"
#include "app/enginesdialog.h"
#include "app/infopanelmenu.h"
#include "app/interfacelanguage.h"
#include "app/recentfiles.h"
#include "app/strengthnames.h"
#include "app/toolbaricons.h"
#include "app/tpagesdlg.h"
#include "app/updatechecker.h"
#include "app/usersetting.h"
#include "game/boardlayout.h"
#include "game/chessboard.h"
#include "game/gameanalysis.h"
#include "game/gamereview.h"
#include "game/userprompts.h"
#include "search/openingbook.h"
#include "search/random.h"

namespace tavoli {

namespace {

// The window's client area: white, with the grid drawn on it while the white
// board is chosen. A new window gives it the classic size; it follows the
// window, and `resized` lays the board out again.
class BoardCanvas : public QWidget {
 public:
  // The palette's Window colour is white and autofill paints it, so any part of the canvas left
  // free shows white.
  explicit BoardCanvas(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }
  // Null until the window's constructor sets it. paintEvent draws nothing while it is null.
  ChessBoard* controller = nullptr;
  // Empty until the constructor installs applyLayout at its end, so resizes during construction
  // lay nothing out.
  std::function<void()> resized;

  // The window's sizeHint follows from this one, and restoreWindowSize starts from that when no
  // size is stored.
  [[nodiscard]] QSize sizeHint() const override { return BoardLayout::kClassicCanvas; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (resized) resized();
  }
  void paintEvent(QPaintEvent*) override {
    // Nothing is drawn before the controller exists, or while it reports that the chosen board
    // draws no lines.
    if (controller == nullptr || !controller->drawsBoardLines()) return;
    QPainter painter(this);
    controller->drawBoardLines(painter);
  }
};

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("TMainForm"));
  // The seed is the current time in milliseconds cut to 32 bits, so two starts almost never share
  // a random sequence.
  setRandomSeed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  auto* canvas = new BoardCanvas(this);
  canvas_ = canvas;
  setCentralWidget(canvas_);
  // The shared prompts object takes this window as its parent before any command can ask the user
  // something.
  qtUserPrompts().setParent(this);

  updateCaption(QString());
  // The top bar is built before the controller and the menus. The controller's origin is taken
  // from the bar's height, and buildMenus inserts the hint before the bar's Stop action.
  buildTopBar();

  infor_ = new QPlainTextEdit(canvas_);
  infor_->setObjectName(QStringLiteral("infor"));
  // This is only a first place; applyLayout moves the panel to where the layout puts it once the
  // board exists.
  infor_->setGeometry(544, 512, 294, 131);
  infor_->setReadOnly(true);
  infor_->setFrameShape(QFrame::NoFrame);
  infor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  infor_->setToolTip(tr("Right Click for more options"));
  infor_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: navy; }"));
  // The log is hidden when showinfor is off. configurationsCommand applies the setting again after
  // its dialog.
  infor_->setVisible(settings.showinfor);
  // Brings the panel's own font (the fixed-pitch one unless the user chose
  // another) and word wrap.
  inforMenu_ = new InfoPanelMenu(infor_);

  // A guide we ship stands where a download page would be: there is none.
  browser_ = new QTextBrowser(canvas_);
  browser_->setObjectName(QStringLiteral("WB"));
  constexpr int kBrowserHeight = 145;
  // The guide sits just above the log with a 20-pixel gap. With the log at y 512, the guide spans
  // y 347 to 492 at the same x and width, until applyLayout moves both.
  browser_->setGeometry(infor_->x(), infor_->y() - kBrowserHeight - 20, infor_->width(), kBrowserHeight);
  browser_->setOpenExternalLinks(true);
  // installedLanguage() is the language main installed before the window was made, so the guide
  // opens in the window's language.
  browser_->setSource(QUrl(guidePage(installedLanguage())));
  QStringList start{tr("Path: %1").arg(exePath()),
                    tr("Version: %1:%2").arg(programVersion(), fileVersion()),
                    tr("Product: Tavoli Chinese Chess")};
  const QFileInfo exe(exePath());
  // The timestamp line is added only when the executable's file can be found.
  if (exe.exists())
    start << tr("Application Timestamp: %1").arg(QLocale().toString(exe.lastModified(), dateTimeFormat(QLocale::ShortFormat)));
  infor_->appendPlainText(start.join(QLatin1Char('\n')));

  if (settings.stayattop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Only the low byte of semitransparency counts. 204 gives an opacity of 204 / 255 = 0.8, and
  // 0x1CC gives the same.
  if (settings.semitransparent) setWindowOpacity((settings.semitransparency & 0xFF) / 255.0);

  updateChecker_ = new UpdateChecker(this);
  connect(updateChecker_, &UpdateChecker::logged, this, &TMainForm::logInfo);
  // The checker exists and its log line is connected before the start-up check runs, so its
  // messages reach the log.
  if (settings.chkupdate) checkUpdateCommand();

  // The board starts 30 pixels in from the left and 30 below the top bar, in 60-pixel squares.
  // With the bar 30 high, the origin is (30, 60).
  controller_ = std::make_unique<ChessBoard>(QPoint(30, topBar_->height() + 30), QSize(60, 60), settings);
  ChessBoard* c = controller_.get();
  canvas->controller = c;
  connect(c, &ChessBoard::infoLogged, this, &TMainForm::logInfo);
  connect(c, &ChessBoard::commandsLocked, this, &TMainForm::lockCommands);
  connect(c, &ChessBoard::commandsUnlocked, this, &TMainForm::unlockCommands);
  // Every change of view repaints the canvas, which redraws the grid.
  connect(c, &ChessBoard::viewChanged, canvas_, qOverload<>(&QWidget::update));
  // The engine players must exist before buildMenus, because buildSideMenu extends the side menus
  // through them.
  enginePlayers_ = new EnginePlayers(*c, this);
  connect(enginePlayers_, &EnginePlayers::logged, this, &TMainForm::logInfo);
  enginePlayers_->apply();
  buildMenus();
  // The controller puts its widgets on the canvas here, among them the status bar and history list
  // used on the next lines. applyLayout does nothing until that history list exists.
  c->buildView(canvas_);
  setStatusBar(c->statusBar);
  connect(c->historyList, &QWidget::customContextMenuRequested, this, &TMainForm::showHistoryMenu);
  // The dock shares the controller's status bar and stays hidden until an analysis is started.
  gameAnalysisDock_ = new GameAnalysisDock(*c, c->statusBar, this);
  gameAnalysisDock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  addDockWidget(Qt::RightDockWidgetArea, gameAnalysisDock_);
  gameAnalysisDock_->hide();
  connect(gameAnalysisDock_, &GameAnalysisDock::logged, this, &TMainForm::logInfo);
  // The log is raised above the widgets the controller has just placed on the canvas.
  infor_->raise();
  if (settings.revimg) c->swapPieceImages(true);

  recent_ = new RecentFiles(QString(), this);
  // The menus are handed over before load, so the first load fills them. recentMenu_ comes from
  // buildMenus and recentDropDown_ from buildTopBar.
  recent_->setMenus(recentMenu_, recentDropDown_);
  // A list that cannot be read is only logged, and the window starts with an empty list.
  if (!recent_->load()) logInfo(tr("Recent Files Not Read: %1").arg(recent_->errorString()));
  connect(recent_, &RecentFiles::fileChosen, this, &TMainForm::recentFileClick);
  tools_ = new ChessTools(this);
  tools_->setMenu(toolsDropDown_);
  loadTools();
  connect(tools_, &ChessTools::toolLaunched, this, [this](const QString& caption, bool started) {
    logInfo((started ? tr("Tool Started: %1") : tr("Tool Not Started: %1")).arg(caption));
  });
  // setChecked emits toggled only on a change. For Sound and Animation, the handlers from
  // buildTopBar then write the same value back.
  action(QStringLiteral("TopBarSound"))->setChecked(settings.sound);
  action(QStringLiteral("TopBarAnimation"))->setChecked(settings.animation);
  // Swap Images reacts to triggered, not toggled, so checking it here does not run
  // swapImagesCommand.
  action(QStringLiteral("SwapImages1"))->setChecked(settings.revimg);
  buildBoardImageMenu();
  c->applyBoardImage(settings.boardimg);

  // The resize hook goes in only now, once everything applyLayout touches exists.
  canvas->resized = [this] { applyLayout(); };
  applyLayout();
  // The window size is restored after the first layout.
  restoreWindowSize();
  // The timer is single-shot and restarted by every resize and state change, so a drag writes the
  // size once, 500 ms after it stops. It is created last, so resizes during construction record
  // nothing.
  sizeTimer_ = new QTimer(this);
  sizeTimer_->setSingleShot(true);
  sizeTimer_->setInterval(500);
  connect(sizeTimer_, &QTimer::timeout, this, &TMainForm::rememberWindowSize);
}

void TMainForm::applyLayout() {
  // Returns early until the controller has built its view; the history list's existence marks
  // that.
  if (!controller_ || controller_->historyList == nullptr) return;
  // The bands of file numbers need a little more height at every pitch.
  canvas_->setMinimumSize(BoardLayout::minimumCanvas(topBar_->height(), settings.filenumbers));
  // fit gives a rectangle each for the top bar, the controller's parts, the log and the guide, for
  // the canvas's present size.
  const BoardLayout layout = BoardLayout::fit(canvas_->size(), topBar_->height(), settings.filenumbers);
  topBar_->setGeometry(layout.topBar);
  controller_->relayout(layout);
  infor_->setGeometry(layout.infor);
  browser_->setGeometry(layout.browser);
}

void TMainForm::restoreWindowSize() {
  // The start is the classic size, unless winsize holds a size that parseWindowSize accepts.
  QSize size = sizeHint();
  if (const std::optional<QSize> stored = parseWindowSize(settings.winsize)) size = *stored;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // A screen smaller than the window (or a desktop scaled up) gets a
    // smaller board rather than a window it cannot show whole.
    const QRect free = screen->availableGeometry();
    // For example, a stored 1600x1000 on a free area of 1366x728 becomes 1366x728, centred on that
    // area.
    size = size.boundedTo(free.size());
    resize(size);
    move(free.center() - QPoint(size.width() / 2, size.height() / 2));
  } else {
    resize(size);
  }
  // Maximising after the resize keeps the restored size as the one the window returns to.
  if (settings.winmax) setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::rememberWindowSize() {
  const bool maximised = isMaximized();
  const QString size = QStringLiteral("%1x%2").arg(width()).arg(height());
  // The classic size needs no record; a maximised window keeps the size it
  // comes back to.
  const QString wanted = maximised || (settings.winsize.isEmpty() && this->size() == sizeHint()) ? settings.winsize : size;
  // Each value is written only when it changed.
  if (wanted != settings.winsize) {
    settings.winsize = wanted;
    writeSettingValue(QStringLiteral("winsize"));
  }
  if (maximised != settings.winmax) {
    settings.winmax = maximised;
    writeSettingValue(QStringLiteral("winmax"));
  }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The timer starts only while the window is visible, so sizes set before it is shown are not
  // recorded.
  if (sizeTimer_ != nullptr && isVisible()) sizeTimer_->start();
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Maximising and restoring also start the timer, so winmax follows them.
  if (event->type() == QEvent::WindowStateChange && sizeTimer_ != nullptr && isVisible()) sizeTimer_->start();
  // LanguageChange events that arrive before the controller exists are ignored.
  if (event->type() == QEvent::LanguageChange && controller_) retranslateWindow();
}

// Every text of the window made through tr() is said again in the language
// now installed; texts that are data (file names, engine names) stay.
void TMainForm::retranslateWindow() {
  // A text is set again only when retranslated() gives something different, so data and
  // untranslated texts are left untouched.
  const auto again = [](const QString& text, const auto& set) {
    const QString said = retranslated(text);
    if (said != text) set(said);
  };
  for (QAction* a : findChildren<QAction*>()) {
    again(a->text(), [a](const QString& t) { a->setText(t); });
    again(a->toolTip(), [a](const QString& t) { a->setToolTip(t); });
  }
  // Tooltips are handled for every widget, then each widget takes at most one of the branches
  // below.
  for (QWidget* w : findChildren<QWidget*>()) {
    again(w->toolTip(), [w](const QString& t) { w->setToolTip(t); });
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      again(button->text(), [button](const QString& t) { button->setText(t); });
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      again(label->text(), [label](const QString& t) { label->setText(t); });
    } else if (auto* dock = qobject_cast<QDockWidget*>(w)) {
      again(dock->windowTitle(), [dock](const QString& t) { dock->setWindowTitle(t); });
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < list->count(); ++i)
        again(list->itemText(i), [list, i](const QString& t) { list->setItemText(i, t); });
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      QTreeWidgetItem* header = tree->headerItem();
      // A tree without a header item stops this loop at once.
      for (int i = 0; header != nullptr && i < header->columnCount(); ++i)
        again(header->text(i), [header, i](const QString& t) { header->setText(i, t); });
    }
  }
  // Texts put together from translated parts.
  for (int step = WeakestStrength; step <= FullStrength; ++step) {
    // A caption such as "&3 Casual" for step 3 is not itself a tr() text, so retranslated() would
    // not know it. It is put together again from the number and strengthName().
    if (QAction* a = action(QStringLiteral("StrengthStep%1").arg(step)))
      a->setText(QStringLiteral("&%1 %2").arg(step).arg(strengthName(step)));
  }
  // The built-in board captions are translated when the menu is built, so the menu is built again.
  buildBoardImageMenu();
  // captionFile_ lets the caption be said again with the same file name.
  updateCaption(captionFile_);
}

TMainForm::~TMainForm() {
  // A running update check finishes its last lines first; then the
  // controller goes, its worker stopped and joined while the controls it
  // lent out still exist.
  if (updateChecker_ != nullptr) updateChecker_->waitForFinished();
  // The panel and the game analysis both work on the controller, so both are stopped before the
  // controller is destroyed.
  if (analysisPanel_ != nullptr) analysisPanel_->setActive(false);
  if (controller_) controller_->gameAnalysis().cancel();
  if (controller_) controller_->abandonTurn();
  controller_.reset();
}

void TMainForm::logInfo(const QString& message) {
  // Each line starts with the current time in the system locale's long format, followed by " - ".
  infor_->appendPlainText(QLocale::system().toString(QTime::currentTime(), longTimeFormat()) + QStringLiteral(" - ") +
                          message);
}

void TMainForm::updateCaption(const QString& fileName) {
  // The product's name in the title is said in the interface's language; the
  // version after it stays as it is.
  const QLatin1String product("Tavoli Chinese Chess");
  QString title = settings.applicationTitle.isEmpty() ? QString(product) : settings.applicationTitle;
  // Only a leading product name is translated: "Tavoli Chinese Chess 2" becomes the translated
  // name followed by " 2", and any other title stays as it is.
  if (title.startsWith(product)) title.replace(0, product.size(), tr("Tavoli Chinese Chess"));
  //: The window's caption: the program's title, then the open game's file when there is one.
  setWindowTitle(fileName.isEmpty() ? tr("%1 [RELEASE]").arg(title) : tr("%1 [RELEASE] %2").arg(title, fileName));
  // Kept so that retranslateWindow can make the caption again with the same file.
  captionFile_ = fileName;
}

void TMainForm::lockCommands() { setGameCommandsEnabled(false); }

void TMainForm::unlockCommands() { setGameCommandsEnabled(true); }

void TMainForm::setGameCommandsEnabled(bool enabled) {
  // Several of these names are submenu actions (Level1, Strength1, Side1, Red1, Blue1,
  // ChessImages1), so disabling one greys its whole submenu. A name that action() does not find is
  // skipped.
  for (const char* name : {"Configurations1", "Undo1", "New1", "LoadFromCBS1", "Exit1", "Reverse1", "Level1",
                           "Strength1", "Side1", "Red1", "Blue1", "Redo1", "ChessImages1"}) {
    if (QAction* a = action(QLatin1String(name))) a->setEnabled(enabled);
  }
}

bool TMainForm::wanttoExit() {
  // closeEvent asks this unless closeConfirmed_ is set. It returns true only when the user
  // confirms.
  return userPrompts().confirm(tr("Would you really want to say Good Bye ?"));
}

bool TMainForm::refuseWhileThinking(const QString& guard) {
  // Returns false silently when the AI is idle. Otherwise it logs `guard` and returns true, and
  // every caller then returns at once.
  if (!controller_->state.aiThinking()) return false;
  logInfo(guard);
  return true;
}

QAction* TMainForm::addCommand(QMenu* menu, const QString& name, const QString& caption, void (TMainForm::*slot)(),
                               const QKeySequence& shortcut) {
  // Every action is parented to the window and kept in actions_ under its object name, which is
  // how action() finds it later.
  auto* a = new QAction(caption, this);
  a->setObjectName(name);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  // With a null slot the caller connects the action itself, as the checkable items do through
  // triggered(bool). With a null menu the action goes only on the top bar.
  if (slot != nullptr) connect(a, &QAction::triggered, this, slot);
  if (menu != nullptr) menu->addAction(a);
  actions_.insert(name, a);
  return a;
}

// Needs topBar_ for the hint's place before Stop, controller_ for the analysis panel and
// enginePlayers_ for the side menus, so it runs after all three exist.
void TMainForm::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  addCommand(file, QStringLiteral("New1"), tr("&New"), &TMainForm::newCommand,
             QKeySequence(Qt::CTRL | Qt::Key_N));
  addCommand(file, QStringLiteral("LoadFromCBS1"), tr("&Load Game"), &TMainForm::loadGameCommand,
             QKeySequence(Qt::CTRL | Qt::Key_L));
  addCommand(file, QStringLiteral("SaveBoard1"), tr("S&ave Current Game"), &TMainForm::saveGameCommand,
             QKeySequence(Qt::CTRL | Qt::Key_S));
  addCommand(file, QStringLiteral("SaveCurrentGameAs1"), tr("Save Current Game As"),
             &TMainForm::saveGameAsCommand);
  addCommand(file, QStringLiteral("Save1"), tr("&Save History Plain Text"), &TMainForm::saveHistoryCommand);
  addCommand(file, QStringLiteral("OpenPgn1"), tr("&Open PGN..."), &TMainForm::openPgnCommand);
  addCommand(file, QStringLiteral("SavePgn1"), tr("Save Game as &PGN..."), &TMainForm::savePgnCommand);
  addCommand(file, QStringLiteral("SaveCurrentOpenBookAs1"), tr("Save Current OpenBook As"),
             &TMainForm::saveOpenBookAsCommand);
  recentMenu_ = file->addMenu(tr("&Recent"));
  recentMenu_->menuAction()->setObjectName(QStringLiteral("Recent1"));
  actions_.insert(QStringLiteral("Recent1"), recentMenu_->menuAction());
  file->addSeparator();
  QAction* exit = addCommand(file, QStringLiteral("Exit1"), tr("&Exit"), nullptr);
  // Exit goes through close(), so closeEvent's checks for a thinking AI and for confirmation
  // apply.
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  addCommand(edit, QStringLiteral("Undo1"), tr("&Undo"), &TMainForm::undoCommand,
             QKeySequence(Qt::CTRL | Qt::Key_U));
  addCommand(edit, QStringLiteral("Redo1"), tr("&Redo"), &TMainForm::redoCommand,
             QKeySequence(Qt::CTRL | Qt::Key_R));
  addCommand(edit, QStringLiteral("Reverse1"), tr("Re&verse"), &TMainForm::reverseCommand);
  addCommand(edit, QStringLiteral("CopyFen1"), tr("&Copy Position (FEN)"), &TMainForm::copyFenCommand);
  addCommand(edit, QStringLiteral("PasteFen1"), tr("&Paste Position (FEN)"), &TMainForm::pasteFenCommand);
  QAction* hint = addCommand(edit, QStringLiteral("Hint1"), tr("&Hint"), &TMainForm::hintCommand,
                             QKeySequence(Qt::Key_H));
  hint->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  hint->setToolTip(tr("Hint (H)"));
  // One action serves the menu, the H shortcut and a bar button. The button sits after the review
  // buttons and before Stop.
  topBar_->insertAction(action(QStringLiteral("TopBarStop")), hint);
  if (auto* button = qobject_cast<QToolButton*>(topBar_->widgetForAction(hint))) button->setMinimumSize(45, 26);
  QAction* autoPlay = addCommand(edit, QStringLiteral("AutoPlay1"), tr("&Auto Play"), nullptr);
  autoPlay->setCheckable(true);
  autoPlay->setChecked(settings.autoplay);
  autoPlay->setToolTip(tr("When both sides are played by the AI, each move follows the last by itself."));
  // triggered(bool) carries the new check state into autoPlayCommand.
  connect(autoPlay, &QAction::triggered, this, &TMainForm::autoPlayCommand);
  edit->addSeparator();
  edit->setToolTipsVisible(true);
  levelMenu_ = edit->addMenu(tr("&Level"));
  levelMenu_->menuAction()->setToolTip(
      tr("Seconds the AI thinks per move. Longer levels play stronger only with \"Play the deepest "
                     "search's move\" on (Configurations, AI Options)."));
  levelMenu_->menuAction()->setObjectName(QStringLiteral("Level1"));
  // Submenu actions are registered too, so setGameCommandsEnabled can disable them by name.
  actions_.insert(QStringLiteral("Level1"), levelMenu_->menuAction());
  buildLevelMenu();
  QMenu* strength = edit->addMenu(tr("S&trength"));
  strength->menuAction()->setToolTip(
      tr("How well the AI plays, from a beginner's opponent to its full strength."));
  strength->menuAction()->setObjectName(QStringLiteral("Strength1"));
  actions_.insert(QStringLiteral("Strength1"), strength->menuAction());
  buildStrengthMenu(strength);

  QMenu* side = edit->addMenu(tr("&Side"));
  // Side1, Blue1 and Red1 go into actions_ without object names. Blue1 is the upper (north) side
  // and Red1 the lower (south).
  actions_.insert(QStringLiteral("Side1"), side->menuAction());
  QMenu* upper = side->addMenu(tr("&Upper-Side (North)"));
  actions_.insert(QStringLiteral("Blue1"), upper->menuAction());
  buildSideMenu(upper, true);
  QMenu* lower = side->addMenu(tr("&Lower-Side (South)"));
  actions_.insert(QStringLiteral("Red1"), lower->menuAction());
  buildSideMenu(lower, false);
  addCommand(side, QStringLiteral("SwapInterfaces1"), tr("&Reverse Both"), &TMainForm::reverseBothCommand);

  QMenu* images = edit->addMenu(tr("Chess Images"));
  actions_.insert(QStringLiteral("ChessImages1"), images->menuAction());
  QAction* swap = addCommand(images, QStringLiteral("SwapImages1"), tr("Swap Images"), nullptr);
  swap->setCheckable(true);
  connect(swap, &QAction::triggered, this, &TMainForm::swapImagesCommand);
  boardImagesMenu_ = edit->addMenu(tr("Board Images"));
  actions_.insert(QStringLiteral("BoardImages1"), boardImagesMenu_->menuAction());
  // The menu is rebuilt each time it opens, so its check mark follows the setting and its captions
  // follow the language.
  connect(boardImagesMenu_, &QMenu::aboutToShow, this, &TMainForm::buildBoardImageMenu);
  edit->addSeparator();
  QAction* reset = addCommand(edit, QStringLiteral("ResetParameters1"), tr("Reset AI Parameters"), nullptr);
  // The result of resetAIParameters is not needed here.
  connect(reset, &QAction::triggered, this, [this] { resetAIParameters(); });

  QMenu* tools = menuBar()->addMenu(tr("&Tools"));
  QAction* onTop = addCommand(tools, QStringLiteral("StayAtTop1"), tr("&Alway on top"), nullptr);
  onTop->setCheckable(true);
  onTop->setChecked(settings.stayattop);
  connect(onTop, &QAction::triggered, this, &TMainForm::stayOnTopCommand);
  QAction* seeThrough =
      addCommand(tools, QStringLiteral("Semitransparency1"), tr("&Semi-transparency"), nullptr);
  seeThrough->setCheckable(true);
  seeThrough->setChecked(settings.semitransparent);
  connect(seeThrough, &QAction::triggered, this, &TMainForm::semiTransparencyCommand);
  tools->addSeparator();
  // Off at every start: it keeps a core busy while shown.
  analysisPanel_ = new AnalysisPanel(*controller_, this);
  analysisPanel_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  addDockWidget(Qt::RightDockWidgetArea, analysisPanel_);
  analysisPanel_->hide();
  // The dock's own toggle action is used, so its check follows the dock being shown or closed.
  QAction* analysis = analysisPanel_->toggleViewAction();
  analysis->setText(tr("Analysis &Panel"));
  analysis->setObjectName(QStringLiteral("AnalysisPanel1"));
  analysis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  analysis->setChecked(false);
  actions_.insert(analysis->objectName(), analysis);
  tools->addAction(analysis);
  // Closing the dock unchecks the action and so stops the panel's work as well; opening the dock
  // starts it.
  connect(analysis, &QAction::toggled, analysisPanel_, &AnalysisPanel::setActive);
  addCommand(tools, QStringLiteral("AnalyseGame1"), tr("Analyse &Game..."), &TMainForm::analyseGameCommand);
  addCommand(tools, QStringLiteral("Engines1"), tr("&Engines..."), &TMainForm::enginesCommand);
  addCommand(tools, QStringLiteral("Configurations1"), tr("&Configurations"),
             &TMainForm::configurationsCommand);

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  addCommand(help, QStringLiteral("Whatisthis1"), tr("&What is this?"), &TMainForm::aboutCommand,
             QKeySequence(Qt::Key_F1));
  addCommand(help, QStringLiteral("Seelogxml1"), tr("&Visit website"), &TMainForm::visitWebsiteCommand);
  addCommand(help, QStringLiteral("CheckUpdate1"), tr("&Check Update"), &TMainForm::checkUpdateCommand);
  addCommand(help, QStringLiteral("ChangesLog1"), tr("Changes &Log"), &TMainForm::changesLogCommand);
}

void TMainForm::buildLevelMenu() {
  struct Level {
    const char* name;
    const char* caption;
    int seconds;
  };
  // QT_TR_NOOP only marks the captions; tr() below translates them in this class's context.
  static constexpr Level levels[] = {
      {"Beginner1", QT_TR_NOOP("Beginner"), 3},
      {"Middle1", QT_TR_NOOP("Middle"), 6},
      {"Advance1", QT_TR_NOOP("Advance"), 8},
      {"Expert1", QT_TR_NOOP("Expert"), 10}};
  for (const Level& level : levels) {
    QAction* a = addCommand(levelMenu_, QLatin1String(level.name), tr(level.caption), nullptr);
    a->setCheckable(true);
    const int seconds = level.seconds;
    connect(a, &QAction::triggered, this, [this, seconds] { setLevel(seconds); });
  }
  QAction* custom =
      addCommand(levelMenu_, QStringLiteral("Customise1"), tr("Customise"), &TMainForm::customiseCommand);
  custom->setCheckable(true);
  connect(levelMenu_, &QMenu::aboutToShow, this, [this] {
    const int s = settings.second;
    // For example, 5 seconds checks Middle and 11 checks Expert, while 0 or 15 checks Customise.
    const char* checked = s >= 1 && s <= 3     ? "Beginner1"
                          : s >= 4 && s <= 6   ? "Middle1"
                          : s >= 7 && s <= 9   ? "Advance1"
                          : s >= 10 && s <= 12 ? "Expert1"
                                               : "Customise1";
    // All five items are set, so exactly one ends up checked without an action group.
    for (const char* name : {"Beginner1", "Middle1", "Advance1", "Expert1", "Customise1"})
      action(QLatin1String(name))->setChecked(qstrcmp(name, checked) == 0);
  });
}

void TMainForm::buildStrengthMenu(QMenu* menu) {
  // An exclusive group keeps only one step checked at a time.
  auto* group = new QActionGroup(menu);
  for (int step = WeakestStrength; step <= FullStrength; ++step) {
    QAction* a = addCommand(menu, QStringLiteral("StrengthStep%1").arg(step),
                            tr("&%1 %2").arg(step).arg(strengthName(step)), nullptr);
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, step] { setStrength(step); });
  }
  connect(menu, &QMenu::aboutToShow, this, [this] {
    // The check is set each time the menu opens, from the step that searchOptionsFrom derives from
    // the settings.
    const int step = searchOptionsFrom(settings).strength;
    action(QStringLiteral("StrengthStep%1").arg(step))->setChecked(true);
  });
}

void TMainForm::buildSideMenu(QMenu* menu, bool upper) {
  // upper uses settings.blue and the names AI2 and Human2; lower uses settings.red, AI1 and
  // Human1.
  QAction* ai = addCommand(menu, upper ? QStringLiteral("AI2") : QStringLiteral("AI1"), tr("&AI"), nullptr);
  QAction* human =
      addCommand(menu, upper ? QStringLiteral("Human2") : QStringLiteral("Human1"), tr("&Human"), nullptr);
  ai->setCheckable(true);
  human->setCheckable(true);
  connect(ai, &QAction::triggered, this, [this, upper] { setSidePlayer(upper, true); });
  connect(human, &QAction::triggered, this, [this, upper] { setSidePlayer(upper, false); });
  // The two items share no group; their check marks are set from the setting each time the menu
  // opens.
  connect(menu, &QMenu::aboutToShow, this, [ai, human, upper] {
    const bool on = upper ? settings.blue : settings.red;
    ai->setChecked(on);
    human->setChecked(!on);
  });
  // The engine players add their own entries to this menu, passing along the AI item.
  enginePlayers_->extendSideMenu(menu, upper, ai);
}

void TMainForm::buildTopBar() {
  // This is a tool bar placed on the canvas, not one of the main window's tool bars, and
  // applyLayout gives it its place.
  topBar_ = new QToolBar(canvas_);
  topBar_->setObjectName(QStringLiteral("TopBar"));
  topBar_->setGeometry(3, 3, 840, 30);
  topBar_->setIconSize(QSize(20, 20));
  topBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  topBar_->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; spacing: 2px; }"));
  struct Button {
    const char* name;
    const char* hint;
    const char* picture;
    void (TMainForm::*slot)();
  };
  // Hints are marked with QT_TR_NOOP and translated below for both text and tooltip. Sound and
  // Animation have no slot and are wired through toggled further down.
  static constexpr Button buttons[] = {
      {"ToolButton5", QT_TR_NOOP("New"), "new", &TMainForm::newCommand},
      {"TopBarOpen", QT_TR_NOOP("Open / Recent"), "open", &TMainForm::loadGameCommand},
      {"TopBarSave", QT_TR_NOOP("Save"), "save", &TMainForm::saveGameCommand},
      {"TopBarRun", QT_TR_NOOP("Think"), "think", &TMainForm::thinkCommand},
      {"ToolButton3", QT_TR_NOOP("UnDo"), "undo", &TMainForm::undoCommand},
      {"TopBarStop", QT_TR_NOOP("Stop"), "stop", &TMainForm::stopCommand},
      {"TopBarTools", QT_TR_NOOP("Tools"), "tools", &TMainForm::toolsCommand},
      {"ToolButton1", QT_TR_NOOP("About"), "about", &TMainForm::aboutCommand},
      {"ToolButton2", QT_TR_NOOP("Website"), "website", &TMainForm::visitWebsiteCommand},
      {"ToolButton4", QT_TR_NOOP("Donate"), "donate", &TMainForm::donateCommand},
      {"TopBarSound", QT_TR_NOOP("Sound"), "sound", nullptr},
      {"TopBarAnimation", QT_TR_NOOP("Animation"), "animation", nullptr},
  };
  for (const Button& b : buttons) {
    QAction* a = addCommand(nullptr, QLatin1String(b.name), tr(b.hint), b.slot);
    a->setIcon(ToolbarIcons::icon(QLatin1String(b.picture)));
    a->setToolTip(tr(b.hint));
    topBar_->addAction(a);
    // Each button is made at least 45 by 26 pixels.
    if (auto* button = qobject_cast<QToolButton*>(topBar_->widgetForAction(a))) button->setMinimumSize(45, 26);
  }
  // Stepping through the played moves (a review), beside Undo.
  const struct {
    const char* name;
    const char* hint;
    QStyle::StandardPixmap picture;
    int delta;
  } steps[] = {{"ReviewBack1", QT_TR_NOOP("Previous Move (Left)"), QStyle::SP_ArrowBack, -1},
               {"ReviewForward1", QT_TR_NOOP("Next Move (Right)"), QStyle::SP_ArrowForward, 1}};
  // Both are inserted before Stop, so the bar reads UnDo, back, forward, the hint added by
  // buildMenus, then Stop.
  for (const auto& s : steps) {
    QAction* a = addCommand(nullptr, QLatin1String(s.name), tr(s.hint), nullptr);
    a->setIcon(style()->standardIcon(s.picture));
    a->setToolTip(tr(s.hint));
    const int delta = s.delta;
    // A delta of -1 steps the review back one move, and +1 steps it forward.
    connect(a, &QAction::triggered, this, [this, delta] { controller_->review().step(delta); });
    topBar_->insertAction(action(QStringLiteral("TopBarStop")), a);
    if (auto* button = qobject_cast<QToolButton*>(topBar_->widgetForAction(a))) button->setMinimumSize(45, 26);
  }
  // The drop-downs start empty; RecentFiles and ChessTools fill them once they exist.
  recentDropDown_ = new QMenu(this);
  recentDropDown_->setObjectName(QStringLiteral("PopupMenu1"));
  setDropDown(action(QStringLiteral("TopBarOpen")), recentDropDown_);
  toolsDropDown_ = new QMenu(this);
  toolsDropDown_->setObjectName(QStringLiteral("PopupMenu2"));
  setDropDown(action(QStringLiteral("TopBarTools")), toolsDropDown_);

  QAction* sound = action(QStringLiteral("TopBarSound"));
  QAction* animation = action(QStringLiteral("TopBarAnimation"));
  sound->setCheckable(true);
  animation->setCheckable(true);
  // Each toggle writes its setting at once, whether it comes from a click or from the
  // constructor's setChecked.
  connect(sound, &QAction::toggled, this, [](bool on) {
    settings.sound = on;
    writeSettingValue(QStringLiteral("sound"));
  });
  connect(animation, &QAction::toggled, this, [](bool on) {
    settings.animation = on;
    writeSettingValue(QStringLiteral("animation"));
  });
}

void TMainForm::setDropDown(QAction* button, QMenu* menu) {
  // The button itself runs its command; only its arrow opens the menu.
  button->setMenu(menu);
  if (auto* tool = qobject_cast<QToolButton*>(topBar_->widgetForAction(button)))
    tool->setPopupMode(QToolButton::MenuButtonPopup);
}

void TMainForm::buildBoardImageMenu() {
  // clear() deletes the old items together with their connections before the list is built again.
  boardImagesMenu_->clear();
  bool matched = false;
  QAction* map = nullptr;
  for (const QString& choice : ChessBoard::boardImageChoices()) {
    // The two built-in boards are named by the program; the rest by the user's Board.cfg.
    static const char* const builtIn[] = {QT_TR_NOOP("Default: White"), QT_TR_NOOP("Default: Map")};
    QString caption = choice;
    for (const char* name : builtIn) {
      // Only the two built-in names are translated; any other choice is shown as listed.
      if (choice == QLatin1String(name)) caption = tr(name);
    }
    QAction* a = boardImagesMenu_->addAction(caption);
    a->setCheckable(true);
    a->setChecked(choice == settings.boardimg);
    matched = matched || a->isChecked();
    if (choice == QLatin1String("Default: Map")) map = a;
    // The untranslated choice is captured, so the setting stores the same name whatever the
    // language.
    connect(a, &QAction::triggered, this, [this, choice] { boardImageCommand(choice); });
  }
  // When the setting matches no listed choice, "Default: Map" is checked, if it is listed.
  if (!matched && map != nullptr) map->setChecked(true);
}

void TMainForm::showHistoryMenu(const QPoint& at) {
  // The menu lives on the stack, and exec below blocks until it closes.
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("SaveAsPlainPopupMenu"));
  QAction* plain = menu.addAction(tr("Save as Plain text"), this, &TMainForm::saveHistoryCommand);
  QAction* book = menu.addAction(tr("View as openbook format"), this, &TMainForm::viewHistoryAsBook);
  QAction* words = menu.addAction(tr("View as human's language"), this, &TMainForm::viewHistoryAsText);
  QAction* copy =
      menu.addAction(tr("Copy To ClipBoard"), controller_.get(), &ChessBoard::copyHistoryToClipboard);
  plain->setObjectName(QStringLiteral("SaveasPlaintext1"));
  book->setObjectName(QStringLiteral("ViewAsOpenBookItm"));
  words->setObjectName(QStringLiteral("Viewashumanslanguage1"));
  copy->setObjectName(QStringLiteral("CopyToClipBoard1"));
  book->setCheckable(true);
  words->setCheckable(true);
  // The two view items are set as opposites from obformat.
  book->setChecked(settings.obformat);
  words->setChecked(!settings.obformat);
  // `at` is in the history list's coordinates, hence the mapping to global ones.
  menu.exec(controller_->historyList->mapToGlobal(at));
}

// ---- Commands ----

void TMainForm::newCommand() {
  if (refuseWhileThinking(tr("New Game Disabled When AI is Thinking..."))) return;
  if (!userPrompts().confirm(tr("Restart?"))) return;
  controller_->newGame();
  logInfo(tr("New Game."));
  // A new game has no file, so the caption drops the file name.
  updateCaption(QString());
}

void TMainForm::loadGameCommand() {
  if (refuseWhileThinking(tr("Load Game Disabled When AI is Thinking..."))) return;
  QString name;
  // Returns false when the dialog is cancelled or loading fails, and nothing else changes then.
  if (!controller_->loadStateDialog(name)) return;
  // Later saves write back to this file.
  controller_->state.currentGameFile = name;
  rememberGameFile(name);
  logInfo(tr("Game Loaded: %1").arg(name));
  updateCaption(name);
}

void TMainForm::openPgnCommand() {
  if (refuseWhileThinking(tr("Open PGN Disabled When AI is Thinking..."))) return;
  QString name;
  if (!controller_->openPgnDialog(name)) return;
  // The recent list and caption change only after the dialog succeeded.
  rememberGameFile(name);
  updateCaption(name);
}

void TMainForm::savePgnCommand() { controller_->savePgnDialog(); }

void TMainForm::copyFenCommand() { controller_->copyPositionFen(); }

void TMainForm::pasteFenCommand() {
  if (refuseWhileThinking(tr("Paste Position Disabled When AI is Thinking..."))) return;
  // The caption drops its file only when the pasted position was accepted.
  if (controller_->pastePositionFen(QGuiApplication::clipboard()->text())) updateCaption(QString());
}

void TMainForm::rememberGameFile(const QString& name) {
  // A failure to save the list is only logged; the list in memory has changed anyway.
  if (!recent_->add(name)) logInfo(tr("Recent Files Not Saved: %1").arg(recent_->errorString()));
}

void TMainForm::recentFileClick(const QString& chosen) {
  if (refuseWhileThinking(tr("Load Game Disabled When AI is Thinking..."))) return;
  const QString name = chosen.trimmed();
  if (name.isEmpty()) return;
  // The file may have gone since the menu was filled; the user is told and the log gets the same
  // line.
  if (!QFileInfo(name).isFile()) {
    userPrompts().message(UserPrompts::Kind::Error, tr("File Open Error: %1").arg(name));
    logInfo(tr("File Open Error: %1").arg(name));
    return;
  }
  // The save question is asked only when the board differs from the initial position.
  if (controller_->board != InitialBoard) {
    switch (userPrompts().yesNoCancel(tr("Save Before Loading Another Game?"))) {
      case UserPrompts::Answer::Cancel:
        return;
      case UserPrompts::Answer::Yes:
        // The game asked to be kept is not thrown away when keeping it failed.
        if (!saveGame()) return;
        break;
      case UserPrompts::Answer::No:
        break;
    }
  }
  // openGameFile checks the AI again and chooses the loader by the file's suffix.
  openGameFile(name);
}

void TMainForm::openGameFile(const QString& name) {
  if (refuseWhileThinking(tr("Load Game Disabled When AI is Thinking..."))) return;
  // The suffix is compared without case, so "game.PGN" takes this path.
  if (QFileInfo(name).suffix().compare(QLatin1String("pgn"), Qt::CaseInsensitive) == 0) {
    if (!controller_->openPgnFile(name)) return;
    rememberGameFile(name);
    updateCaption(name);
    return;
  }
  QString file = name;
  // The loader gets a copy, so whatever it writes back, the name logged, stored and shown is the
  // one asked for.
  if (!controller_->loadStateDialog(file)) {
    logInfo(tr("Game Error: %1").arg(name));
    return;
  }
  controller_->state.currentGameFile = name;
  rememberGameFile(name);
  logInfo(tr("Game Loaded: %1").arg(name));
  updateCaption(name);
}

void TMainForm::saveGameCommand() { saveGame(); }

bool TMainForm::saveGame() {
  const QString current = controller_->state.currentGameFile;
  // A blank current file name turns this into a Save As.
  if (current.trimmed().isEmpty()) return saveGameAs();
  if (controller_->saveState(current)) {
    updateCaption(current);
    logInfo(tr("Game Saved: %1").arg(current));
    return true;
  }
  // A failed save is logged only when findDeadKing() is false; either way the caller gets false.
  if (!controller_->findDeadKing()) logInfo(tr("Game Not Saved: %1").arg(current));
  return false;
}

void TMainForm::saveGameAsCommand() { saveGameAs(); }

bool TMainForm::saveGameAs() {
  if (!controller_->saveStateAs()) return false;
  // After a successful saveStateAs, currentGameFile names the file that goes to the list and the
  // caption.
  rememberGameFile(controller_->state.currentGameFile);
  updateCaption(controller_->state.currentGameFile);
  return true;
}

void TMainForm::saveHistoryCommand() {
  // With no move played there is no history to save, so the user is warned instead.
  if (controller_->state.plyCount != 0) {
    controller_->saveHistoryText();
    return;
  }
  userPrompts().message(UserPrompts::Kind::Warning, tr("It is a new Game!"));
  logInfo(tr("Empty Game History."));
}

void TMainForm::undoCommand() { controller_->undoMoves(); }

void TMainForm::redoCommand() {
  if (refuseWhileThinking(tr("Redo Disabled When AI is Thinking..."))) return;
  logInfo(controller_->redoMove() ? tr("Redo Applies.") : tr("Redo N/A."));
}

void TMainForm::reverseCommand() { controller_->reverseBoard(); }

void TMainForm::thinkCommand() {
  if (refuseWhileThinking(tr("Disabled When AI is Thinking..."))) return;
  // Clicking the controller's own Think button gives the menu, the bar and that button one path.
  controller_->thinkButton->click();
}

void TMainForm::hintCommand() { controller_->requestHint(); }

void TMainForm::analyseGameCommand() {
  // Deeper is slower: a position at depth 8 takes some seconds on a small machine.
  const QList<std::int32_t> depths{6, 4, 8};
  const int chosen = userPrompts().chooseItem(
      tr("Search every position of the game to which depth?"),
      {tr("Depth 6 (a few minutes for a long game)"), tr("Depth 4 (quick)"), tr("Depth 8 (slow)")});
  // Any index outside the list, a negative one included, does nothing.
  if (chosen < 0 || chosen >= depths.size()) return;
  // The analysis panel follows only when the dock's analysis started.
  if (gameAnalysisDock_->start(depths[chosen]) && analysisPanel_ != nullptr) analysisPanel_->follow();
}

void TMainForm::autoPlayCommand(bool checked) {
  settings.autoplay = checked;
  writeSettingValue(QStringLiteral("autoplay"));
  logInfo(checked ? tr("Auto Play: On.") : tr("Auto Play: Off."));
  // Only switching on schedules a move at once.
  if (checked) controller_->scheduleAutoPlay();
}

void TMainForm::stopCommand() {
  if (controller_->stopEngineTurn()) return;  // its answer comes and is played
  // When the engine's turn cannot be stopped with an answer, the turn is abandoned and the game is
  // marked active again.
  controller_->abandonTurn();
  controller_->state.gameActive.store(true, std::memory_order_relaxed);
}

void TMainForm::setLevel(int seconds) {
  // There is no range check here; the menu passes 3, 6, 8 or 10.
  settings.second = seconds;
  writeSettingValue(QStringLiteral("second"));
  logInfo(tr("Level (Seconds) = %1").arg(settings.second));
}

void TMainForm::setStrength(int step) {
  // A step outside the ladder is ignored and nothing is written.
  if (step < WeakestStrength || step > FullStrength) return;
  settings.strength = step;
  writeSettingValue(QStringLiteral("strength"));
  logInfo(tr("Strength = %1 (%2)").arg(step).arg(strengthName(step)));
}

void TMainForm::setSidePlayer(bool upper, bool ai) {
  // Any engine player on that side is cleared before the flag is set.
  enginePlayers_->clear(upper);
  (upper ? settings.blue : settings.red) = ai;
  writeSettingValue(upper ? QStringLiteral("blue") : QStringLiteral("red"));
  // The upper side is reported as Player-1 and the lower as Player-2.
  logInfo(upper ? (ai ? tr("Player-1: AI") : tr("Player-1: Human")) : (ai ? tr("Player-2: AI") : tr("Player-2: Human")));
}

void TMainForm::reverseBothCommand() {
  settings.red = !settings.red;
  writeSettingValue(QStringLiteral("red"));
  settings.blue = !settings.blue;
  writeSettingValue(QStringLiteral("blue"));
  // The engine players change sides along with the two flags.
  enginePlayers_->swapSides();
  logInfo(tr("Player Interfaces Reversed."));
  logInfo(settings.blue ? tr("Player-1: AI") : tr("Player-1: Human"));
  logInfo(settings.red ? tr("Player-2: AI") : tr("Player-2: Human"));
}

void TMainForm::swapImagesCommand(bool checked) {
  // The values are compared before storing. The setting is written even when unchanged, but images
  // and history are redrawn only on a change.
  const bool changed = settings.revimg != checked;
  settings.revimg = checked;
  writeSettingValue(QStringLiteral("revimg"));
  if (!changed) return;
  controller_->swapPieceImages(settings.revimg);
  logInfo(tr("Chess Images Swaped: Red <--> Blue."));
  // The history is redrawn in whichever view is chosen.
  if (settings.obformat) {
    controller_->showHistoryAsBook();
  } else {
    controller_->showHistoryAsText();
  }
}

void TMainForm::boardImageCommand(const QString& choice) {
  settings.boardimg = choice;
  writeSettingValue(QStringLiteral("boardimg"));
  // The setting keeps the choice's name; the controller gets the path that resolveDataPath finds
  // for it, with the current game file also passed in.
  controller_->applyBoardImage(resolveDataPath(choice, QString(), controller_->state.currentGameFile));
}

void TMainForm::viewHistoryAsBook() {
  settings.obformat = true;
  // Written as the text "true" through writeSetting rather than writeSettingValue.
  writeSetting(QStringLiteral("obformat"), QStringLiteral("true"));
  controller_->showHistoryAsBook();
}

void TMainForm::viewHistoryAsText() {
  settings.obformat = false;
  writeSetting(QStringLiteral("obformat"), QStringLiteral("false"));
  controller_->showHistoryAsText();
}

void TMainForm::saveOpenBookAsCommand() {
  // Without a loaded book there is nothing to save.
  if (!controller_->state.bookLoaded) {
    userPrompts().message(UserPrompts::Kind::Warning, tr("Open Book not loaded."));
    return;
  }
  const QString file = userPrompts().saveFileName({tr("Save the current database as..."),
                                                   tr("OpenBook (*.DAT);;All Files (*.*)"),
                                                   QStringLiteral("DAT"), QStringLiteral("Chess.dat")});
  // An empty name ends the command without saving.
  if (file.isEmpty()) return;
  // The path is built from the UTF-8 bytes of the name.
  const BookSaveResult saved = openingBook().saveBook(std::filesystem::path(file.toStdString()));
  if (saved.saved) {
    logInfo(tr("OpenBook Saved: %1").arg(file));
  } else {
    // A failed write is said as such, never passed over in silence.
    logInfo(tr("OpenBook Not Saved: %1 (%2)").arg(file, QString::fromStdString(saved.error)));
  }
}

void TMainForm::stayOnTopCommand(bool checked) {
  settings.stayattop = checked;
  writeSettingValue(QStringLiteral("stayattop"));
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, checked);
  if (shown) show();  // changing a window flag hides the window
}

void TMainForm::semiTransparencyCommand(bool checked) {
  settings.semitransparent = checked;
  writeSettingValue(QStringLiteral("semitransparent"));
  // Unchecking gives full opacity.
  setWindowOpacity(checked ? (settings.semitransparency & 0xFF) / 255.0 : 1.0);
}

// Returns whether the parameters were reset. The configurations dialog also calls this through
// setAIReset.
bool TMainForm::resetAIParameters() {
  if (refuseWhileThinking(tr("Reset Disabled When AI is Thinking..."))) return false;
  if (!controller_->state.active()) {
    logInfo(tr("Reset Disabled When Game Disabled..."));
    return false;
  }
  // A checkmate of either side counts as a finished game.
  if (controller_->isCheckmated(Top) || controller_->isCheckmated(Bottom)) {
    logInfo(tr("Reset Disabled When The Game is Over."));
    return false;
  }
  if (!userPrompts().confirm(tr("Reset AI Parameters to Default?"))) return false;
  logInfo(tr("AI Parameters Reset."));
  resetAIParameterSettings();
  return true;
}

void TMainForm::configurationsCommand() {
  ChessBoard* c = controller_.get();
  // Notation and language are remembered so the code can tell after the dialog whether they
  // changed.
  const QString notation = settings.movenotation;
  const QString language = settings.language;
  TPagesDlg dialog(c->state.bookLoaded, this);
  dialog.setAIReset([this] { return resetAIParameters(); });
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // A book chosen with Browse is loaded at once, whatever button ends the dialog.
  c->state.bookLoaded = dialog.bookLoaded();
  if (accepted) {
    // Settings are saved only when the dialog is accepted.
    saveSettings();
    action(QStringLiteral("Semitransparency1"))->setChecked(settings.semitransparent);
    setWindowOpacity(settings.semitransparent ? (settings.semitransparency & 0xFF) / 255.0 : 1.0);
    infor_->setVisible(settings.showinfor);
    // The move list is made again only when the notation changed while the text view is shown.
    if (settings.movenotation != notation && !settings.obformat) c->showHistoryAsText();
    // changeLanguage installs the new catalogues only when the resolved language differs from the
    // installed one.
    if (settings.language != language) changeLanguage();
    action(QStringLiteral("AutoPlay1"))->setChecked(settings.autoplay);
    enginePlayers_->apply();
    c->refreshAids();
    applyLayout();
    // XOR flips the maximised state only when setting and window differ. Otherwise a stored size
    // is applied, provided the window is not maximised.
    if (settings.winmax != isMaximized()) {
      setWindowState(windowState() ^ Qt::WindowMaximized);
    } else if (const std::optional<QSize> size = parseWindowSize(settings.winsize); size && !isMaximized()) {
      resize(*size);
    }
    // Book off marks it unloaded. Book on but not yet loaded loads it from oburl, and the result
    // becomes the flag.
    if (!settings.openbook) {
      c->state.bookLoaded = false;
    } else if (!c->state.bookLoaded) {
      c->state.bookLoaded = openingBook().loadBook(std::filesystem::path(settings.oburl.toStdString())).loaded;
    }
  }
  // The status line is updated after either button, showing the book's line count or that the book
  // is off.
  c->setStatusText(0, c->state.bookLoaded ? tr("Database Items: %1 Loaded.").arg(openingBook().lineCount())
                                          : tr("Open Book Disabled."));
}

void TMainForm::customiseCommand() {
  configurationsCommand();
  // The level is logged whichever button ended the dialog.
  logInfo(tr("Level (Seconds) = %1").arg(settings.second));
}

void TMainForm::visitWebsiteCommand() {
  // No web site exists for this build; the guide beside the board stands in.
  logInfo(tr("Website: This build has no web site; see the guide above."));
}

void TMainForm::checkUpdateCommand() { updateChecker_->checkUpdate(settings.updateurl); }

void TMainForm::aboutCommand() {
  ChessAbout about(this);
  about.exec();
}

void TMainForm::changesLogCommand() {
  // The log gets one line that ChangesLog gives for the current game file.
  logInfo(ChangesLog::logLine(ChangesLog::open(controller_->state.currentGameFile)));
}

bool TMainForm::loadTools() {
  // Returns true when the list was read; otherwise it logs why and returns false.
  if (tools_->load(ChessTools::locate(controller_->state.currentGameFile))) return true;
  logInfo(tr("Tools List Not Read: %1").arg(tools_->errorString()));
  return false;
}

void TMainForm::toolsCommand() {
  // Editing a list that could not be read would overwrite it.
  if (loadTools()) tools_->edit(this);
}

void TMainForm::enginesCommand() {
  // Editing a list that could not be read would overwrite it.
  EngineList engines;
  if (!engines.load()) {
    userPrompts().message(UserPrompts::Kind::Warning,
                          tr("The engines list cannot be read, so it is left as it is.\n%1")
                              .arg(engines.errorString()));
    return;
  }
  EnginesDialog dialog(engines.engines(), this);
  // Nothing is saved on Cancel or when the list is unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.engines() == engines.engines()) return;
  // A failed save is shown, yet the players and the panel are still refreshed below.
  if (!engines.save(dialog.engines())) {
    userPrompts().message(UserPrompts::Kind::Warning,
                          tr("The engines list cannot be saved.\n%1").arg(engines.errorString()));
  }
  enginePlayers_->apply();  // a player's entry may have changed or gone
  // The panel reads the engines list again.
  analysisPanel_->reloadEngines();
}

void TMainForm::donateCommand() { logInfo(tr("Donate: This build has no donation page.")); }

// ---- Closing and keys ----

void TMainForm::closeEvent(QCloseEvent* event) {
  // Closing is refused while the AI thinks, and the refusal is logged.
  if (controller_ && controller_->state.aiThinking()) {
    logInfo(tr("Exit Game Disabled When AI is Thinking..."));
    event->ignore();
    return;
  }
  // closeConfirmed_ skips the question.
  if (!closeConfirmed_ && !wanttoExit()) {
    event->ignore();
    return;
  }
  // Engines are ended before the window accepts closing.
  if (controller_) controller_->endEngines();
  event->accept();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc first cancels a hint being looked for.
    if (controller_ && controller_->hintRunning()) {
      stopCommand();
      return;
    }
    // Otherwise Esc closes through close(), so closeEvent's checks apply.
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
  // Releasing Shift+U, auto-repeat aside, resets the undo limit; Ctrl+U stays Undo through its
  // shortcut.
  if (event->key() == Qt::Key_U && (event->modifiers() & Qt::ShiftModifier) && !event->isAutoRepeat()) {
    controller_->resetUndoLimit();
    return;
  }
  QMainWindow::keyReleaseEvent(event);
}

// The window's own texts follow through the LanguageChange events the new
// catalogues bring (retranslateWindow); the guide and the move list are made
// again here. Lines already in the log stay as they were written.
void TMainForm::changeLanguage() {
  const QString wanted = resolveLanguage(settings.language);
  // Nothing happens when the setting resolves to the language already installed, for example
  // "System" on a desktop whose language is the installed one.
  if (wanted == installedLanguage()) return;
  // Installing brings LanguageChange events, which changeEvent passes to retranslateWindow.
  installLanguage(wanted);
  browser_->setSource(QUrl(guidePage(wanted)));
  // Only the text view of the move list is made again.
  if (!settings.obformat) controller_->showHistoryAsText();
}

}  // namespace tavoli
