#pragma once
// The external tools: "ChessTools.lst", one "caption=path" line per tool,
// shown in the tools drop-down. A tool is started by what its path names: a
// program (an executable file starting with "#!" or in ELF format) is run,
// any other file or a web address is opened with the desktop's handler for
// it, and a command line (double quotes group words) is run when its first
// word is a program on the PATH. Lines without "=", a caption or a path are skipped.
// Owned by the main window; main thread only.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QMenu;
class QWidget;

namespace tavoli {

struct ToolEntry {
  QString caption;
  QString path;
  bool operator==(const ToolEntry&) const = default;
};

class ChessTools : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kMaxFileBytes = qint64{256} * 1024;

  explicit ChessTools(QObject* parent = nullptr);

  [[nodiscard]] static QString listName() { return QStringLiteral("ChessTools.lst"); }
  // Where the list is: found with resolveDataPath, else in the per-user data
  // folder; a writable file found first wins, and a per-user copy beats a
  // read-only one (the editor writes its copy there). A list found nowhere
  // is the per-user file, where the editor would create it.
  [[nodiscard]] static QString locate(const QString& currentGameFile = QString());

  // Parses the list's text; the numbers (from 1) of the skipped lines that
  // were not blank or comments ("#" or ";") go to `skipped`.
  [[nodiscard]] static QList<ToolEntry> parse(const QString& text, QList<int>* skipped = nullptr);
  [[nodiscard]] static QString format(const QList<ToolEntry>& tools);

  // Reads a list file (a missing one is empty) and refills the menu. False
  // when it cannot be read (errorString()); the tools are then unchanged.
  bool load(const QString& fileName);
  // Writes the tools atomically to the list file last loaded (or to the
  // per-user copy when that one is read-only), then reloads and refills.
  bool save(const QList<ToolEntry>& tools);
  [[nodiscard]] QString fileName() const { return fileName_; }
  [[nodiscard]] QList<ToolEntry> tools() const { return tools_; }
  [[nodiscard]] QList<int> skippedLines() const { return skipped_; }
  [[nodiscard]] QString errorString() const { return error_; }

  // The menu to keep filled with the tools; filled at once and on change.
  void setMenu(QMenu* menu);
  // Shows the editor over `parent`; on OK the list is saved and reloaded.
  // True when it was saved.
  bool edit(QWidget* parent);
  // Starts a tool through the desktop launcher; false, with a message box
  // saying why, when it cannot be started.
  bool launch(const ToolEntry& tool);

 signals:
  void toolLaunched(const QString& caption, bool started);

 private:
  void fillMenu();

  QString fileName_;
  QList<ToolEntry> tools_;
  QList<int> skipped_;
  QString error_;
  QPointer<QMenu> menu_;
};

}  // namespace tavoli
