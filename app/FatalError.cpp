// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FatalError.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

// Turns a failure code into a translated text and lets the user decide in a box whether the
// program goes on. ReportFatalError builds the question from FatalErrorText, then either returns
// to its caller or ends the process, so code after the call runs only on Yes.
QString FatalErrorText(int code)
{
    switch (code) {
    case ErrorWindowNotCreated: return QCoreApplication::translate("FatalError", "Ein Fenster konnte nicht angelegt werden");
    case ErrorOutOfMemory:
        return QCoreApplication::translate("FatalError", "Speicher reicht nicht, um Programm weiter auszuführen");
    case ErrorClientNotCreated:
        return QCoreApplication::translate("FatalError", "MDI-Client-Fenster konnte nicht erzeugt werden");
    case ErrorInvalidChild:
        return QCoreApplication::translate("FatalError", "Eines oder mehrere untergeordnete Fenster ungültig");
    case ErrorMainWindowNotCreated: return QCoreApplication::translate("FatalError", "Hauptfenster konnte nicht erzeugt werden");
    case ErrorWorldMapNotLoaded: return QCoreApplication::translate("FatalError", "Weltkarte konnte nicht geladen werden");
    default: return QString();
    }
}

void ReportFatalError(int code, const QStringList &files)
{
    // The limit of 81 covers the text and the question, not the file names added below. The German
    // out-of-memory text takes 62 characters with the question. A code without a text leaves just
    // ". Weiter?".
    QString text = (FatalErrorText(code) + QCoreApplication::translate("FatalError", ". Weiter?")).left(81);
    for (const QString &file : files)
        text += QLatin1Char('\n') + QDir::toNativeSeparators(file);
    const MessageAnswer answer =
        ShowMessage(nullptr, text, QCoreApplication::translate("FatalError", "Schwerer Fehler bei Programmausführung"),
                    MessageButtons::YesNo, MessageIcon::Stop);
    if (answer == MessageAnswer::Yes)
        return;
    // At once: no window is closed and no setting is written.
    std::fflush(nullptr);
    // Runs no destructors and no exit handlers, hence the flush before it.
    std::_Exit(code);
}
