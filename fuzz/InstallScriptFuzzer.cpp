// INSTALL.INI as the installer reads it: any bytes give a script, and every
// file, folder and group item name the entry-name check lets through stays
// inside the folder it is put under.
#include "fuzz/FuzzInput.h"

#include "EntryNames.h"
#include "InstallScript.h"
#include "ProfileFile.h"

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
    ProfileFile profile;
    profile.Parse(FuzzBytes(data, size));
    const InstallScript script = InstallScript::FromProfile(profile);
    FUZZ_REQUIRE(script.name.size() <= 79 && script.path.size() <= 78 && script.font.size() <= 31);
    FUZZ_REQUIRE(script.fontSize > 0 && script.fontSize < 1000);
    for (const QString &directory : script.directories)
        CheckName(directory);
    for (const ProfileFile::Entry &entry : script.files) {
        CheckName(entry.key);
        CheckName(entry.value);
    }
    for (const ProfileFile::Entry &entry : script.groupFiles)
        CheckName(entry.key);
    return 0;
}
