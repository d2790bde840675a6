// Other UCI engines: the list kept in the per-user data folder and the
// Tools > Engines dialog, offscreen. Every file lives in the test's own
// folder; file dialogs and boxes are answered by the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/enginelist.h"
#include "app/enginesdialog.h"
#include "app/userdatafolder.h"
#include "game/userprompts.h"
#include "tests/app/answers.h"
#include "tests/app/testhome.h"

namespace tavoli {
namespace {

// Each test gets a fresh temporary home, with the user folders pointed into it and every prompt
// answered by `answers`. SetUp stops the test if the data folder does not lie inside that home, so
// no test writes Engines.json into a real user's folder.
class Engines : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    pointUserFoldersAt(home);
    ASSERT_TRUE(UserDataFolder::path().startsWith(home.path())) << UserDataFolder::path().toStdString();
    setUserPrompts(&answers);
  }
  // The prompt hook holds a pointer to this fixture's `answers`, so it is cleared before the
  // fixture and its members are destroyed.
  void TearDown() override { setUserPrompts(nullptr); }
  static QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so a comparison with it fails instead
    // of aborting the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void writeFile(const QString& path, const QByteArray& bytes) {
    // The parent folders are created first, so a path into a folder that does not exist yet can
    // still be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // A scripted engine: `uciBody` is what it prints for `uci`; `go` answers
  // `bestmove <move>`.
  QString script(const QString& name, const QString& uciBody, const QString& move = QStringLiteral("h2e2")) {
    // The script is placed in the test's home, so the temporary folder removes it with everything
    // else.
    const QString path = home.filePath(name);
    // The shell loop reads standard input line by line. `uci` runs the given body, any line
    // starting with `go` prints the bestmove, `quit` exits, and every other line is ignored. That
    // is just enough for the dialog's handshake. arg() fills %1 with the body and %2 with the
    // move.
    writeFile(path, QStringLiteral("#!/bin/sh\n"
                                   "while IFS= read -r line; do\n"
                                   "  case \"$line\" in\n"
                                   "    uci) %1 ;;\n"
                                   "    go*) echo \"bestmove %2\" ;;\n"
                                   "    quit) exit 0 ;;\n"
                                   "  esac\n"
                                   "done\n")
                        .arg(uciBody, move)
                        .toUtf8());
    // Without the owner-execute bit the dialog could not start the script as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
  }
  // The engine is named "Rich Fake" and lists one option of each UCI kind. Its UCI_Variant
  // includes xiangqi, so it is accepted. It also offers a Protocol combo. Its `go` answer is h3e3
  // rather than the default.
  QString richEngine() {
    return script("rich.sh",
                  "echo 'id name Rich Fake'; "
                  "echo 'option name UCI_Variant type combo default chess var chess var xiangqi'; "
                  "echo 'option name Skill Level type spin default 20 min 0 max 20'; "
                  "echo 'option name Ponder type check default false'; "
                  "echo 'option name Style type combo default Normal var Solid var Normal var Risky'; "
                  "echo 'option name EvalFile type string default <empty>'; "
                  "echo 'option name Clear Hash type button'; "
                  "echo 'option name Protocol type combo default uci var uci var xboard'; "
                  "echo uciok",
                  "h3e3");
  }

  // Every file the tests write lives here and is removed when the fixture ends.
  QTemporaryDir home;
  Answers answers;
};

TEST_F(Engines, TheListRoundTripsThroughTheDataFolder) {
  EngineList list;
  EXPECT_EQ(list.fileName(), UserDataFolder::filePath("Engines.json"));
  // With no file yet, load succeeds and gives an empty list.
  ASSERT_TRUE(list.load());  // none yet: empty
  EXPECT_TRUE(list.engines().isEmpty());

  // The fields are, in order: name, path, rank base, options, arguments, move time in ms. The
  // second entry tests escaping, with a quote in the name and spaces in both the path and one
  // argument.
  const QList<EngineEntry> engines = {
      {"Fairy-Stockfish", "/usr/games/fairy-stockfish", 1, {{"Skill Level", "0"}, {"Hash", "64"}}, {}, 0},
      {"Tavoli \"own\"", "/opt/tavoli cli/tavoli-cli", 0, {}, {"uci", "--two words"}, 1500},
  };
  ASSERT_TRUE(list.save(engines)) << list.errorString().toStdString();
  // No file named like the list plus ".tmp" may be left beside it after a save.
  EXPECT_FALSE(QFile::exists(list.fileName() + ".tmp"));

  EngineList again;
  ASSERT_TRUE(again.load()) << again.errorString().toStdString();
  EXPECT_EQ(again.engines(), engines);
  ASSERT_NE(again.find("Fairy-Stockfish"), nullptr);
  EXPECT_EQ(again.find("Fairy-Stockfish")->options.value("Skill Level"), "0");
  // A name not in the list gives nullptr, not an empty entry.
  EXPECT_EQ(again.find("Nobody"), nullptr);

  // A list written before engines had arguments and move times still loads.
  writeFile(list.fileName(), R"({"engines": [{"name": "Old", "path": "/old", "ranks": 1, "options": {}}]})");
  ASSERT_TRUE(again.load()) << again.errorString().toStdString();
  ASSERT_EQ(again.engines().size(), 1);
  EXPECT_TRUE(again.engines()[0].arguments.isEmpty());
  EXPECT_EQ(again.engines()[0].movetimeMs, 0);
}

// Each malformed file must make load fail with an error containing the listed phrase. The entries
// from the last good state must be kept, and the bad file must stay as written.
TEST_F(Engines, ABadListIsRefusedWithItsReasonAndChangesNothing) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Messages number engines from 1, so the first array element is "Engine 1".
  const Case cases[] = {
      {"{\"engines\": [", "not valid JSON"},
      {"[1, 2]", "no \"engines\" array"},
      {"{\"engines\": [3]}", "Engine 1 in the list is not an object"},
      {"{\"engines\": [{\"name\": \"A\"}]}", "Engine 1 in the list lacks a name or a path"},
      {"{\"engines\": [{\"name\": \"A\", \"path\": \"/a\"}, {\"name\": \"A\", \"path\": \"/b\"}]}", "appears twice"},
      {"{\"engines\": [{\"name\": \"A\", \"path\": \"/a\", \"ranks\": 2}]}", "ranks other than 0 or 1"},
      {"{\"engines\": [{\"name\": \"A\", \"path\": \"/a\", \"options\": {\"Hash\": 16}}]}", "not text"},
      {"{\"engines\": [{\"name\": \"A\", \"path\": \"/a\", \"options\": []}]}", "not an object"},
      {"{\"engines\": [{\"name\": \"A\", \"path\": \"/a\", \"arguments\": \"-x\"}]}", "arguments that are not a list"},
      {"{\"engines\": [{\"name\": \"A\", \"path\": \"/a\", \"arguments\": [1]}]}", "argument that is not text"},
      {"{\"engines\": [{\"name\": \"A\", \"path\": \"/a\", \"movetime\": -5}]}", "not a number of milliseconds"},
  };
  EngineList list;
  // A good list is saved first, so every failed load can be compared with a known set of entries.
  const QList<EngineEntry> good = {{"Good", "/good", 0, {{"Hash", "16"}}, {}, 0}};
  ASSERT_TRUE(list.save(good));
  const QString fileName = list.fileName();
  for (const Case& c : cases) {
    writeFile(fileName, c.text);
    EXPECT_FALSE(list.load()) << c.text;
    EXPECT_TRUE(list.errorString().contains(QString::fromUtf8(c.reason))) << list.errorString().toStdString();
    EXPECT_EQ(list.engines(), good) << c.text;
    EXPECT_EQ(readFile(fileName), QByteArray(c.text));  // the bad file is left for the user to see
  }
  // The explicit length keeps the trailing NUL bytes that a C string would cut off. The 15
  // characters of valid JSON plus 2 zero bytes make 17, and the result must be refused as not
  // text.
  writeFile(fileName, QByteArray("{\"engines\": []}\0\0", 17));
  EXPECT_FALSE(list.load());
  EXPECT_TRUE(list.errorString().contains("not a text file")) << list.errorString().toStdString();
  EXPECT_EQ(list.engines(), good);
}

// If the write fails, the error text is set, the in-memory entries stay as the last good save, and
// the default file keeps its bytes.
TEST_F(Engines, AFailedSaveKeepsTheEntriesAndTheOldFile) {
  EngineList list;
  const QList<EngineEntry> good = {{"Good", "/good", 0, {}, {}, 0}};
  ASSERT_TRUE(list.save(good));
  const QByteArray before = readFile(list.fileName());
  writeFile(home.filePath("blocker"), "x");
  // "blocker" is a plain file, so nothing can be created under it. This save to an explicit path
  // must therefore fail.
  EXPECT_FALSE(list.save({{"New", "/new", 1, {}, {}, 0}}, home.filePath("blocker/Engines.json")));
  EXPECT_FALSE(list.errorString().isEmpty());
  EXPECT_EQ(list.engines(), good);
  EXPECT_EQ(readFile(list.fileName()), before);
}

// addEngine runs the handshake asynchronously, and engineAnswered marks its end. The entry takes
// its name from the script's "id name" line. The ranks combo shows the same base as the entry.
TEST_F(Engines, AddingAnEngineListsItWithItsRanksAndEditableOptions) {
  EnginesDialog dialog({});
  answers.fileName = richEngine();
  QSignalSpy answered(&dialog, &EnginesDialog::engineAnswered);
  dialog.addEngine();
  ASSERT_TRUE(answered.wait(5000));
  ASSERT_EQ(dialog.engines().size(), 1) << dialog.statusText().toStdString();
  EXPECT_EQ(dialog.engines()[0].name, "Rich Fake");
  EXPECT_EQ(dialog.engines()[0].path, answers.fileName);
  EXPECT_EQ(dialog.engines()[0].rankBase, 1);
  EXPECT_EQ(dialog.ranks()->currentIndex(), 1);
  // A new entry stores no options. As the Style check below shows, only values that differ from
  // the engine's defaults are kept.
  EXPECT_TRUE(dialog.engines()[0].options.isEmpty());

  // Every option but the variant and the protocol, each with an editor of its kind.
  QTableWidget* table = dialog.optionsTable();
  // Of the seven options offered, UCI_Variant and Protocol are left out, which gives 7 − 2 = 5
  // rows.
  ASSERT_EQ(table->rowCount(), 5);
  // The editors carry the option name as their object name, so they can be found directly under
  // the table.
  auto* skill = table->findChild<QSpinBox*>("Skill Level");
  auto* ponder = table->findChild<QCheckBox*>("Ponder");
  auto* style = table->findChild<QComboBox*>("Style");
  ASSERT_TRUE(skill && ponder && style);
  EXPECT_EQ(skill->maximum(), 20);
  // The spin box takes its maximum and its starting value from the "max" and "default" in the
  // option line.
  EXPECT_EQ(skill->value(), 20);
  skill->setValue(3);
  ponder->setChecked(true);
  style->setCurrentText("Risky");
  // Returning Style to its default removes it from the stored options, so the expected map below
  // has only the two changed values.
  style->setCurrentText("Normal");  // back to the default: not kept
  dialog.ranks()->setCurrentIndex(0);
  EXPECT_EQ(table->findChild<QComboBox*>("Protocol"), nullptr);
  // The argument text is split like a shell line: the quoted "a file.nnue" stays one argument,
  // giving three in all.
  dialog.arguments()->setText(R"(--threads 2 "a file.nnue")");
  dialog.movetime()->setValue(1500);
  EXPECT_EQ(dialog.engines()[0].arguments, QStringList({"--threads", "2", "a file.nnue"}));
  EXPECT_EQ(dialog.engines()[0].movetimeMs, 1500);
  // Values are kept as text, with a checked box stored as "true".
  const QMap<QString, QString> expected = {{"Skill Level", "3"}, {"Ponder", "true"}};
  EXPECT_EQ(dialog.engines()[0].options, expected);
  EXPECT_EQ(dialog.engines()[0].rankBase, 0);

  // The values round-trip through the file, and a new dialog shows them
  // once the engine has told its options again.
  EngineList list;
  ASSERT_TRUE(list.save(dialog.engines()));
  ASSERT_TRUE(list.load());
  // A dialog built from a saved list has to ask the engine for its options again before the table
  // can be filled. The wait is skipped when the table already has rows.
  EnginesDialog again(list.engines());
  QSignalSpy read(&again, &EnginesDialog::engineAnswered);
  if (again.optionsTable()->rowCount() == 0) {
    ASSERT_TRUE(read.wait(5000));
  }
  auto* skillAgain = again.optionsTable()->findChild<QSpinBox*>("Skill Level");
  ASSERT_NE(skillAgain, nullptr) << again.statusText().toStdString();
  EXPECT_EQ(skillAgain->value(), 3);
  EXPECT_TRUE(again.optionsTable()->findChild<QCheckBox*>("Ponder")->isChecked());
  EXPECT_EQ(again.ranks()->currentIndex(), 0);
  EXPECT_EQ(again.arguments()->text(), R"(--threads 2 "a file.nnue")");
  EXPECT_EQ(again.movetime()->value(), 1500);

  // A second copy gets a name of its own; Remove drops the chosen one.
  answers.fileName = richEngine();
  again.addEngine();
  ASSERT_TRUE(read.wait(5000));
  ASSERT_EQ(again.engines().size(), 2);
  EXPECT_EQ(again.engines()[1].name, "Rich Fake (2)");
  // After the add, the new copy is the chosen one, as the name left over shows.
  again.removeCurrent();
  ASSERT_EQ(again.engines().size(), 1);
  EXPECT_EQ(again.engines()[0].name, "Rich Fake");
}

// `true` exits without printing anything, and the second body offers a UCI_Variant without
// xiangqi. Each must show exactly one message with its reason and keep the list at its single
// entry.
TEST_F(Engines, AProgramThatIsNotAXiangqiEngineIsRefusedWithAMessage) {
  struct Case {
    const char* body;
    const char* reason;
  };
  const Case cases[] = {
      {"true", "did not answer uciok"},
      {"echo 'option name UCI_Variant type combo default chess var chess'; echo uciok", "does not offer Xiangqi"},
  };
  for (const Case& c : cases) {
    EnginesDialog dialog({{"Kept", "/kept", 0, {}, {}, 0}});
    // A short handshake timeout lets the silent script fail quickly.
    dialog.setHandshakeTimeout(300);
    QSignalSpy answered(&dialog, &EnginesDialog::engineAnswered);
    if (dialog.busy()) {
      ASSERT_TRUE(answered.wait(5000));  // reading the options of /kept fails
    }
    // The list of shown messages is cleared only after the failure for /kept, so the count below
    // sees only the message from the add.
    answers.shown.clear();
    answers.fileName = script("bad.sh", c.body);
    dialog.addEngine();
    ASSERT_TRUE(answered.wait(5000)) << c.reason;
    ASSERT_EQ(answers.shown.size(), 1) << c.reason;
    EXPECT_TRUE(answers.shown[0].contains(c.reason)) << answers.shown[0].toStdString();
    ASSERT_EQ(dialog.engines().size(), 1);
    EXPECT_EQ(dialog.engines()[0].name, "Kept");
  }
  // A cancelled file dialog does nothing.
  EnginesDialog dialog({});
  // An empty file name answers the file dialog. addEngine must then start no handshake, so busy
  // stays false.
  answers.fileName.clear();
  dialog.addEngine();
  EXPECT_FALSE(dialog.busy());
  EXPECT_TRUE(dialog.engines().isEmpty());
}

// The project's own CLI is started through a shell wrapper that execs it with the argument `uci`.
// The longer wait allows for a real program starting up.
TEST_F(Engines, OurOwnEngineIsAddedThroughAWrapperAndNumbersRanksFromZero) {
  EnginesDialog dialog({});
  answers.fileName = home.filePath("tavoli.sh");
  // The single quotes pass the built CLI path to exec as one word, even if it contains spaces.
  writeFile(answers.fileName, QByteArray("#!/bin/sh\nexec '") + TAVOLI_CLI_PATH + "' uci\n");
  QFile::setPermissions(answers.fileName, QFile::permissions(answers.fileName) | QFileDevice::ExeOwner);
  QSignalSpy answered(&dialog, &EnginesDialog::engineAnswered);
  dialog.addEngine();
  ASSERT_TRUE(answered.wait(10000));
  ASSERT_EQ(dialog.engines().size(), 1) << dialog.statusText().toStdString();
  EXPECT_EQ(dialog.engines()[0].rankBase, 0);
  EXPECT_GT(dialog.optionsTable()->rowCount(), 0);
}

}  // namespace
}  // namespace tavoli
