#pragma once
// Tools > Engines...: the other UCI engines the user has added. Add asks for
// an executable (through the user prompts), starts it, and lists it only
// when it answers as a Xiangqi UCI engine, with the rank numbering its first
// move shows; Remove drops the chosen one. The chosen engine's options are
// read from the engine itself (started for the purpose, then ended) and
// edited in a table: a spin box, a check box, a list or text per option; a
// value equal to the engine's default is not kept. Made by the main window
// for one modal use; the caller saves engines() after OK.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>

#include "app/enginelist.h"
#include "game/uciclient.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tavoli {

class EnginesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit EnginesDialog(const QList<EngineEntry>& engines, QWidget* parent = nullptr);
  ~EnginesDialog() override;

  [[nodiscard]] QList<EngineEntry> engines() const { return engines_; }
  [[nodiscard]] QListWidget* list() const { return list_; }
  [[nodiscard]] QTableWidget* optionsTable() const { return table_; }
  [[nodiscard]] QComboBox* ranks() const { return ranks_; }
  [[nodiscard]] QLineEdit* arguments() const { return arguments_; }
  [[nodiscard]] QSpinBox* movetime() const { return movetime_; }
  [[nodiscard]] QString statusText() const;
  // True while an engine is being started or asked.
  [[nodiscard]] bool busy() const { return !client_.isNull(); }
  // How long an engine may take to answer; tests shorten it.
  void setHandshakeTimeout(int ms) { handshakeMs_ = ms; }

  // Asks for an executable and tries it; engineAnswered() follows.
  void addEngine();
  void removeCurrent();
  // The value of one option of the chosen engine, as the table edits it.
  void setOptionValue(const QString& option, const QString& value);

 signals:
  void engineAnswered();

 private:
  enum class Purpose { Add, ReadOptions };
  void startClient(const QString& path, Purpose purpose);
  void endClient();
  void showCurrent();
  void fillOptions();
  [[nodiscard]] int currentIndex() const;
  [[nodiscard]] QString uniqueName(const QString& name) const;

  QList<EngineEntry> engines_;
  QHash<QString, QList<UciOption>> known_;  // by path: what each engine offered
  QListWidget* list_;
  QLabel* path_;
  QComboBox* ranks_;
  QLineEdit* arguments_;
  QSpinBox* movetime_;
  QTableWidget* table_;
  QLabel* status_;
  QPushButton* add_;
  QPushButton* remove_;
  QPointer<UciClient> client_;
  Purpose purpose_ = Purpose::Add;
  int handshakeMs_ = UciClient::kDefaultHandshakeMs;
};

}  // namespace tavoli
