/*
 * Edits a working copy of the engine list: the list, the fields and the option table all write
 * straight into engines_. Adding starts a UciClient on the chosen file and waits for its
 * handshake. It then asks the engine for a move to learn its rank numbering, and only after that
 * appends the entry. Showing an engine whose options are not yet known starts a client to read
 * them, and the answers are cached per path in known_. The running client is held in client_, and
 * Add stays disabled until endClient detaches it and shuts it down.
 */
#include "app/enginesdialog.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/userprompts.h"

namespace tavoli {

namespace {

// The variant is ours to choose, not the user's; Fairy-Stockfish's
// Protocol switches it away from UCI, after which it no longer understands us.
bool shownInTable(const UciOption& o) {
  return o.name.compare(QStringLiteral("UCI_Variant"), Qt::CaseInsensitive) != 0 &&
         o.name.compare(QStringLiteral("Protocol"), Qt::CaseInsensitive) != 0;
}

// Arguments as one line: each quoted when it holds a space or a quote, so
// that splitting the line gives them back.
QString argumentsLine(const QStringList& arguments) {
  QStringList parts;
  // Empty arguments are quoted too, giving "", so they survive splitting. Inside quotes a literal
  // quote is written three times, the form QProcess::splitCommand reads back; for example, x"y
  // becomes "x"""y".
  for (QString a : arguments) {
    if (a.isEmpty() || a.contains(QLatin1Char(' ')) || a.contains(QLatin1Char('"'))) {
      a.replace(QLatin1Char('"'), QStringLiteral("\"\"\""));
      a = QLatin1Char('"') + a + QLatin1Char('"');
    }
    parts << a;
  }
  return parts.join(QLatin1Char(' '));
}

}  // namespace

EnginesDialog::EnginesDialog(const QList<EngineEntry>& engines, QWidget* parent)
    : QDialog(parent),
      engines_(engines),
      list_(new QListWidget(this)),
      path_(new QLabel(this)),
      ranks_(new QComboBox(this)),
      arguments_(new QLineEdit(this)),
      movetime_(new QSpinBox(this)),
      table_(new QTableWidget(0, 3, this)),
      status_(new QLabel(this)),
      add_(new QPushButton(tr("&Add..."), this)),
      remove_(new QPushButton(tr("&Remove"), this)) {
  setObjectName(QStringLiteral("EnginesDialog"));
  setWindowTitle(tr("Engines"));
  list_->setObjectName(QStringLiteral("engineList"));
  ranks_->setObjectName(QStringLiteral("ranks"));
  arguments_->setObjectName(QStringLiteral("arguments"));
  arguments_->setToolTip(tr("Given to the program when it starts; quote an argument that holds spaces."));
  movetime_->setObjectName(QStringLiteral("movetime"));
  // At zero the spin box shows its special text, matching movetimeMs 0, which means the Level's
  // time. The upper limit of 600000 ms is ten minutes, well under the list file's one-hour cap.
  movetime_->setRange(0, 600000);
  movetime_->setSingleStep(100);
  movetime_->setSuffix(tr(" ms"));
  movetime_->setSpecialValueText(tr("The Level's seconds"));
  movetime_->setToolTip(tr("How long the engine thinks a move when it plays a side."));
  table_->setObjectName(QStringLiteral("optionsTable"));
  status_->setObjectName(QStringLiteral("status"));
  add_->setObjectName(QStringLiteral("add"));
  remove_->setObjectName(QStringLiteral("remove"));
  path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  path_->setWordWrap(true);
  status_->setWordWrap(true);
  ranks_->addItems({tr("0 to 9 (central cannon: h2e2)"), tr("1 to 10 (central cannon: h3e3)")});
  table_->setHorizontalHeaderLabels({tr("Option"), tr("Type"), tr("Value")});
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  for (const EngineEntry& e : engines_) list_->addItem(e.name);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { showCurrent(); });
  // Combo indices 0 and 1 are exactly the rank bases 0 and 1, so the index is stored as it is; an
  // index of -1 is ignored.
  connect(ranks_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const int i = currentIndex();
    if (i >= 0 && index >= 0) engines_[i].rankBase = index;
  });
  connect(arguments_, &QLineEdit::textChanged, this, [this](const QString& text) {
    const int i = currentIndex();
    // The line is split again on every keystroke. showCurrent blocks this signal while it fills
    // the field, so showing an engine never rewrites its arguments.
    if (i >= 0) engines_[i].arguments = QProcess::splitCommand(text);
  });
  connect(movetime_, &QSpinBox::valueChanged, this, [this](int ms) {
    const int i = currentIndex();
    if (i >= 0) engines_[i].movetimeMs = ms;
  });
  connect(add_, &QPushButton::clicked, this, &EnginesDialog::addEngine);
  connect(remove_, &QPushButton::clicked, this, &EnginesDialog::removeCurrent);

  auto* side = new QVBoxLayout;
  side->addWidget(list_, 1);
  auto* buttonsRow = new QHBoxLayout;
  buttonsRow->addWidget(add_);
  buttonsRow->addWidget(remove_);
  side->addLayout(buttonsRow);

  auto* details = new QVBoxLayout;
  auto* form = new QFormLayout;
  form->addRow(tr("Program:"), path_);
  form->addRow(tr("Arguments:"), arguments_);
  form->addRow(tr("Ranks:"), ranks_);
  form->addRow(tr("Move time:"), movetime_);
  details->addLayout(form);
  details->addWidget(table_, 1);

  auto* middle = new QHBoxLayout;
  middle->addLayout(side, 1);
  middle->addLayout(details, 3);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  resize(720, 420);

  // Selecting row 0 already runs showCurrent through currentRowChanged. The explicit call covers
  // an empty list, where no row change fires.
  if (!engines_.isEmpty()) list_->setCurrentRow(0);
  showCurrent();
}

EnginesDialog::~EnginesDialog() = default;

QString EnginesDialog::statusText() const { return status_->text(); }

int EnginesDialog::currentIndex() const {
  const int row = list_->currentRow();
  // Returns -1 when nothing is selected; every slot that edits engines_ checks for this first.
  return row >= 0 && row < engines_.size() ? row : -1;
}

QString EnginesDialog::uniqueName(const QString& name) const {
  auto taken = [this](const QString& candidate) {
    return std::any_of(engines_.begin(), engines_.end(), [&](const EngineEntry& e) { return e.name == candidate; });
  };
  if (!taken(name)) return name;
  // Appends the first free number from 2 upward: a second "Engine" becomes "Engine (2)" and a
  // third becomes "Engine (3)".
  for (int n = 2;; ++n) {
    const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    if (!taken(candidate)) return candidate;
  }
}

void EnginesDialog::addEngine() {
  if (busy()) return;
  UserPrompts::FileDialog dialog{tr("Add a UCI Xiangqi Engine"), tr("All files (*)"), QString()};
  const QString path = userPrompts().openFileName(dialog);
  if (path.isEmpty()) return;
  // The absolute path is both the stored path and the key under which the engine's options are
  // cached.
  startClient(QFileInfo(path).absoluteFilePath(), Purpose::Add);
}

void EnginesDialog::removeCurrent() {
  const int i = currentIndex();
  if (i < 0) return;
  engines_.removeAt(i);
  // takeItem shifts later rows up just as removeAt does, which keeps list rows and engines_
  // indices aligned.
  delete list_->takeItem(i);
  showCurrent();
}

void EnginesDialog::setOptionValue(const QString& option, const QString& value) {
  const int i = currentIndex();
  if (i < 0) return;
  EngineEntry& e = engines_[i];
  const QList<UciOption> offered = known_.value(e.path);
  const auto it = std::find_if(offered.begin(), offered.end(), [&](const UciOption& o) { return o.name == option; });
  // A value equal to the engine's advertised default is removed from the stored options, so only
  // changes are kept. While the options are unknown, every value is stored.
  if (it != offered.end() && it->defaultValue == value) {
    e.options.remove(option);
  } else {
    e.options.insert(option, value);
  }
}

void EnginesDialog::startClient(const QString& path, Purpose purpose) {
  purpose_ = purpose;
  client_ = new UciClient(this);
  client_->setHandshakeTimeout(handshakeMs_);
  add_->setEnabled(false);
  // The handlers capture the client itself rather than client_, because endClient resets client_
  // to nullptr before the shutdown.
  UciClient* client = client_;
  connect(client, &UciClient::ready, this, [this, client, path] {
    // Options are cached by path for both purposes, so a newly added engine's table fills without
    // starting it a second time.
    known_.insert(path, client->options());
    if (purpose_ == Purpose::Add) {
      status_->setText(tr("Asking %1 for a move to learn how it numbers ranks...").arg(client->engineName()));
      client->probeRanks();
      return;
    }
    endClient();
    status_->clear();
    fillOptions();
    emit engineAnswered();
  });
  connect(client, &UciClient::ranksProbed, this, [this, client, path](int rankBase) {
    if (client->state() == UciClient::State::Failed) return;  // failed() tells
    // A negative base means the probe's move did not show the numbering, so 0 is assumed, as the
    // status text explains. The name is the engine's own, made unique.
    EngineEntry entry{uniqueName(client->engineName()), path, rankBase < 0 ? 0 : rankBase, {}, {}, 0};
    engines_.append(entry);
    endClient();
    list_->addItem(entry.name);
    // Selecting the new row shows it through currentRowChanged; its options are already in known_,
    // so no second client starts.
    list_->setCurrentRow(static_cast<int>(engines_.size()) - 1);
    status_->setText(rankBase < 0 ? tr("%1 was added. Its move did not show how it numbers ranks, so 0 to 9 is "
                                       "assumed; change it if its moves are refused.")
                                        .arg(entry.name)
                                  : tr("%1 was added; it numbers ranks %2.")
                                        .arg(entry.name, rankBase == 0 ? tr("0 to 9") : tr("1 to 10")));
    emit engineAnswered();
  });
  connect(client, &UciClient::failed, this, [this, client](const QString& message) {
    // Ignores a failure reported by a client that is no longer the current one.
    if (client != client_) return;
    endClient();
    if (purpose_ == Purpose::Add) {
      status_->setText(message);
      userPrompts().message(UserPrompts::Kind::Warning, message);
    } else {
      status_->setText(tr("The options cannot be read: %1").arg(message));
    }
    emit engineAnswered();
  });
  status_->setText(purpose == Purpose::Add ? tr("Starting %1...").arg(QFileInfo(path).fileName())
                                           : tr("Reading the options of %1...").arg(QFileInfo(path).fileName()));
  const int i = currentIndex();
  // Only a re-read passes the stored arguments; an engine being added starts with none, since it
  // has no entry yet.
  client->start(path, purpose == Purpose::ReadOptions && i >= 0 ? engines_[i].arguments : QStringList());
}

void EnginesDialog::endClient() {
  if (client_.isNull()) return;
  UciClient* client = client_;
  client_ = nullptr;
  // Disconnecting first keeps the shutdown's own signals away from the handlers above; the client
  // deletes itself once it reports ended.
  disconnect(client, nullptr, this, nullptr);
  connect(client, &UciClient::ended, client, &QObject::deleteLater);
  client->shutdown();
  add_->setEnabled(true);
}

void EnginesDialog::showCurrent() {
  const int i = currentIndex();
  remove_->setEnabled(i >= 0);
  ranks_->setEnabled(i >= 0);
  arguments_->setEnabled(i >= 0);
  movetime_->setEnabled(i >= 0);
  if (i < 0) {
    path_->clear();
    const QSignalBlocker block(arguments_);
    arguments_->clear();
    table_->setRowCount(0);
    return;
  }
  const EngineEntry& e = engines_[i];
  path_->setText(e.path);
  {
    // Blocked so that loading the fields does not run the write-back slots connected in the
    // constructor.
    const QSignalBlocker block(ranks_);
    ranks_->setCurrentIndex(e.rankBase);
    const QSignalBlocker blockTime(movetime_);
    movetime_->setValue(e.movetimeMs);
  }
  {
    const QSignalBlocker block(arguments_);
    arguments_->setText(argumentsLine(e.arguments));
  }
  // Options are read once per path; later selections of the same engine use the cache.
  if (known_.contains(e.path)) {
    fillOptions();
  } else {
    table_->setRowCount(0);
    if (!busy()) startClient(e.path, Purpose::ReadOptions);
  }
}

void EnginesDialog::fillOptions() {
  table_->setRowCount(0);
  const int i = currentIndex();
  if (i < 0) return;
  const EngineEntry e = engines_[i];
  for (const UciOption& o : known_.value(e.path)) {
    if (!shownInTable(o)) continue;
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(o.name));
    table_->setItem(row, 1, new QTableWidgetItem(uciOptionTypeName(o.type)));
    // Shows the value the user stored, or the engine's default when none was stored.
    const QString value = e.options.value(o.name, o.defaultValue);
    const QString name = o.name;
    QWidget* editor = nullptr;
    switch (o.type) {
      case UciOption::Type::Spin: {
        auto* spin = new QSpinBox;
        spin->setRange(o.min, o.max);
        // Each editor gets its value before its connection is made, so filling the table stores
        // nothing.
        spin->setValue(value.toInt());
        connect(spin, &QSpinBox::valueChanged, this, [this, name](int v) { setOptionValue(name, QString::number(v)); });
        editor = spin;
        break;
      }
      case UciOption::Type::Check: {
        auto* check = new QCheckBox;
        check->setChecked(value.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0);
        connect(check, &QCheckBox::toggled, this, [this, name](bool on) {
          setOptionValue(name, on ? QStringLiteral("true") : QStringLiteral("false"));
        });
        editor = check;
        break;
      }
      case UciOption::Type::Combo: {
        auto* combo = new QComboBox;
        combo->addItems(o.choices);
        // When the value is not among the choices, the first choice stays selected.
        combo->setCurrentText(value);
        connect(combo, &QComboBox::currentTextChanged, this, [this, name](const QString& v) { setOptionValue(name, v); });
        editor = combo;
        break;
      }
      case UciOption::Type::String: {
        auto* line = new QLineEdit(value);
        connect(line, &QLineEdit::textChanged, this, [this, name](const QString& v) { setOptionValue(name, v); });
        editor = line;
        break;
      }
      // Buttons have no value to store, so they get a text cell and no editor.
      case UciOption::Type::Button:
        table_->setItem(row, 2, new QTableWidgetItem(tr("(an action, no value)")));
        break;
    }
    if (editor != nullptr) {
      // Each editor is named after its option, so it can be found by object name.
      editor->setObjectName(o.name);
      table_->setCellWidget(row, 2, editor);
    }
  }
}

}  // namespace tavoli
