// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemReason.h"

#include <cerrno>
#include <cstring>

// Turns an errno value into a German sentence through one switch and hands a value without a case
// to the C library. The number comes in as an argument and errno itself is not read, so a caller
// has to save it before another call changes it.
QString SystemReasonText(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM: return QStringLiteral("Keine Berechtigung");
    case ENOENT: return QStringLiteral("Datei oder Verzeichnis nicht gefunden");
    case ENOTDIR: return QStringLiteral("Ist kein Verzeichnis");
    case EISDIR: return QStringLiteral("Ist ein Verzeichnis");
    case ENOSPC: return QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
    case EDQUOT: return QStringLiteral("Der zugewiesene Plattenplatz (Quota) ist überschritten");
    case EROFS: return QStringLiteral("Das Dateisystem ist nur lesbar");
    case ENAMETOOLONG: return QStringLiteral("Der Dateiname ist zu lang");
    case ELOOP: return QStringLiteral("Zu viele Ebenen aus symbolischen Links");
    case EIO: return QStringLiteral("Eingabe-/Ausgabefehler");
    case EBUSY: return QStringLiteral("Das Gerät oder die Ressource ist belegt");
    case ETXTBSY: return QStringLiteral("Das Programm kann nicht geschrieben werden, es läuft");
    case EMFILE:
    case ENFILE: return QStringLiteral("Zu viele offene Dateien");
    case EFBIG: return QStringLiteral("Die Datei ist zu groß");
    // Decoding copies the text into the QString, so a later strerror call that reuses its buffer
    // cannot change the result.
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}
