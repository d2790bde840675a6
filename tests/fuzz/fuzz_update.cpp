// The update-check answer: a refused text always says why; an accepted one
// has a numeric version and fields that, written back as one line, parse to
// the same fields. Version order over two texts taken from the input is a
// proper comparison.

#include <QByteArray>
#include <QString>

#include "app/updatechecker.h"
#include "fuzztarget.h"

namespace {

using tavoli::fuzz::require;

bool hasDigit(const QString& text) {
  for (const QChar c : text) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
  }
  return false;
}

}  // namespace

TAVOLI_FUZZ_TARGET(update) {
  const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const tavoli::UpdateTextParse parsed = tavoli::parseUpdateText(answer);
  if (!parsed.text) {
    require(!parsed.error.isEmpty(), "a refused answer says why");
  } else {
    const tavoli::UpdateText& fields = *parsed.text;
    require(parsed.error.isEmpty(), "an accepted answer carries no error");
    require(!fields.version.isEmpty() && hasDigit(fields.version), "an accepted answer has a version number");
    require(!fields.version.contains(QLatin1Char(',')), "the version holds no comma");
    require(!fields.downloadAddress.contains(QLatin1Char(',')), "the address holds no comma");
    for (const QString* field : {&fields.version, &fields.downloadAddress, &fields.note}) {
      require(*field == field->trimmed(), "fields are trimmed");
      require(!field->contains(QLatin1Char('\n')) && !field->contains(QLatin1Char('\r')), "fields are one line");
    }
    const QString line = fields.version + QLatin1Char(',') + fields.downloadAddress + QLatin1Char(',') + fields.note;
    // Behind a byte-order mark, as a server may send it: the reader drops one
    // mark, so a version that itself begins with U+FEFF keeps it.
    const tavoli::UpdateTextParse again = tavoli::parseUpdateText("\xEF\xBB\xBF" + line.toUtf8());
    require(again.text.has_value() && *again.text == fields, "the fields written back parse the same");
    require(tavoli::compareVersions(fields.version, fields.version) == 0, "a version equals itself");
    const QString question = tavoli::newVersionQuestion(fields);
    require(question.contains(fields.version), "the question names the version");
  }

  // Two versions: the text up to the first line break and the rest.
  const qsizetype split = answer.indexOf('\n');
  const QString a = QString::fromUtf8(answer.left(split < 0 ? answer.size() : split));
  const QString b = split < 0 ? QString() : QString::fromUtf8(answer.mid(split + 1));
  const int ab = tavoli::compareVersions(a, b);
  const int ba = tavoli::compareVersions(b, a);
  require(ab >= -1 && ab <= 1, "comparison answers -1, 0 or 1");
  require(ab == -ba, "comparison is antisymmetric");
  require(tavoli::compareVersions(a, a) == 0 && tavoli::compareVersions(b, b) == 0, "a version equals itself");
  return 0;
}
