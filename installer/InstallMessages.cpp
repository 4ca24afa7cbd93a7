// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallMessages.h"

#include <QCoreApplication>

namespace
{
// The German text of id, as the translation catalogue knows it.
const char *Template(InstallMessage id)
{
    // The macro only marks a literal for the catalogue and leaves it in German; MessageText
    // translates it. The context "InstallMessages" must be the same in both places, or the lookup
    // finds nothing. Without a default, a compiler that checks enum switches can point out a
    // message that has no text.
    switch (id) {
    case MsgNoScript:
        return QT_TRANSLATE_NOOP("InstallMessages", "INSTALL.INI nicht vorhanden. Installation wird abgebrochen!");
    case MsgInvalidPath: return QT_TRANSLATE_NOOP("InstallMessages", "Der angegebene Pfad ist ungültig!");
    case MsgNoSpaceGiven: return QT_TRANSLATE_NOOP("InstallMessages", "Der angegebene Plattenspeicher ist 0.");
    case MsgSpaceUnavailable: return QT_TRANSLATE_NOOP("InstallMessages", "Plattenspeicher nicht verfügbar");
    case MsgOutOfMemory: return QT_TRANSLATE_NOOP("InstallMessages", "Zuwenig Hauptspeicher");
    case MsgOpenInput: return QT_TRANSLATE_NOOP("InstallMessages", "Fehler beim Öffnen der Eingabedatei");
    case MsgCreateOutput: return QT_TRANSLATE_NOOP("InstallMessages", "Fehler beim Anlegen der Ausgabedatei");
    case MsgOpenCompressed: return QT_TRANSLATE_NOOP("InstallMessages", "Fehler beim Öffnen der LZE-Datei");
    case MsgCreateCompressed: return QT_TRANSLATE_NOOP("InstallMessages", "Fehler beim Anlegen der LZE-Datei");
    // This text and the next two are the outcomes of an installation; the main window passes the
    // script's name as their %1.
    case MsgInstalledWithGroup:
        return QT_TRANSLATE_NOOP("InstallMessages",
                                 "'%1' wurde erfolgreich installiert und eine Programmgruppe angelegt.");
    case MsgInstalled: return QT_TRANSLATE_NOOP("InstallMessages", "'%1' wurde erfolgreich installiert.");
    case MsgNotInstalled: return QT_TRANSLATE_NOOP("InstallMessages", "'%1' konnte nicht installiert werden.");
    case MsgNotExpanded:
        return QT_TRANSLATE_NOOP("InstallMessages", "%1 konnte nicht dekomprimiert werden\nNicht vorhanden?");
    // The order of the arguments is fixed by CheckDiskSpace: bytes needed, mount point, bytes
    // available. A translation may move the placeholders but must keep their numbers.
    case MsgNotEnoughSpace:
        return QT_TRANSLATE_NOOP("InstallMessages",
                                 "\"%1 Bytes werden benötigt. Auf Laufwerk %2 sind jedoch nur %3 Bytes verfügbar.\n\"");
    case MsgForbiddenEntry:
        return QT_TRANSLATE_NOOP("InstallMessages", "Unzulässiger Eintrag in INSTALL.INI:\n%1\n"
                                                    "Nur Namen innerhalb des Zielverzeichnisses sind erlaubt.");
    case MsgWriteOutput: return QT_TRANSLATE_NOOP("InstallMessages", "Fehler beim Schreiben der Ausgabedatei");
    case MsgLinkedFolder:
        return QT_TRANSLATE_NOOP("InstallMessages", "Das Verzeichnis\n%1\nist ein symbolischer Link. INSTALL schreibt "
                                                    "nur in Verzeichnisse, die selbst im Zielverzeichnis liegen.");
    case MsgExpandsTooFar:
        return QT_TRANSLATE_NOOP("InstallMessages",
                                 "%1 wird beim Dekomprimieren weit größer, als INSTALL.INI angibt (%2 Bytes).\n"
                                 "Die Datei ist beschädigt; die Installation wird abgebrochen.");
    case MsgDiskWouldFill:
        return QT_TRANSLATE_NOOP("InstallMessages", "%1 würde beim Dekomprimieren den Plattenspeicher unter %2 füllen.\n"
                                                    "Die Installation wird abgebrochen.");
    case MsgMissingFolder:
        return QT_TRANSLATE_NOOP("InstallMessages", "Das Verzeichnis\n%1\nist nicht vorhanden. INSTALL legt nur die "
                                                    "letzte Ebene des Pfades an. Bitte geben Sie einen Pfad in einem "
                                                    "vorhandenen Verzeichnis ein.");
    }
    // Reached only by a value that has no case above; its message box would have no text.
    return "";
}
} // namespace

MessageStyle StyleOf(InstallMessage id)
{
    // Three levels: an outcome is a plain note, the two messages in the middle show the error icon
    // silently, and the rest also beep. The captions are translated at each call, so they follow
    // the catalogue installed at that time.
    switch (id) {
    case MsgInstalledWithGroup:
    case MsgInstalled:
    case MsgNotInstalled:
        return {QCoreApplication::translate("InstallMessages", "Hinweis"), false, false};
    case MsgNotExpanded:
    case MsgNotEnoughSpace:
        return {QCoreApplication::translate("InstallMessages", "Fehler"), true, false};
    // A new message lands here and is shown as an error with a beep unless it gets a case of its
    // own.
    default:
        return {QCoreApplication::translate("InstallMessages", "Fehler"), true, true};
    }
}

QString MessageText(InstallMessage id, const QStringList &arguments)
{
    // One pass over the template, so that an argument holding "%2" stays as it is.
    const QString pattern = QCoreApplication::translate("InstallMessages", Template(id));
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // The digit behind the current character, or -1 at the end of the pattern and for a
        // character that is no digit. Only one digit is read, so "%10" would be argument 1
        // followed by "0".
        const qsizetype n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        // A number without an argument fails this test, and its placeholder stays visible in the
        // text. With one argument "Editor", "'%1' wurde" becomes "'Editor' wurde", while a "%2"
        // would be kept as written.
        if (pattern[i] == u'%' && n >= 1 && n <= arguments.size()) {
            text += arguments[n - 1];
            // Steps over the digit; the loop itself steps over the percent sign.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
