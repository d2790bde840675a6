#pragma once
// The information panel's context menu: copy, select all, export to a text
// file, print (or save as PDF through the print dialog), font, word wrap and
// clear. The font and the word wrap are kept in a small options file in the
// per-user data folder, loaded when the menu is attached and written when
// either changes. A child of the panel it serves; main thread only.

#include <QFont>
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPoint;

namespace tavoli {

class InfoPanelMenu : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kMaxOptionsBytes = qint64{16} * 1024;

  // Attaches the menu to the panel and applies the stored options (or the
  // defaults). `optionsFile` empty: defaultOptionsFile().
  explicit InfoPanelMenu(QPlainTextEdit* panel, const QString& optionsFile = QString());

  [[nodiscard]] static QString defaultOptionsFile();
  // The system's fixed-pitch font at 10 points.
  [[nodiscard]] static QFont defaultFont();

  [[nodiscard]] QMenu* menu() const { return menu_; }
  // "copy", "selectAll", "export", "print", "font", "wordWrap", "clear".
  [[nodiscard]] QAction* action(const QString& name) const { return actions_.value(name); }
  [[nodiscard]] QString optionsFile() const { return optionsFile_; }

  // Asks for a file name (through the user prompts) and writes the text.
  void exportCommand();
  // Writes the panel's text atomically; false with a message box on failure.
  bool exportText(const QString& fileName);
  // Shows the print dialog and prints the panel's text.
  void printCommand();
  // Writes the panel's text as a PDF without a dialog, atomically.
  bool printToPdf(const QString& fileName);
  // Asks for a font (through the font chooser) and keeps it.
  void fontCommand();
  void setPanelFont(const QFont& font);
  void setWordWrap(bool on);
  void clear();

  // Reads the options file; a missing file is the defaults. A bad file
  // changes nothing and returns false.
  bool loadOptions();
  bool saveOptions();

  // What "Font..." runs: it gets the current font and returns the chosen one
  // or nothing on cancel. Tests put their own here (an empty function puts
  // QFontDialog back).
  using FontChooser = std::function<std::optional<QFont>(QWidget* parent, const QFont& current)>;
  static void setFontChooser(FontChooser chooser);

 private:
  void popup(const QPoint& at);
  QAction* addAction(const QString& name, const QString& caption, const QKeySequence& shortcut = {});

  QPlainTextEdit* panel_;
  QMenu* menu_;
  QString optionsFile_;
  QHash<QString, QAction*> actions_;
};

}  // namespace tavoli
