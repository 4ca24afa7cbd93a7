#pragma once

#include <QString>

// Where the program runs from; set once at start-up, before any window.
extern QString StartDirectory; // current directory at start; WORLD.BMP is looked for there
extern QString SettingsFile;   // the settings file beside the program file
extern QString HelpFile;       // the help book's index page beside the program file

// `programFile` is the program's full path. The settings file takes the
// program's name with its extension replaced by ".ini" (or ".ini" appended
// when the name has none); the help book lives in the folder "help" beside
// the program.
void SetProgramPaths(const QString &programFile, const QString &currentDirectory);

QString SettingsFileFor(const QString &programFile);
QString HelpFileFor(const QString &programFile);
