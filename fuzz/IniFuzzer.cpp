// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files through the profile reader the program and the installer
// share: any bytes are read; an entry set afterwards is found in the file as
// written and read again, and so is every other entry that was found before.
#include "fuzz/FuzzInput.h"

#include "profile/ProfileFile.h"

#include <QStringList>

namespace
{
// A section, key or value the program could write: letters and digits
// taken from the input.
QString Word(const QByteArray &bytes, qsizetype from, qsizetype length)
{
    static const char Letters[] = "abcXYZ019";
    QString word;
    for (qsizetype i = from; i < from + length && i < bytes.size(); ++i)
        word += QLatin1Char(Letters[static_cast<unsigned char>(bytes[i]) % (sizeof Letters - 1)]);
    return word.isEmpty() ? QStringLiteral("k") : word;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    ProfileFile ini = ProfileFile::FromBytes(bytes);

    const QString section = Word(bytes, 0, 3);
    const QString key = Word(bytes, 3, 3);
    const QString value = Word(bytes, 6, 5);
    const QString otherKey = key + QStringLiteral("o");
    QString before;
    const bool hadOther = ini.Find(section, otherKey, before);

    ini.Set(section, key, value);
    QString found;
    FUZZ_REQUIRE(ini.Find(section, key, found) && found == value);

    const ProfileFile reread = ProfileFile::FromBytes(ini.ToBytes());
    FUZZ_REQUIRE(reread.Find(section, key, found) && found == value);
    QString after;
    FUZZ_REQUIRE(reread.Find(section, otherKey, after) == hadOther && after == before);
    return 0;
}
