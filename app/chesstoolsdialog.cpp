/*
 * An editing dialog for the tools list: a two-column table of captions and paths, with buttons to
 * add a row, remove the current row and browse for a path. tools() reads the rows back trimmed and
 * drops rows that are wholly empty. accept refuses to close while any row has only one of its two
 * cells filled, or has a caption that the list format would split at "=" or read as a comment.
 */
#include "app/chesstoolsdialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/userprompts.h"

namespace tavoli {

namespace {

// A cell with no item reads as empty, and its text is trimmed.
QString cellText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? item->text().trimmed() : QString();
}

}  // namespace

ChessToolsDialog::ChessToolsDialog(const QList<ToolEntry>& tools, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(0, 2, this)) {
  setObjectName(QStringLiteral("ChessToolsDialog"));
  setWindowTitle(tr("External Tools"));
  table_->setObjectName(QStringLiteral("toolsTable"));
  table_->setHorizontalHeaderLabels({tr("Caption"), tr("Program, document or address")});
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const ToolEntry& tool : tools) addRow(tool);

  auto* add = new QPushButton(tr("&Add"), this);
  auto* remove = new QPushButton(tr("&Remove"), this);
  auto* browseButton = new QPushButton(tr("&Browse..."), this);
  add->setObjectName(QStringLiteral("add"));
  remove->setObjectName(QStringLiteral("remove"));
  browseButton->setObjectName(QStringLiteral("browse"));
  connect(add, &QPushButton::clicked, this, [this] { addRow(); });
  connect(remove, &QPushButton::clicked, this, &ChessToolsDialog::removeCurrentRow);
  connect(browseButton, &QPushButton::clicked, this, &ChessToolsDialog::browse);
  auto* side = new QVBoxLayout;
  side->addWidget(add);
  side->addWidget(remove);
  side->addWidget(browseButton);
  side->addStretch(1);

  auto* middle = new QHBoxLayout;
  middle->addWidget(table_, 1);
  middle->addLayout(side);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &ChessToolsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* hint = new QLabel(tr("Programs are run; documents and web addresses open with the desktop's handler."), this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  layout->addLayout(middle, 1);
  layout->addWidget(buttons);
  resize(560, 320);
}

void ChessToolsDialog::addRow(const ToolEntry& tool) {
  const int row = table_->rowCount();
  table_->insertRow(row);
  table_->setItem(row, 0, new QTableWidgetItem(tool.caption));
  table_->setItem(row, 1, new QTableWidgetItem(tool.path));
  // The new row becomes current, so Browse and Remove act on it.
  table_->setCurrentCell(row, 0);
}

void ChessToolsDialog::removeCurrentRow() {
  const int row = table_->currentRow();
  if (row >= 0) table_->removeRow(row);
}

void ChessToolsDialog::browse() {
  // With no current row, Browse first adds an empty row to hold the chosen file.
  if (table_->currentRow() < 0) addRow();
  const int row = table_->currentRow();
  UserPrompts::FileDialog dialog;
  dialog.title = tr("Choose a program or document");
  dialog.filter = tr("All files (*)");
  const QString name = userPrompts().openFileName(dialog);
  if (name.isEmpty()) return;
  // Every row is inserted through addRow, which gives both cells an item, so item() here is never
  // null.
  table_->item(row, 1)->setText(name);
  // An empty caption is filled from the file name without its last suffix:
  // "/opt/tools/board.viewer.sh" gives "board.viewer".
  if (cellText(table_, row, 0).isEmpty()) table_->item(row, 0)->setText(QFileInfo(name).completeBaseName());
}

QList<ToolEntry> ChessToolsDialog::tools() const {
  QList<ToolEntry> tools;
  for (int row = 0; row < table_->rowCount(); ++row) {
    ToolEntry tool{cellText(table_, row, 0), cellText(table_, row, 1)};
    // Rows with only one cell filled are kept here; accept stops OK while such a row exists.
    if (!tool.caption.isEmpty() || !tool.path.isEmpty()) tools.append(tool);
  }
  return tools;
}

void ChessToolsDialog::accept() {
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QString caption = cellText(table_, row, 0);
    const QString path = cellText(table_, row, 1);
    QString problem;
    // A row with both cells empty is ignored, just as tools() drops it.
    if (caption.isEmpty() && path.isEmpty()) continue;
    if (caption.isEmpty())
      problem = tr("Row %1 has a path but no caption.");
    else if (path.isEmpty())
      problem = tr("Row %1 has a caption but no path.");
    else if (caption.contains(QLatin1Char('=')))
      problem = tr("The caption in row %1 holds \"=\", which the list uses to end a caption.");
    else if (caption.startsWith(QLatin1Char('#')) || caption.startsWith(QLatin1Char(';')))
      problem = tr("The caption in row %1 starts with \"#\" or \";\", which mark comments in the list.");
    if (!problem.isEmpty()) {
      // The current cell moves to the cell at fault: the path cell only when the caption is filled
      // and the path is empty, otherwise the caption cell.
      table_->setCurrentCell(row, caption.isEmpty() || !path.isEmpty() ? 0 : 1);
      // The message names the 1-based row; only the first faulty row is reported, and the dialog
      // stays open.
      userPrompts().message(UserPrompts::Kind::Warning, problem.arg(row + 1));
      return;
    }
  }
  QDialog::accept();
}

}  // namespace tavoli
