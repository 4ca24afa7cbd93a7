// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// INSTALL.INI as the installer reads it: any bytes give a script, and every
// file, folder and group item name the entry-name check lets through stays
// inside the folder it is put under.
#include "fuzz/FuzzInput.h"

#include "installer/EntryNames.h"
#include "installer/InstallScript.h"
#include "profile/ProfileFile.h"

#include <QDir>

namespace
{
const QString Target = QStringLiteral("/ziel/ortolan");

void CheckName(const QString &name)
{
    const QString last = LastComponent(name);
    FUZZ_REQUIRE(!last.contains(QLatin1Char('/')) && !last.contains(QLatin1Char('\\')));
    if (!IsPlainRelativeName(name))
        return;
    const QString placed = QDir::cleanPath(Target + QLatin1Char('/') + name);
    FUZZ_REQUIRE(placed.startsWith(Target + QLatin1Char('/')));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ProfileFile profile = ProfileFile::FromBytes(FuzzBytes(data, size));
    const InstallScript script = InstallScript::FromProfile(profile);
    FUZZ_REQUIRE(script.Name.size() <= 79 && script.Path.size() <= 78 && script.Font.size() <= 31);
    FUZZ_REQUIRE(script.FontSize > 0 && script.FontSize < 1000);
    for (const QString &directory : script.Directories)
        CheckName(directory);
    for (const ProfileFile::Entry &entry : script.Files) {
        CheckName(entry.Key);
        CheckName(entry.Value);
    }
    for (const ProfileFile::Entry &entry : script.GroupFiles)
        CheckName(entry.Key);
    return 0;
}
