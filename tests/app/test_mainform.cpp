// The main window offscreen: its start lines, log, caption, the commands'
// guards while the AI thinks, closing and keys. Its settings live in a
// temporary store; its boxes are answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <utility>

#include <QComboBox>

#include "app/analysispanel.h"
#include "board/rules.h"
#include "game/analysistext.h"
#include "app/enginelist.h"
#include "app/engineplayers.h"
#include "app/recentfiles.h"
#include "app/tmainform.h"
#include "app/usersetting.h"
#include "game/boardlayout.h"
#include "game/chessboard.h"
#include "game/tchessimage.h"
#include "game/uciclient.h"
#include "game/userprompts.h"
#include "tests/app/answers.h"
#include "tests/app/testhome.h"

namespace tavoli {
namespace {

// Each test gets a fresh temporary home for its settings and its own `Answers` for every box;
// `open()` builds the window only when a test has set the settings it needs first, so settings
// written before `open()` shape the new window.
class MainWindow : public ::testing::Test {
 protected:
  // The settings are pointed at `home` and the prompts at `answers` before any window exists, so
  // nothing reads the real store or waits on a real modal box.
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    startQuietSettingsIn(home);
    setUserPrompts(&answers);
  }
  // The window is destroyed while `answers` is still installed, so whatever it asks while closing
  // is still answered by the test.
  void TearDown() override {
    window.reset();
    setUserPrompts(nullptr);
  }
  // The offscreen screen (800 x 800) is narrower than a new window; unless
  // `smallScreen`, the window gets its own size as on a desktop that holds it.
  void open(bool smallScreen = false) {
    window = std::make_unique<TMainForm>();
    if (!smallScreen) window->resize(window->sizeHint());
    window->show();
    // `c` belongs to the window: after `window.reset()` it dangles until the next `open()` sets it
    // again, and the overrides below must be reapplied to each new window.
    c = window->controller();
    // The AI plays its depth-4 move however fast the machine is: the level
    // outlasts the test and the next iteration is cut as it begins.
    c->setThinkIntervalOverride(100000);
    c->setIterationLimitOverride(4);
    c->setAnimationAllowed(false);
  }
  // Each log entry is one line of the log's plain text; the first lines are the start lines
  // without a time stamp.
  [[nodiscard]] QStringList lines() const { return window->infor()->toPlainText().split('\n'); }
  // Matches a whole line made of a time stamp, " - " and the escaped message, so "9:05:12 PM - New
  // Game." and "14:05:12 - New Game." count for `logged("New Game.")`. "New Game. Red" does not
  // count, and the dot is not a wildcard.
  [[nodiscard]] bool logged(const QString& message) const {
    return lines()
               .filter(QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d( [AP]M)? - " + QRegularExpression::escape(message) +
                                          "$"))
               .size() > 0;
  }
  // The check comes first because an idle board sends no `aiTurnEnded`. Arming the spy before the
  // wait cannot miss the signal, since the turn ends only while the event loop runs. The result is
  // false if 20 seconds pass first.
  bool waitForAI() {
    if (!c->state.aiThinking()) return true;
    QSignalSpy ended(c, &ChessBoard::aiTurnEnded);
    return ended.wait(20000);
  }

  // Removed with the fixture, so files saved by one test and the settings written there never
  // reach another.
  QTemporaryDir home;
  // The tests set `yes`, `answer` and `fileName` to choose replies; `shown` and `asked` record
  // what the window put to the user, in order.
  Answers answers;
  // Held by pointer so a test can destroy the window and build another to see what outlives it.
  std::unique_ptr<TMainForm> window;
  ChessBoard* c = nullptr;
};

TEST_F(MainWindow, StartsWithItsLinesCaptionAndBoard) {
  open();
  EXPECT_EQ(window->windowTitle(), settings.applicationTitle + " [RELEASE]");
  EXPECT_TRUE(settings.applicationTitle.startsWith("Tavoli Chinese Chess"));
  const QStringList l = lines();
  ASSERT_GE(l.size(), 3);
  EXPECT_TRUE(l[0].startsWith("Path: "));
  EXPECT_TRUE(l[1].startsWith("Version: 3.00:3.0.0.0"));
  EXPECT_EQ(l[2], "Product: Tavoli Chinese Chess");
  EXPECT_TRUE(logged("Board Images: Default: White"));
  // The board starts 30 pixels in from the left and 30 below the tool bar, whatever height the bar
  // has.
  EXPECT_EQ(c->geometry.origin, QPoint(30, window->topBar()->height() + 30));
  // This size comes from the window's own size hint; the small-screen test relies on 846 being
  // wider than the offscreen screen.
  EXPECT_EQ(window->canvas()->size(), QSize(846, 650));
  EXPECT_EQ(c->statusText(1), "Red Goes First...");
}

TEST_F(MainWindow, GameCommandsAreLockedWhileTheAIThinks) {
  settings.whoseTurn = true;  // Blue, the AI, opens
  settings.blue = true;
  settings.second = 1;
  open();
  // No command is needed: opening with Blue to move and Blue played by the AI starts its search at
  // once.
  ASSERT_TRUE(c->state.aiThinking());
  for (const char* name : {"New1", "Undo1", "Redo1", "Reverse1", "LoadFromCBS1", "Exit1", "Level1", "Strength1", "Side1"})
    EXPECT_FALSE(window->action(name)->isEnabled()) << name;
  // Calling the slots directly goes around the disabled actions, so these lines show that each
  // command also guards itself and logs the refusal.
  window->newCommand();
  EXPECT_TRUE(logged("New Game Disabled When AI is Thinking..."));
  window->redoCommand();
  EXPECT_TRUE(logged("Redo Disabled When AI is Thinking..."));
  // Closing is refused without a box: the window stays up and `answers.shown` stays empty.
  window->close();
  EXPECT_TRUE(logged("Exit Game Disabled When AI is Thinking..."));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(answers.shown.isEmpty());

  // With the depth limit from `open()`, the AI's turn ends after one move, so the ply count goes
  // from 0 to 1.
  ASSERT_TRUE(waitForAI());
  EXPECT_EQ(c->state.plyCount, 1);
  // Only these four are checked once the turn is over.
  for (const char* name : {"New1", "Undo1", "Redo1", "Exit1"}) EXPECT_TRUE(window->action(name)->isEnabled()) << name;
  // The log is expected to repeat the first history line after its move number. For a line "1. A
  // B", `section('.', 1)` gives " A B", `section(' ', 1)` gives "A B", and the log line looks for
  // "1.Blue A B".
  EXPECT_TRUE(logged("1.Blue " + c->historyLines().first().section('.', 1).section(' ', 1)));
}

// A listed engine chosen in the upper side's menu plays that side; closing
// the window ends its process, even one deaf to quit and to terminate.
TEST_F(MainWindow, AnEngineChosenInTheSideMenuPlaysAndEndsWithTheWindow) {
  // The list is saved to the temporary store before `open()`, so the side menu can offer the
  // engine.
  EngineList list;
  EngineEntry engine;
  engine.name = "Table Engine";
  engine.path = TAVOLI_FAKE_ENGINE;
  engine.arguments = QStringList{"deaf", "play", "1:h9g7"};
  engine.movetimeMs = 200;
  ASSERT_TRUE(list.save({engine}));
  open();
  QMenu* upper = window->action("Blue1")->menu();
  ASSERT_NE(upper, nullptr);
  // Emitting `aboutToShow` makes the menu refresh its entries and checks as it does when the user
  // opens it.
  emit upper->aboutToShow();
  QAction* ai = window->action("AI2");
  QAction* choice = nullptr;
  for (QAction* a : upper->actions())
    if (a->text() == "Table Engine") choice = a;
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(ai->isChecked());
  EXPECT_FALSE(choice->isChecked());
  // Choosing the engine stores its name for Blue, makes Blue a computer side and logs the new
  // player at once.
  choice->trigger();
  EXPECT_EQ(settings.blueengine, "Table Engine");
  EXPECT_TRUE(settings.blue);
  EXPECT_TRUE(logged("Player-1: Table Engine"));
  // After a new refresh the check has moved from the built-in AI to the engine.
  emit upper->aboutToShow();
  EXPECT_FALSE(ai->isChecked());
  for (QAction* a : upper->actions()) {
    if (a->text() == "Table Engine") {
      EXPECT_TRUE(a->isChecked());
    }
  }

  TChessImage* cannon = c->controlAt(Square{8, 8});
  ASSERT_NE(cannon, nullptr);
  // The human's move hands the turn to the engine, and New stays locked while the engine's turn
  // lasts.
  c->movePiece(cannon, Square{5, 8}, false);
  EXPECT_FALSE(window->action("New1")->isEnabled());
  ASSERT_TRUE(waitForAI());
  EXPECT_TRUE(window->action("New1")->isEnabled());
  // Two plies: the human's move and the engine's reply.
  ASSERT_EQ(c->state.plyCount, 2);
  // A failure prints every box shown, since any box here means the engine's turn went wrong.
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join('\n').toStdString();
  // The process id is read now because the client is gone once the window closes.
  const qint64 pid = c->engineClient(Top)->processId();
  ASSERT_GT(pid, 0);

  // Yes lets the close confirmation through.
  answers.yes = true;
  window->close();
  window.reset();
  // `waitForRetired` waits for ended clients to finish. The `/proc` check then shows that the
  // process is gone even though it ignores quit and terminate.
  EXPECT_TRUE(UciClient::waitForRetired(5000));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));

  // Back to our AI: the engine's name goes with it.
  open();
  // Giving the upper side back to the built-in AI also clears the stored engine name, so the next
  // window starts without an engine player.
  window->setSidePlayer(true, true);
  EXPECT_TRUE(settings.blueengine.isEmpty());
  EXPECT_FALSE(c->enginePlayer(Top).has_value());
}

TEST_F(MainWindow, EscapeAsksBeforeClosing) {
  open();
  // With the default answer the farewell box is declined and the window stays open.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(answers.shown, QStringList({"Would you really want to say Good Bye ?"}));
  EXPECT_TRUE(window->isVisible());
  answers.yes = true;
  // The same key with Yes accepted closes the window.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, ShiftUReleaseResetsTheUndoLimit) {
  open();
  c->state.undoCount = 3;
  // A plain U release leaves the count at 3; only the Shift+U release resets it.
  QTest::keyRelease(window.get(), Qt::Key_U);
  EXPECT_EQ(c->state.undoCount, 3);
  QTest::keyRelease(window.get(), Qt::Key_U, Qt::ShiftModifier);
  EXPECT_EQ(c->state.undoCount, 0);
  EXPECT_TRUE(logged("Undo Limit Reset."));
}

TEST_F(MainWindow, NewAsksAndSideCommandsAreStored) {
  open();
  // The default reply declines, so no new game is logged; the second call is accepted, and both
  // calls asked "Restart?".
  window->newCommand();
  EXPECT_FALSE(logged("New Game."));
  answers.yes = true;
  window->newCommand();
  EXPECT_TRUE(logged("New Game."));
  EXPECT_EQ(answers.shown.count("Restart?"), 2);

  window->reverseBothCommand();
  EXPECT_TRUE(logged("Player Interfaces Reversed."));
  EXPECT_TRUE(logged("Player-1: Human"));
  EXPECT_TRUE(logged("Player-2: AI"));
  window->setLevel(10);
  EXPECT_TRUE(logged("Level (Seconds) = 10"));
  // Read back from the file, which shows that each command writes the store at once, with booleans
  // stored as "true"/"false" and the level as seconds.
  const QSettings stored(settingsLocation(), QSettings::IniFormat);
  EXPECT_EQ(stored.value("red").toString(), "true");
  EXPECT_EQ(stored.value("blue").toString(), "false");
  EXPECT_EQ(stored.value("second").toString(), "10");
}

TEST_F(MainWindow, ResetAIParametersAsksThenRestoresTheSearchDefaults) {
  open();
  settings.second = 20;
  settings.nullmove = false;
  // Declined: the box is shown once and both changed values stay as set.
  window->resetAIParameters();
  EXPECT_EQ(answers.shown, QStringList({"Reset AI Parameters to Default?"}));
  EXPECT_EQ(settings.second, 20) << "No keeps everything";
  answers.yes = true;
  window->resetAIParameters();
  EXPECT_TRUE(logged("AI Parameters Reset."));
  // After Yes, 6 seconds and null move are the defaults restored, and they are stored too.
  EXPECT_EQ(settings.second, 6);
  EXPECT_TRUE(settings.nullmove);
  const QSettings stored(settingsLocation(), QSettings::IniFormat);
  EXPECT_EQ(stored.value("second").toString(), "6");

  // With the game inactive the command refuses itself and logs why.
  c->state.gameActive = false;
  window->resetAIParameters();
  EXPECT_TRUE(logged("Reset Disabled When Game Disabled..."));
}

TEST_F(MainWindow, OpenBookIsSavedOnlyWhenLoaded) {
  open();
  // Without a loaded book the command only shows a box.
  window->saveOpenBookAsCommand();
  EXPECT_TRUE(answers.shown.contains("Open Book not loaded."));

  settings.openbook = true;
  settings.oburl = home.filePath("none.dat");
  // The book is loaded when the window is built, so a new window is needed for the new settings to
  // take effect; a book file that does not exist on disk still counts as loaded.
  window.reset();
  open();
  ASSERT_TRUE(c->state.bookLoaded);
  answers.fileName = home.filePath("saved.dat");
  window->saveOpenBookAsCommand();
  // The last dialog asked for the file name and carries this title.
  EXPECT_EQ(answers.asked.back().title, "Save the current database as...");
  EXPECT_TRUE(logged("OpenBook Saved: " + home.filePath("saved.dat")));
  EXPECT_GT(QFileInfo(home.filePath("saved.dat")).size(), 0);

  answers.fileName = home.filePath("no-such-folder/saved.dat");
  window->saveOpenBookAsCommand();
  // The save into a folder that does not exist fails and logs nothing.
  EXPECT_FALSE(logged("OpenBook Saved: " + answers.fileName));
}

TEST_F(MainWindow, ConfigurationsSavesOnOkAndReportsTheBook) {
  open();
  // The dialog is modal: answer it from the event loop it runs.
  const auto finishDialog = [](bool ok) {
    // The zero timer is queued before the modal call; the dialog's own event loop runs it, so the
    // dialog is accepted or rejected from inside.
    QTimer::singleShot(0, [ok] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // A failing ASSERT here returns only from the lambda, not from the test.
      ASSERT_NE(dialog, nullptr);
      if (ok) {
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
  };
  settings.second = 9;
  finishDialog(false);
  window->configurationsCommand();
  // Even a cancelled dialog leaves the book status in the status bar.
  EXPECT_EQ(c->statusText(0), "Open Book Disabled.");
  // Cancel stores nothing, so the 9 set in memory is not in the file.
  EXPECT_NE(QSettings(settingsLocation(), QSettings::IniFormat).value("second").toString(), "9");

  finishDialog(true);
  // OK stores the settings and logs the level, even when the dialog is reached through the
  // customise command.
  window->customiseCommand();
  EXPECT_EQ(QSettings(settingsLocation(), QSettings::IniFormat).value("second").toString(), "9");
  EXPECT_TRUE(logged("Level (Seconds) = 9"));
}

TEST_F(MainWindow, StrengthMenuStoresTheStepAndTheAIPlaysAtIt) {
  open();
  QMenu* menu = window->action("Strength1")->menu();
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (QAction* a : menu->actions()) captions << a->text();
  // Eight steps, each with its accelerator digit and name.
  EXPECT_EQ(captions, QStringList({"&1 Beginner", "&2 Novice", "&3 Casual", "&4 Intermediate", "&5 Club player",
                                   "&6 Advanced", "&7 Expert", "&8 Full strength"}));
  emit menu->aboutToShow();
  EXPECT_TRUE(window->action("StrengthStep8")->isChecked()) << "full strength by default";

  // Choosing a step logs it with its name, keeps it in memory and in the store, and the next
  // refresh moves the check.
  window->action("StrengthStep1")->trigger();
  EXPECT_TRUE(logged("Strength = 1 (Beginner)"));
  EXPECT_EQ(settings.strength, 1);
  EXPECT_EQ(QSettings(settingsLocation(), QSettings::IniFormat).value("strength").toString(), "1");
  emit menu->aboutToShow();
  EXPECT_TRUE(window->action("StrengthStep1")->isChecked());
  EXPECT_FALSE(window->action("StrengthStep8")->isChecked());

  // The Beginner answers with a one-ply search.
  settings.blue = true;
  // The Think button makes the AI move for the side to move; at step 1 the log shows a depth-1
  // search.
  c->thinkButtonClick();
  ASSERT_TRUE(waitForAI());
  EXPECT_EQ(c->state.plyCount, 1);
  EXPECT_TRUE(logged("AI: Depth: 1 + 100%"));
}

TEST_F(MainWindow, SubmenusCheckTheStoredChoiceWhenOpened) {
  open();
  QMenu* level = window->action("Level1")->menu();
  // Pairs of stored seconds and the one level entry that should be checked. They mark the
  // boundaries: 3 is still Beginner, 4 is Middle, 9 is Advance, 10 and 12 are Expert, and 13 or
  // more is Customise.
  const std::pair<int, const char*> cases[] = {{1, "Beginner1"},   {3, "Beginner1"},  {4, "Middle1"},
                                               {9, "Advance1"},    {10, "Expert1"},   {12, "Expert1"},
                                               {13, "Customise1"}, {32, "Customise1"}};
  for (const auto& [seconds, expected] : cases) {
    settings.second = seconds;
    emit level->aboutToShow();
    for (const char* name : {"Beginner1", "Middle1", "Advance1", "Expert1", "Customise1"})
      EXPECT_EQ(window->action(name)->isChecked(), qstrcmp(name, expected) == 0) << seconds << " " << name;
  }

  // A stored picture that the list no longer offers checks the map.
  settings.boardimg = "Vanished.jpg";
  QMenu* images = window->action("BoardImages1")->menu();
  // The refresh finds no entry for "Vanished.jpg" and falls back to checking only "Default: Map".
  emit images->aboutToShow();
  QStringList checked;
  for (QAction* a : images->actions())
    if (a->isChecked()) checked << a->text();
  EXPECT_EQ(checked, QStringList({"Default: Map"}));
}

TEST_F(MainWindow, SwapImagesRenamesTheMovesOnlyWhenTheChoiceChanges) {
  settings.blue = false;
  settings.red = false;
  open();
  // Both sides are human, so the move stays and no reply follows.
  ASSERT_TRUE(c->movePiece(c->controlAt({2, 8}), {5, 8}, false));
  const QStringList before = c->historyLines();
  // A real change renames the pieces in the history, logs it and stores `revimg`.
  window->swapImagesCommand(true);
  EXPECT_TRUE(logged("Chess Images Swaped: Red <--> Blue."));
  EXPECT_NE(c->historyLines(), before);
  EXPECT_EQ(QSettings(settingsLocation(), QSettings::IniFormat).value("revimg").toString(), "true");
  // The log is cleared so the next check sees only what the repeated call writes.
  window->infor()->clear();
  // Asking again for the same choice changes nothing and logs nothing.
  window->swapImagesCommand(true);
  EXPECT_FALSE(logged("Chess Images Swaped: Red <--> Blue."));
  // Going back restores the first names exactly.
  window->swapImagesCommand(false);
  EXPECT_EQ(c->historyLines(), before);
}

// The twelve buttons, and the review's two steps after UnDo.
TEST_F(MainWindow, ToolBarHasItsButtonsAndTheGuideStandsAboveTheLog) {
  open();
  QStringList hints;
  for (QAction* a : window->topBar()->actions()) {
    // Separators carry no tooltip or icon, so they are left out of the list.
    if (a->isSeparator()) continue;
    hints << a->toolTip();
    EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
  }
  // The tooltips in tool bar order; every button also needs an icon.
  EXPECT_EQ(hints, QStringList({"New", "Open / Recent", "Save", "Think", "UnDo", "Previous Move (Left)",
                                "Next Move (Right)", "Hint (H)", "Stop", "Tools", "About", "Website", "Donate", "Sound",
                                "Animation"}));
  for (const char* name : {"TopBarOpen", "TopBarTools"}) {
    // Open and Tools are split buttons: a click runs the action and the arrow opens its menu.
    auto* button = qobject_cast<QToolButton*>(window->topBar()->widgetForAction(window->action(name)));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup) << name;
    EXPECT_NE(window->action(name)->menu(), nullptr) << name;
  }
  EXPECT_EQ(window->action("Whatisthis1")->shortcut(), QKeySequence(Qt::Key_F1));
  ASSERT_NE(window->action("ChangesLog1"), nullptr);
  ASSERT_NE(window->action("Recent1"), nullptr);

  const QTextBrowser* wb = window->browser();
  // The guide sits at x 544 with size 294 x 145, and its top is 512 − 145 − 20 = 347, which leaves
  // a 20 pixel gap above the log.
  EXPECT_EQ(wb->geometry(), QRect(544, 512 - 145 - 20, 294, 145));
  EXPECT_EQ(wb->source(), QUrl("qrc:/guide/guide.html"));
  EXPECT_FALSE(wb->toPlainText().isEmpty());
}

TEST_F(MainWindow, RecentFilesFollowLoadsAndSavesAndAskBeforeReplacingAGame) {
  settings.blue = false;
  settings.red = false;
  open();
  const QString saved = home.filePath("game.cbs");
  answers.fileName = saved;
  // Save As adds the file to the recent list and puts its path in the caption.
  window->saveGameAsCommand();
  ASSERT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(window->recentFiles()->names(), QStringList({saved}));
  EXPECT_EQ(window->windowTitle(), settings.applicationTitle + " [RELEASE] " + saved);

  // From the untouched start nothing is asked.
  answers.shown.clear();
  // The board has not changed since the load, so nothing is asked before loading.
  window->recentFileClick(saved);
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_TRUE(logged("Game Loaded: " + saved));

  ASSERT_TRUE(c->movePiece(c->controlAt({2, 8}), {5, 8}, false));
  const int plies = c->state.plyCount;
  // The default reply cancels: the game with its move stays.
  window->recentFileClick(saved);  // Cancel
  EXPECT_EQ(answers.shown, QStringList({"Save Before Loading Another Game?"}));
  EXPECT_EQ(c->state.plyCount, plies);
  // Yes with a save that does not happen (its dialog cancelled) keeps the game.
  c->state.currentGameFile.clear();
  answers.answer = UserPrompts::Answer::Yes;
  answers.fileName.clear();
  window->recentFileClick(saved);
  EXPECT_EQ(c->state.plyCount, plies);
  answers.answer = UserPrompts::Answer::No;
  // No discards the move and loads the file, which was saved from the starting position.
  window->recentFileClick(saved);
  EXPECT_EQ(c->board, InitialBoard);

  const QString gone = home.filePath("gone.cbs");
  answers.shown.clear();
  // A missing file gives both a box and a log line with its path.
  window->recentFileClick(gone);
  EXPECT_EQ(answers.shown, QStringList({"File Open Error: " + gone}));
  EXPECT_TRUE(logged("File Open Error: " + gone));

  // The list outlives the window.
  window.reset();
  open();
  EXPECT_EQ(window->recentFiles()->names(), QStringList({saved}));
}

TEST_F(MainWindow, TheBoardFollowsTheWindowsSizeWhichIsRemembered) {
  // The window keeps the size the screen allows, so the layout shrinks to fit and the board pitch
  // falls below 60 pixels.
  open(true);  // the 800-pixel wide screen cannot hold a new window: a smaller board
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  ASSERT_LT(screen.width(), 846);
  EXPECT_LE(window->width(), screen.width());
  EXPECT_LE(window->height(), screen.height());
  EXPECT_LT(c->geometry.pitch.width(), 60);
  EXPECT_EQ(c->historyList->geometry(), c->layout().historyList);
  EXPECT_EQ(window->infor()->geometry(), c->layout().infor);
  // The layout used is the one `BoardLayout::fit` gives for the canvas size and the tool bar
  // height.
  EXPECT_EQ(c->layout(), BoardLayout::fit(window->canvas()->size(), window->topBar()->height()));

  window->resize(1600, 1200);
  // The size is stored after the resize has been handled, so the check polls for up to 5 seconds.
  QTRY_COMPARE_WITH_TIMEOUT(settings.winsize, QString("1600x1200"), 5000);
  EXPECT_GT(c->geometry.pitch.width(), 100);
  EXPECT_EQ(window->browser()->geometry(), c->layout().browser);
  const QSettings stored(settingsLocation(), QSettings::IniFormat);
  EXPECT_EQ(stored.value("winsize").toString(), "1600x1200");

  window.reset();
  window = std::make_unique<TMainForm>();
  // `boundedTo` takes the smaller of each side: on an 800 x 800 screen the window comes back as
  // 800 x 800.
  EXPECT_EQ(window->size(), QSize(1600, 1200).boundedTo(screen))
      << "a new window comes back at that size, as far as the screen holds it";

  window->show();
  // Maximising stores only the flag and keeps the last normal size.
  window->showMaximized();
  QTRY_VERIFY_WITH_TIMEOUT(settings.winmax, 5000);
  EXPECT_EQ(settings.winsize, "1600x1200") << "the size it comes back to when no longer maximised";
  window.reset();
  window = std::make_unique<TMainForm>();
  // A new window starts maximised again from the stored flag.
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace tavoli

namespace tavoli {
namespace {

// PGN through the File menu, the recent list and the command line's opening
// by extension; a position through the clipboard.
TEST_F(MainWindow, GamesTravelAsPgnAndPositionsAsFen) {
  settings.blue = false;
  settings.red = false;
  open();
  // Two moves with both sides human, so the saved game ends at a known position.
  ASSERT_TRUE(c->movePiece(c->controlAt({8, 8}), {5, 8}, false));
  ASSERT_TRUE(c->movePiece(c->controlAt({8, 1}), {7, 3}, false));
  const Board reached = c->board;
  const QString file = home.filePath("game.pgn");
  answers.fileName = file;
  window->savePgnCommand();
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_TRUE(logged("PGN Saved: " + file));

  // A new game first, so loading the file has to bring back both moves.
  c->newGame();
  // Loading by path records the file among the recent files but not as the current game file, so a
  // later Save asks for a name.
  window->openGameFile(file);  // as the command line and the recent list do
  EXPECT_EQ(c->board, reached);
  EXPECT_EQ(c->state.plyCount, 2);
  EXPECT_EQ(window->recentFiles()->names(), QStringList({file}));
  EXPECT_TRUE(c->state.currentGameFile.isEmpty());  // Save never writes board-state text into it

  // The pasted text has only board and side; the position is completed with the remaining fields,
  // "- - 0 1", and is copied back in full.
  QGuiApplication::clipboard()->setText("3k5/9/9/9/9/9/9/9/9/4K4 b");
  window->pasteFenCommand();
  EXPECT_EQ(c->positionFen(), "3k5/9/9/9/9/9/9/9/9/4K4 b - - 0 1");
  window->copyFenCommand();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "3k5/9/9/9/9/9/9/9/9/4K4 b - - 0 1");
}

TEST_F(MainWindow, TheAnalysisPanelFollowsTheBoardPausesForTheAIAndStopsWhenClosed) {
  settings.blue = false;  // two humans: the AI thinks only when asked
  settings.red = false;
  open();
  AnalysisPanel* panel = window->analysisPanel();
  ASSERT_NE(panel, nullptr);
  QAction* toggle = window->action("AnalysisPanel1");
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(panel->isVisible()) << "off by default";
  EXPECT_FALSE(panel->analysing());
  // The limit makes each analysis end at depth 6, so the checks do not depend on the machine's
  // speed.
  panel->setDepthLimit(6);  // each analysis ends after depth 6, whatever the machine's speed

  toggle->trigger();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->analysing());
  EXPECT_EQ(panel->starts(), 1);
  QSignalSpy shown(panel, &AnalysisPanel::iterationShown);
  while (shown.size() < 2) ASSERT_TRUE(shown.wait(20000));
  EXPECT_EQ(shown.back().at(0).toInt(), 6);
  ASSERT_EQ(panel->lines()->topLevelItemCount(), 2);
  const QTreeWidgetItem* top = panel->lines()->topLevelItem(0);
  EXPECT_EQ(top->text(0), "6");
  // The score has a sign and two decimals, for example "+0.35".
  EXPECT_TRUE(QRegularExpression("^[+-]\\d+\\.\\d\\d$").match(top->text(1)).hasMatch()) << top->text(1).toStdString();
  EXPECT_GE(top->text(4).split(' ').size(), 2) << "a line of moves: " << top->text(4).toStdString();
  EXPECT_TRUE(panel->statusText().startsWith("Analysing, Red to move: depth 6")) << panel->statusText().toStdString();

  // A move restarts it on the new position.
  ASSERT_TRUE(c->movePiece(c->controlAt({8, 8}), {5, 8}, false));
  // `follow` is called by hand after the move; it restarts the analysis, counts a third start
  // later and clears the rows.
  panel->follow();
  EXPECT_EQ(panel->starts(), 2);
  ASSERT_TRUE(panel->analysedBoard().has_value());
  EXPECT_EQ(*panel->analysedBoard(), c->board);
  EXPECT_EQ(panel->lines()->topLevelItemCount(), 0);
  EXPECT_TRUE(panel->statusText().startsWith("Analysing, Blue to move"));

  // The AI's turn has the machine to itself; the panel goes on afterwards.
  c->thinkButton->click();
  // With the AI thinking, `follow` pauses the analysis instead of starting it.
  panel->follow();
  EXPECT_FALSE(panel->analysing());
  EXPECT_EQ(panel->statusText(), "Paused while the AI thinks.");
  ASSERT_TRUE(waitForAI());
  ASSERT_EQ(c->state.plyCount, 2);
  // Once the AI's turn has ended, `follow` starts again on the board as the AI left it.
  panel->follow();
  EXPECT_TRUE(panel->analysing());
  EXPECT_EQ(panel->starts(), 3);
  EXPECT_EQ(*panel->analysedBoard(), c->board);

  // Closed, it stops; the game is as it was.
  toggle->trigger();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(panel->analysing());
  EXPECT_EQ(c->state.plyCount, 2);
  // Open again at exit: the window's end stops and joins its thread.
  toggle->trigger();
  EXPECT_TRUE(panel->analysing());
  window.reset();
}

// A listed engine chosen as the panel's analyst: its info lines become rows
// in the move list's notation; its process ends with the panel's analysis.
TEST_F(MainWindow, AListedEngineCanAnalyseInThePanel) {
  settings.blue = false;
  settings.red = false;
  EngineList list;
  EngineEntry engine;
  engine.name = "Table Engine";
  engine.path = TAVOLI_FAKE_ENGINE;
  engine.arguments = QStringList{"play", "0:h2e2", "1:h9g7"};
  ASSERT_TRUE(list.save({engine}));
  open();
  AnalysisPanel* panel = window->analysisPanel();
  // The analyst box lists the built-in engine first, then each listed engine.
  ASSERT_EQ(panel->analyst()->count(), 2);
  EXPECT_EQ(panel->analyst()->itemText(0), "Our engine");
  panel->analyst()->setCurrentIndex(1);
  QSignalSpy shown(panel, &AnalysisPanel::iterationShown);
  window->action("AnalysisPanel1")->trigger();
  EXPECT_TRUE(panel->analysing());
  ASSERT_TRUE(shown.wait(5000));
  // The engine changes its mind within depth 3; its two lines may arrive in
  // one read or two, and the one row ends with the later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->lines()->topLevelItem(0)->text(1) == "+0.21"; }, 5000));
  ASSERT_EQ(panel->lines()->topLevelItemCount(), 1);
  const QTreeWidgetItem* row = panel->lines()->topLevelItem(0);
  EXPECT_EQ(row->text(0), "3");
  const std::optional<Move> cannon = legalMoveFor(InitialBoard, Bottom, "h2e2");
  ASSERT_TRUE(cannon);
  // The row shows the engine's move in the notation the move list uses, built here from the same
  // settings and the starting board.
  EXPECT_EQ(row->text(4), writtenMove(moveWriting(settings, c->notationStyle()), InitialBoard, *cannon));
  const qint64 pid = panel->engineAnalysis().client()->processId();

  // A move: the next position, the same process.
  ASSERT_TRUE(c->movePiece(c->controlAt({8, 8}), {5, 8}, false));
  panel->follow();
  ASSERT_TRUE(shown.wait(5000));
  ASSERT_EQ(panel->lines()->topLevelItemCount(), 1);
  // The engine scores for the side to move, and the panel turns this into Red's view, so Blue's
  // +0.21 becomes −0.21.
  EXPECT_EQ(panel->lines()->topLevelItem(0)->text(1), "-0.21");  // Blue's +0.21 from Red's side
  // The next position goes to the same engine process.
  EXPECT_EQ(panel->engineAnalysis().client()->processId(), pid);

  window->action("AnalysisPanel1")->trigger();  // closed: the engine is ended
  EXPECT_FALSE(panel->analysing());
  // Closing the panel drops the client, and its process ends.
  EXPECT_EQ(panel->engineAnalysis().client(), nullptr);
  EXPECT_TRUE(UciClient::waitForRetired(5000));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
}

// The Stop button during an engine's turn asks it for its move, which is played.
TEST_F(MainWindow, StopDuringAnEnginesTurnPlaysItsAnswer) {
  EngineList list;
  EngineEntry engine;
  engine.name = "Table Engine";
  engine.path = TAVOLI_FAKE_ENGINE;
  engine.arguments = QStringList{"slow", "1:h9g7"};
  // The long move time means the engine answers only when asked to stop.
  engine.movetimeMs = 600000;  // only Stop ends its thinking
  ASSERT_TRUE(list.save({engine}));
  settings.blue = true;
  settings.blueengine = "Table Engine";
  open();
  ASSERT_TRUE(c->enginePlayer(Top).has_value());
  c->movePiece(c->controlAt(Square{8, 8}), Square{5, 8}, false);
  ASSERT_TRUE(c->engineTurnRunning());
  // Polls up to 500 × 10 ms, 5 seconds in all, until the client exists and is thinking, so Stop is
  // not sent before the search.
  for (int i = 0; i < 500 && (c->engineClient(Top) == nullptr ||
                              c->engineClient(Top)->state() != UciClient::State::Thinking);
       ++i)
    QTest::qWait(10);
  ASSERT_EQ(c->engineClient(Top)->state(), UciClient::State::Thinking);
  // Stop asks the engine for its move now; the move is played and logged, and no box appears.
  window->action("TopBarStop")->trigger();
  ASSERT_TRUE(waitForAI());
  EXPECT_EQ(c->state.plyCount, 2);
  EXPECT_EQ(c->board.at(7, 3), TopHorse);
  EXPECT_TRUE(logged("Table Engine is asked to move now."));
  EXPECT_TRUE(answers.shown.isEmpty());
}

TEST_F(MainWindow, HintIsInTheEditMenuAndTheToolBarAndEscCancelsIt) {
  open();
  // With no depth limit the hint search ends only when cancelled.
  c->setIterationLimitOverride(std::nullopt);  // only a cancel ends the search
  QAction* hint = window->action("Hint1");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::Key_H));
  EXPECT_NE(window->topBar()->widgetForAction(hint), nullptr);
  hint->trigger();
  ASSERT_TRUE(c->hintRunning());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key event is sent straight to the window; while a hint runs, Esc cancels it instead of
  // asking to close.
  QApplication::sendEvent(window.get(), &esc);
  EXPECT_FALSE(c->hintRunning());
  EXPECT_FALSE(answers.shown.contains("Would you really want to say Good Bye ?")) << "Esc cancelled the hint, not the window";
  EXPECT_TRUE(logged("Hint cancelled."));
  // Cancelling the hint leaves the game active and plays no move.
  EXPECT_TRUE(c->state.active());
  EXPECT_EQ(c->state.plyCount, 0);
}

}  // namespace
}  // namespace tavoli
