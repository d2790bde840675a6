#pragma once
// The tools-list editor: a table of captions and paths with Add, Remove and
// Browse. OK is refused, with a message naming the row, while a row has a
// caption without a path, a path without a caption or a caption holding "=";
// rows left wholly empty are dropped. Created and shown by ChessTools::edit.

#include <QDialog>
#include <QList>

#include "app/chesstools.h"

class QTableWidget;

namespace tavoli {

class ChessToolsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ChessToolsDialog(const QList<ToolEntry>& tools, QWidget* parent = nullptr);

  // The rows as tools, in table order, without the wholly empty ones.
  [[nodiscard]] QList<ToolEntry> tools() const;
  [[nodiscard]] QTableWidget* table() const { return table_; }

  void addRow(const ToolEntry& tool = {});
  void removeCurrentRow();
  // Asks for a file (through the user prompts) for the current row's path.
  void browse();
  void accept() override;

 private:
  QTableWidget* table_;
};

}  // namespace tavoli
