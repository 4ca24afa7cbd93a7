// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/SystemReason.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

// Turns an errno value into a sentence for the user, as StagedFile::Fail needs it. The German
// literals are also the keys that QCoreApplication::translate looks up in the context
// "SystemReason"; when no installed catalogue has the key, the German text itself comes back. A
// literal changed here therefore loses its translation until the catalogue's key is changed too.
QString SystemReasonText(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    // EACCES shares this text: a missing right and a forbidden operation read the same to the
    // user.
    case EPERM: return QCoreApplication::translate("SystemReason", "Keine Berechtigung");
    case ENOENT: return QCoreApplication::translate("SystemReason", "Datei oder Verzeichnis nicht gefunden");
    case ENOTDIR: return QCoreApplication::translate("SystemReason", "Ist kein Verzeichnis");
    case EISDIR: return QCoreApplication::translate("SystemReason", "Ist ein Verzeichnis");
    case ENOSPC: return QCoreApplication::translate("SystemReason", "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
    case EDQUOT: return QCoreApplication::translate("SystemReason", "Der zugewiesene Plattenplatz (Quota) ist überschritten");
    case EROFS: return QCoreApplication::translate("SystemReason", "Das Dateisystem ist nur lesbar");
    case ENAMETOOLONG: return QCoreApplication::translate("SystemReason", "Der Dateiname ist zu lang");
    case ELOOP: return QCoreApplication::translate("SystemReason", "Zu viele Ebenen aus symbolischen Links");
    case EIO: return QCoreApplication::translate("SystemReason", "Eingabe-/Ausgabefehler");
    case EBUSY: return QCoreApplication::translate("SystemReason", "Das Gerät oder die Ressource ist belegt");
    case ETXTBSY: return QCoreApplication::translate("SystemReason", "Das Programm kann nicht geschrieben werden, es läuft");
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("SystemReason", "Zu viele offene Dateien");
    case EFBIG: return QCoreApplication::translate("SystemReason", "Die Datei ist zu groß");
    // strerror gives bytes in the locale's encoding, hence fromLocal8Bit; this text follows the C
    // library's locale and not the installed catalogues.
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}
