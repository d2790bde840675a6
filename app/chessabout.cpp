/*
 * The about dialog shows an icon, the product name and a form of value labels, each with an object
 * name so that field can read its text back. The About Qt button calls a process-wide runner when
 * one is set, and otherwise Qt's own about box.
 */
#include "app/chessabout.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/appinfo.h"
#include "app/clockformats.h"

namespace tavoli {

namespace {

// One runner serves the whole process, held in a function-local static; an empty function means
// that none is set.
ChessAbout::AboutQtRunner& aboutQtRunner() {
  static ChessAbout::AboutQtRunner runner;
  return runner;
}

// Value labels can be selected and wrap, and they carry the object name that field looks them up
// by.
QLabel* valueLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  return label;
}

}  // namespace

ChessAbout::ChessAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ChessAbout"));
  setWindowTitle(tr("About Tavoli Chinese Chess"));

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  // The PNGs need no image plugin, unlike the SVG.
  QIcon programIcon;
  programIcon.addFile(QStringLiteral(":/icons/tavoli-64.png"), QSize(64, 64));
  programIcon.addFile(QStringLiteral(":/icons/tavoli-128.png"), QSize(128, 128));
  // The 64-pixel size is asked for at the screen's pixel ratio, so on a 2x screen the 128-pixel
  // file can be drawn from.
  icon->setPixmap(programIcon.pixmap(QSize(64, 64), devicePixelRatioF()));
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* product = valueLabel(QStringLiteral("product"), tr("Tavoli Chinese Chess"), this);
  QFont big = product->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  product->setFont(big);

  const QFileInfo exe(exePath());
  QString date;
  // When exePath names no existing file the date stays empty, and so does the fileDate field.
  if (exe.exists()) date = QLocale().toString(exe.lastModified(), dateTimeFormat(QLocale::LongFormat));

  auto* form = new QFormLayout;
  form->addRow(tr("Program:"), valueLabel(QStringLiteral("path"), exePath(), this));
  form->addRow(tr("Version:"),
               valueLabel(QStringLiteral("version"),
                          programVersion() + QStringLiteral(" (") + fileVersion() + QLatin1Char(')'), this));
  form->addRow(tr("Build:"), valueLabel(QStringLiteral("build"), QStringLiteral("RELEASE"), this));
  form->addRow(tr("File date:"), valueLabel(QStringLiteral("fileDate"), date, this));

  auto* text = new QVBoxLayout;
  text->addWidget(product);
  text->addLayout(form);

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addSpacing(12);
  top->addLayout(text, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* aboutQt = buttons->addButton(tr("About &Qt"), QDialogButtonBox::ActionRole);
  aboutQt->setObjectName(QStringLiteral("aboutQt"));
  // The runner is checked at click time, so a runner set after the dialog was built is still used.
  connect(aboutQt, &QPushButton::clicked, this, [this] {
    if (aboutQtRunner())
      aboutQtRunner()(this);
    else
      QMessageBox::aboutQt(this);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  setMinimumWidth(420);
}

void ChessAbout::setAboutQtRunner(AboutQtRunner runner) { aboutQtRunner() = std::move(runner); }

// An unknown name gives an empty string, the same as a label whose text is empty.
QString ChessAbout::field(const QString& name) const {
  const auto* label = findChild<QLabel*>(name);
  return label != nullptr ? label->text() : QString();
}

}  // namespace tavoli
