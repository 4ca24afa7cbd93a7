// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/InstallMessages.h"
#include "profile/ProfileFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// INSTALL.INI: what to install, where, and which program group to create.
struct InstallScript
{
    QString Name;          // [Anwendung] Name, at most 79 characters
    QString Path;          // [Anwendung] Pfad, the proposed target, at most 78 characters
    QString GroupName;     // [Anwendung] GruppenName
    quint64 BytesNeeded = 0; // [Anwendung] PlattenBedarf, 0 when missing or not a number
    QString Font = QStringLiteral("Arial"); // [Anwendung] Font, at most 31 characters
    int FontSize = 60;     // [Anwendung] Größe
    QStringList Directories;            // [Verzeichnisse] 1, 2, ... until a key is missing
    QList<ProfileFile::Entry> Files;    // [Dateien] in file order
    QList<ProfileFile::Entry> GroupFiles; // [GruppenDateien] in file order

    static constexpr const char *FileName = "INSTALL.INI";

    static InstallScript FromProfile(const ProfileFile &profile);

    // INSTALL.INI in dir; without it message 100 and nothing.
    static std::optional<InstallScript> Load(const QString &dir, MessageSink &messages);
};

// The leading decimal digits of text as a number (0 when there are none), the
// way the profile functions read an integer.
quint64 LeadingNumber(const QString &text);
