#pragma once
// The app tests' answers to the program's boxes and file dialogs: every text
// shown and every dialog asked for is recorded; the answers are set by the
// test beforehand.
#include <QString>
#include <QStringList>
#include <vector>

#include "game/userprompts.h"

namespace tavoli {

class Answers : public UserPrompts {
 public:
  void message(Kind, const QString& text) override { shown << text; }
  bool confirm(const QString& text) override {
    shown << text;
    return yes;
  }
  Answer yesNoCancel(const QString& text) override {
    shown << text;
    return answer;
  }
  QString openFileName(const FileDialog& dialog) override { return fileFor(dialog); }
  QString saveFileName(const FileDialog& dialog) override { return fileFor(dialog); }

  QStringList shown;
  std::vector<FileDialog> asked;
  bool yes = false;                // to Yes/No questions
  Answer answer = Answer::Cancel;  // to Yes/No/Cancel questions
  QString fileName;                // to file dialogs; empty cancels

 private:
  QString fileFor(const FileDialog& dialog) {
    asked.push_back(dialog);
    return fileName;
  }
};

}  // namespace tavoli
