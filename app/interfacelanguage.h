#pragma once
// The language of the window: which of the program's catalogues (and Qt's
// own, for its dialogs and buttons) is installed in the application. The
// "Language" setting stores a code: "System" (follow the desktop), "en",
// "zh_CN", "zh_TW" or "vi". Used on the main thread only; the command line
// never installs a catalogue, so it stays English.

#include <QString>
#include <QStringList>
#include <array>

namespace tavoli {

struct LanguageChoice {
  const char* code;  // as the setting stores it
  const char* name;  // as the settings dialog shows it, in its own language
};

// The settings dialog's items in order; "System" is the one name that is
// translated (the dialog passes it through tr()).
inline constexpr std::array<LanguageChoice, 5> kLanguageChoices = {{
    {"System", "System"},
    {"en", "English"},
    {"zh_CN", "\u7B80\u4F53\u4E2D\u6587"},
    {"zh_TW", "\u7E41\u9AD4\u4E2D\u6587"},
    {"vi", "Ti\u1EBFng Vi\u1EC7t"},
}};

// The language a setting stands for: one of "en", "zh_CN", "zh_TW", "vi".
// "System" (and any unknown text) takes the first of the desktop's
// preferred languages (`uiLanguages`, as QLocale::uiLanguages() lists them)
// that the program speaks, English when none is.
[[nodiscard]] QString resolveLanguage(const QString& setting, const QStringList& uiLanguages);
[[nodiscard]] QString resolveLanguage(const QString& setting);

// Installs the catalogues of `language` ("en" removes ours) and returns
// whether the program's own catalogue was found. Widgets made afterwards, and
// every text made through tr() from now on, are in that language.
bool installLanguage(const QString& language);

// The language installed last; "en" before any.
[[nodiscard]] QString installedLanguage();

// A text made through tr() since the program started, in the language now
// installed; any other text as it is. What a window uses to say its menus,
// buttons and tips again after the language changed.
[[nodiscard]] QString retranslated(const QString& text);

// The guide page for `language`: its own page when the resources hold one,
// else the English page.
[[nodiscard]] QString guidePage(const QString& language);

}  // namespace tavoli
