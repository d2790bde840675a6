#include "game/userprompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tavoli {

namespace {

UserPrompts* installed = nullptr;

QString caption() { return QCoreApplication::translate("UserPrompts", "Tavoli Chinese Chess"); }

}  // namespace

void QtUserPrompts::message(Kind kind, const QString& text) {
  switch (kind) {
    case Kind::Information:
      QMessageBox::information(parent_, caption(), text);
      break;
    case Kind::Warning:
      QMessageBox::warning(parent_, caption(), text);
      break;
    case Kind::Error:
      QMessageBox::critical(parent_, caption(), text);
      break;
    case Kind::Plain: {
      QMessageBox box(QMessageBox::NoIcon, caption(), text, QMessageBox::Ok, parent_);
      box.exec();
      break;
    }
  }
}

bool QtUserPrompts::confirm(const QString& text) {
  return QMessageBox::question(parent_, caption(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

UserPrompts::Answer QtUserPrompts::yesNoCancel(const QString& text) {
  switch (QMessageBox::question(parent_, caption(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

namespace {

QString runFileDialog(QWidget* parent, const UserPrompts::FileDialog& dialog, bool saving) {
  QFileDialog box(parent, dialog.title, dialog.directory, dialog.filter);
  box.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  box.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  box.setDefaultSuffix(dialog.defaultSuffix);
  if (!dialog.selection.isEmpty()) box.selectFile(dialog.selection);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return QString();
  return box.selectedFiles().constFirst();
}

}  // namespace

QString QtUserPrompts::openFileName(const FileDialog& dialog) { return runFileDialog(parent_, dialog, false); }

QString QtUserPrompts::saveFileName(const FileDialog& dialog) { return runFileDialog(parent_, dialog, true); }

int QtUserPrompts::chooseItem(const QString& text, const QStringList& items) {
  bool ok = false;
  const QString chosen = QInputDialog::getItem(parent_, caption(), text, items, 0, false, &ok);
  return ok ? static_cast<int>(items.indexOf(chosen)) : -1;
}

QtUserPrompts& qtUserPrompts() {
  static QtUserPrompts prompts;
  return prompts;
}

UserPrompts& userPrompts() { return installed != nullptr ? *installed : qtUserPrompts(); }

void setUserPrompts(UserPrompts* prompts) { installed = prompts; }

}  // namespace tavoli
