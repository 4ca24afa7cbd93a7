// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartRequest.h"

#include <algorithm>

namespace
{
// Decides from the arguments and the environment whether the program prints a text and ends or
// goes on to run, and supplies that text. StartRequestOf makes the choice, and StartRequestText
// turns its result into words in the chosen language. The environment is read only through the
// function passed in, so the outcome depends on the parameters alone.
bool Given(const char *value)
{
    // A variable set to the empty string counts as not set. The null test must come first, as the
    // second test reads the first character.
    return value != nullptr && *value != '\0';
}

bool HasArgument(std::span<const std::string_view> arguments, std::string_view name)
{
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

bool HasDisplay(std::span<const std::string_view> arguments,
                const std::function<const char *(const char *)> &variable)
{
    // Only presence counts: DISPLAY=":7" is enough even when no server answers there, and the word
    // after "-platform" is not looked at.
    return Given(variable("DISPLAY")) || Given(variable("WAYLAND_DISPLAY")) || Given(variable("QT_QPA_PLATFORM"))
           || HasArgument(arguments, "-platform") || HasArgument(arguments, "--platform");
}

QString HelpText(const QString &programName, InterfaceLanguage language)
{
    if (language == InterfaceLanguage::English)
        return QStringLiteral("Usage: %1 [--language de|en]\n"
                              "Ortolan, the astronomy program: rising and setting of sun and moon, twilight,\n"
                              "the sky and geostationary satellites, in German or English.\n"
                              "\n"
                              "  --language de|en  language of the user interface: de (German) or en (English)\n"
                              "                    (without it: from the settings file, else from the locale)\n"
                              "  --help            show this help and end\n"
                              "  --version         show the version and end\n")
            .arg(programName);
    return QStringLiteral("Aufruf: %1 [--language de|en]\n"
                          "Ortolan, das Astronomieprogramm: Auf- und Untergang von Sonne und Mond,\n"
                          "Dämmerung, der Himmel und geostationäre Satelliten, auf Deutsch oder Englisch.\n"
                          "\n"
                          "  --language de|en  Sprache der Oberfläche: de (Deutsch) oder en (Englisch)\n"
                          "                    (ohne Angabe: aus der Einstellungsdatei, sonst aus der Umgebung)\n"
                          "  --help            diese Hilfe zeigen und enden\n"
                          "  --version         die Version zeigen und enden\n")
        .arg(programName);
}
} // namespace

StartRequest StartRequestOf(std::span<const std::string_view> arguments,
                            const std::function<const char *(const char *)> &variable)
{
    // Both text requests come before the display test, so they also work on a bare console. Help
    // wins over version: "--version --help" gives Help, whatever the order.
    if (HasArgument(arguments, "--help"))
        return StartRequest::Help;
    if (HasArgument(arguments, "--version"))
        return StartRequest::Version;
    return HasDisplay(arguments, variable) ? StartRequest::Run : StartRequest::NoDisplay;
}

QString StartRequestText(StartRequest request, const QString &programName, InterfaceLanguage language)
{
    const bool english = language == InterfaceLanguage::English;
    switch (request) {
    case StartRequest::Help:
        return HelpText(programName, language);
    case StartRequest::Version:
        // One call with two arguments fills both places in a single pass, so a "%2" inside the
        // program's name stays as it is.
        return QStringLiteral("%1 (Ortolan) %2\n").arg(programName, QStringLiteral(ORTOLAN_VERSION));
    case StartRequest::NoDisplay:
        return english ? QStringLiteral("Ortolan needs a graphical session (X11 or Wayland); DISPLAY is not set.\n")
                       : QStringLiteral(
                           "Ortolan braucht eine grafische Oberfläche (X11 oder Wayland); DISPLAY ist nicht gesetzt.\n");
    case StartRequest::Run:
        // Run has nothing to print and leaves with the empty text below.
        break;
    }
    return QString();
}
