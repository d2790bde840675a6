/*
 * Keeps each side's engine choice in the shared settings and hands it to the board controller.
 * Every apply, menu opening and choice reloads the engines list from disk instead of caching it,
 * so edits made in the list are seen at once. The blue settings belong to the upper side, Top, and
 * the red ones to the lower side, Bottom. choose, clear and swapSides write their settings before
 * calling apply, which reads them back.
 */
#include "app/engineplayers.h"

#include <QAction>
#include <QMenu>

#include "app/enginelist.h"
#include "app/usersetting.h"
#include "game/chessboard.h"

namespace tavoli {

namespace {

// Returns a reference, so callers can clear, assign or swap the stored name in place.
QString& engineSetting(bool upper) { return upper ? settings.blueengine : settings.redengine; }

QString engineSettingName(bool upper) { return upper ? QStringLiteral("blueengine") : QStringLiteral("redengine"); }

}  // namespace

EnginePlayers::EnginePlayers(ChessBoard& controller, QObject* parent) : QObject(parent), controller_(controller) {}

QString EnginePlayers::engineOf(bool upper) { return engineSetting(upper); }

void EnginePlayers::apply() {
  EngineList list;
  const bool read = list.load();
  // A side gets nullopt when it has no engine name, when its engine is missing from the list, or
  // when the list cannot be read; the last two cases also log why.
  for (const bool upper : {true, false}) {
    const QString name = engineSetting(upper);
    const Side side = upper ? Top : Bottom;
    if (name.isEmpty()) {
      controller_.setEnginePlayer(side, std::nullopt);
      continue;
    }
    const EngineEntry* entry = read ? list.find(name) : nullptr;
    if (entry == nullptr) {
      controller_.setEnginePlayer(side, std::nullopt);
      emit logged(read ? tr("The engine %1 is no longer listed; our AI plays its side.").arg(name)
                       : tr("The engines list cannot be read (%1); our AI plays the side of %2.")
                             .arg(list.errorString(), name));
      continue;
    }
    EnginePlayer player;
    player.name = entry->name;
    player.path = entry->path;
    player.arguments = entry->arguments;
    player.rankBase = entry->rankBase;
    player.options = entry->options;
    player.movetimeMs = entry->movetimeMs;
    controller_.setEnginePlayer(side, player);
  }
}

void EnginePlayers::extendSideMenu(QMenu* menu, bool upper, QAction* ai) {
  menu->addSeparator();  // the engines go after it
  // The entries are rebuilt at each opening. Actions tagged with the tavoliEngine property by the
  // previous opening are removed and deleted later, and untagged actions are left in place.
  connect(menu, &QMenu::aboutToShow, this, [this, menu, upper, ai] {
    for (QAction* a : menu->actions()) {
      if (a->property("tavoliEngine").isValid()) {
        menu->removeAction(a);
        a->deleteLater();
      }
    }
    EngineList list;
    const bool read = list.load();
    const bool aiSide = upper ? settings.blue : settings.red;
    const QString chosen = engineSetting(upper);
    bool listed = false;
    for (const EngineEntry& e : read ? list.engines() : QList<EngineEntry>()) {
      auto* a = new QAction(e.name, menu);
      a->setProperty("tavoliEngine", e.name);
      a->setCheckable(true);
      // An engine is checked only while the side is an AI side and its name is the stored one; in
      // that case the plain AI entry is unchecked below.
      a->setChecked(aiSide && e.name == chosen);
      listed = listed || a->isChecked();
      const QString name = e.name;
      connect(a, &QAction::triggered, this, [this, upper, name] { choose(upper, name); });
      menu->addAction(a);
    }
    if (read && list.engines().isEmpty()) {
      auto* none = new QAction(tr("No engines listed (Tools > Engines...)"), menu);
      // The empty tag still counts as valid, so this hint is also removed at the next opening.
      none->setProperty("tavoliEngine", QString());
      none->setEnabled(false);
      menu->addAction(none);
    }
    if (listed) ai->setChecked(false);
  });
}

void EnginePlayers::choose(bool upper, const QString& name) {
  (upper ? settings.blue : settings.red) = true;
  writeSettingValue(upper ? QStringLiteral("blue") : QStringLiteral("red"));
  engineSetting(upper) = name;
  writeSettingValue(engineSettingName(upper));
  apply();
  emit logged(upper ? tr("Player-1: %1").arg(name) : tr("Player-2: %1").arg(name));
}

void EnginePlayers::clear(bool upper) {
  if (engineSetting(upper).isEmpty()) return;
  engineSetting(upper).clear();
  writeSettingValue(engineSettingName(upper));
  apply();
}

void EnginePlayers::swapSides() {
  // Equal names, including both empty, need no swap and no setting writes.
  if (settings.blueengine == settings.redengine) return;
  std::swap(settings.blueengine, settings.redengine);
  writeSettingValue(engineSettingName(true));
  writeSettingValue(engineSettingName(false));
  apply();
}

}  // namespace tavoli
