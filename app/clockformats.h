#pragma once
// Date and time formats of the desktop's locale as Qt 6.4 can print them.
// Some locales' formats (Taiwan's) carry a day period "B" ("in the
// afternoon") that Qt prints as a stray letter, and a bracketed time zone;
// these formats say the day period as AM/PM and leave the zone out.

#include <QLocale>
#include <QRegularExpression>
#include <QString>

namespace tavoli {

[[nodiscard]] inline QString printableFormat(QString format) {
  // The zone may stand in brackets ("Bh:mm:ss [t]").
  static const QRegularExpression zone(QStringLiteral("\\s*\\[?t+\\]?"));
  format.remove(zone);
  format.replace(QLatin1Char('B'), QLatin1String("AP"));
  return format.trimmed();
}

// The long time format, as a clock shows it.
[[nodiscard]] inline QString longTimeFormat() { return printableFormat(QLocale::system().timeFormat(QLocale::LongFormat)); }

// A date and time of the window's locale in the given length.
[[nodiscard]] inline QString dateTimeFormat(QLocale::FormatType type) {
  return printableFormat(QLocale().dateTimeFormat(type));
}

}  // namespace tavoli
