#pragma once
// The names the window gives the steps of the AI's strength ladder
// (search/strength.h), weakest first; the menu and the settings dialog
// show the same ones.

#include <QCoreApplication>
#include <QString>

#include "search/strength.h"

namespace tavoli {

[[nodiscard]] inline QString strengthName(int step) {
  static const char* const names[] = {
      QT_TRANSLATE_NOOP("Strength", "Beginner"),     QT_TRANSLATE_NOOP("Strength", "Novice"),
      QT_TRANSLATE_NOOP("Strength", "Casual"),       QT_TRANSLATE_NOOP("Strength", "Intermediate"),
      QT_TRANSLATE_NOOP("Strength", "Club player"),  QT_TRANSLATE_NOOP("Strength", "Advanced"),
      QT_TRANSLATE_NOOP("Strength", "Expert"),       QT_TRANSLATE_NOOP("Strength", "Full strength")};
  static_assert(std::size(names) == FullStrength);
  if (step < WeakestStrength || step > FullStrength) step = FullStrength;
  return QCoreApplication::translate("Strength", names[step - 1]);
}

}  // namespace tavoli
