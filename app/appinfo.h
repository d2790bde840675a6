#pragma once
// What the program knows about itself: its versions, where its executable
// lives, and how it finds its data files (opening book, tools list, board
// pictures). Plain functions, safe on any thread once the program runs.

#include <QString>

namespace tavoli {

// "major.minor" with the minor version in two digits: "3.00".
[[nodiscard]] QString programVersion();

// "major.minor.patch.tweak" of the build.
[[nodiscard]] QString fileVersion();

// Full file name of the running executable.
[[nodiscard]] QString exePath();

// Folder of the executable, with a trailing separator.
[[nodiscard]] QString appFolder();

// Locates a data file by a trimmed name: as given (relative to the working
// folder, or absolute), then in appFolder, then, when a game file is open,
// in that file's folder and after it in the folder of `base`. A name found
// nowhere comes back trimmed; an empty name comes back empty.
[[nodiscard]] QString resolveDataPath(const QString& name, const QString& base,
                                      const QString& currentGameFile = QString());

}  // namespace tavoli
