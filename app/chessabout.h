#pragma once
// The about box: the program's icon, product line, executable path, versions,
// build and the executable's file date, with a button for Qt's own about
// box. Shown modally by "What is this?" and the "About" button; main thread.

#include <QDialog>
#include <functional>

namespace tavoli {

class ChessAbout : public QDialog {
  Q_OBJECT

 public:
  explicit ChessAbout(QWidget* parent = nullptr);

  // What the "About Qt" button runs; tests put their own here (an empty
  // function puts QMessageBox::aboutQt back).
  using AboutQtRunner = std::function<void(QWidget* parent)>;
  static void setAboutQtRunner(AboutQtRunner runner);

  // The shown texts, by the names of their labels: "product", "path",
  // "version", "build", "fileDate" (empty when the date cannot be read).
  [[nodiscard]] QString field(const QString& name) const;
};

}  // namespace tavoli
