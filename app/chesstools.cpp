/*
 * Reads, writes and starts the user's list of external tools. load reads a list file, parse turns
 * it into caption and path entries, and fillMenu rebuilds the menu given to setMenu with one
 * action per tool. save writes format's text and then reloads, so the menu shows what is on disk.
 * edit shows the editor dialog again until a save works or the user cancels. launch decides by the
 * form of the path whether to open an address, run a program, open a document or run a command
 * line.
 */
#include "app/chesstools.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "app/appinfo.h"
#include "app/chesstoolsdialog.h"
#include "app/desktoplauncher.h"
#include "app/userdatafolder.h"
#include "game/userprompts.h"

namespace tavoli {

namespace {

bool isExistingFile(const QFileInfo& info) { return info.exists() && info.isFile(); }

// A program is an executable file that the system can run by itself: a
// compiled one or a script naming its interpreter. An executable bit alone,
// as on files copied from other systems, makes no document a program.
bool isProgram(const QFileInfo& info) {
  // Only the first four bytes are read: "#!" marks a script, and the four-byte ELF magic marks a
  // compiled program.
  if (!info.isExecutable()) return false;
  QFile file(info.absoluteFilePath());
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4);
  return head.startsWith("#!") || head == QByteArrayLiteral(
                                              "\x7f"
                                              "ELF");
}

// Only "~" on its own or a leading "~/" is replaced: "~/bin/x" becomes the home folder followed by
// "/bin/x", and "~user/x" stays as it is.
QString expandHome(const QString& path) {
  if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) return QDir::homePath() + path.mid(1);
  return path;
}

}  // namespace

ChessTools::ChessTools(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("ChessTools")); }

// If the resolved list is read-only and a per-user copy exists, the copy is returned, because save
// put the edits there.
QString ChessTools::locate(const QString& currentGameFile) {
  const QFileInfo resolved(resolveDataPath(listName(), QString(), currentGameFile));
  const QFileInfo user(UserDataFolder::filePath(listName()));
  if (isExistingFile(resolved) && resolved.isWritable()) return resolved.absoluteFilePath();
  if (isExistingFile(user)) return user.absoluteFilePath();
  if (isExistingFile(resolved)) return resolved.absoluteFilePath();
  return user.absoluteFilePath();
}

QList<ToolEntry> ChessTools::parse(const QString& text, QList<int>* skipped) {
  QList<ToolEntry> tools;
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Skipped lines are numbered i + 1, counting every line of the text, blank and comment lines
  // included.
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))) continue;
    // The caption ends at the first "=": a path may hold one, a caption not.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    ToolEntry tool;
    // eq > 0 excludes lines with no "=" and lines that start with one; these leave the tool empty
    // and are counted as skipped. Example: "Viewer=/usr/bin/viewer" gives caption "Viewer" and
    // path "/usr/bin/viewer", while "=x" and "Viewer" are skipped.
    if (eq > 0) tool = {line.left(eq).trimmed(), line.mid(eq + 1).trimmed()};
    if (tool.caption.isEmpty() || tool.path.isEmpty()) {
      if (skipped != nullptr) skipped->append(static_cast<int>(i + 1));
      continue;
    }
    tools.append(tool);
  }
  return tools;
}

QString ChessTools::format(const QList<ToolEntry>& tools) {
  QString text;
  for (const ToolEntry& tool : tools) text += tool.caption + QLatin1Char('=') + tool.path + QLatin1Char('\n');
  return text;
}

bool ChessTools::load(const QString& fileName) {
  error_.clear();
  QString text;
  // A missing file reads as empty text and loads as a list with no tools; only an existing file
  // that cannot be read fails, and it fails before tools_ changes.
  if (QFileInfo::exists(fileName) && !UserDataFolder::readText(fileName, kMaxFileBytes, text, error_)) return false;
  QList<int> skipped;
  tools_ = parse(text, &skipped);
  skipped_ = skipped;
  fileName_ = fileName;
  fillMenu();
  return true;
}

bool ChessTools::save(const QList<ToolEntry>& tools) {
  error_.clear();
  const QString text = format(tools);
  const QString user = UserDataFolder::filePath(listName());
  // The write goes to the file last loaded, or to the per-user file when nothing has been loaded
  // yet.
  QString target = fileName_.isEmpty() ? user : fileName_;
  if (!UserDataFolder::writeText(target, text, error_)) {
    // Installed lists are read-only: the user's own copy takes their place.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(user).absoluteFilePath()) return false;
    target = user;
    if (!UserDataFolder::writeText(target, text, error_)) return false;
  }
  // Reloading from the file just written refreshes tools_, skipped_, fileName_ (now perhaps the
  // per-user copy) and the menu.
  return load(target);
}

void ChessTools::setMenu(QMenu* menu) {
  menu_ = menu;
  fillMenu();
}

void ChessTools::fillMenu() {
  if (menu_ == nullptr) return;
  menu_->clear();
  for (const ToolEntry& tool : std::as_const(tools_)) {
    QAction* entry = menu_->addAction(tool.caption);
    entry->setToolTip(tool.path);
    entry->setStatusTip(tool.path);
    // Each action captures its own copy of the tool, so it starts the entry it was built for even
    // after tools_ changes.
    connect(entry, &QAction::triggered, this, [this, tool] { launch(tool); });
  }
  if (tools_.isEmpty()) menu_->addAction(tr("(No tools: click the Tools button to add some)"))->setEnabled(false);
}

bool ChessTools::edit(QWidget* parent) {
  ChessToolsDialog dialog(tools_, parent);
  // After a failed save the same dialog opens again with the user's edits still in it.
  while (dialog.exec() == QDialog::Accepted) {
    if (save(dialog.tools())) return true;
    userPrompts().message(UserPrompts::Kind::Error, tr("The tools list was not saved. %1").arg(error_));
  }
  return false;
}

bool ChessTools::launch(const ToolEntry& tool) {
  const QString path = expandHome(tool.path.trimmed());
  bool started = false;
  bool found = true;
  // Only these four schemes count as addresses; any other text goes on to the file and
  // command-line cases.
  const QUrl url(path, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                        scheme == QLatin1String("file") || scheme == QLatin1String("mailto"))) {
    started = desktopLauncher().openUrl(url);
  } else if (const QFileInfo info(resolveDataPath(path, QString())); info.exists()) {
    if (info.isFile() && isProgram(info))
      started = desktopLauncher().startDetached(info.absoluteFilePath(), {});
    else
      started = desktopLauncher().openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
  } else {
    // Not a file: a command line whose first word is a program.
    QStringList words = QProcess::splitCommand(path);
    const QString program = words.isEmpty() ? QString() : QStandardPaths::findExecutable(expandHome(words.takeFirst()));
    // found is false only for a command line whose first word names no program; every other
    // failure is reported as "could not be started".
    found = !program.isEmpty();
    if (found) {
      for (QString& word : words) word = expandHome(word);
      started = desktopLauncher().startDetached(program, words);
    }
  }
  if (!started)
    userPrompts().message(UserPrompts::Kind::Error,
                          found ? tr("The tool \"%1\" could not be started: %2").arg(tool.caption, tool.path)
                                : tr("The tool \"%1\" was not found: %2").arg(tool.caption, tool.path));
  // The signal is sent whether or not the tool started.
  emit toolLaunched(tool.caption, started);
  return started;
}

}  // namespace tavoli
