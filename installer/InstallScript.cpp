// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallScript.h"

namespace
{
const QString Anwendung = QStringLiteral("Anwendung");
const QString Verzeichnisse = QStringLiteral("Verzeichnisse");
} // namespace

// Blanks around the text are dropped and reading stops at the first character that is not a digit,
// so "12 KB" gives 12, while "-5" and "abc" give 0.
quint64 LeadingNumber(const QString &text)
{
    quint64 number = 0;
    for (const QChar c : text.trimmed()) {
        if (c < u'0' || c > u'9')
            break;
        const quint64 digit = c.unicode() - u'0';
        // Tested before multiplying, because the product itself would wrap around. At
        // 1844674407370955161 a further 5 still fits exactly, but a further 6 returns the maximum
        // instead of a small wrong number.
        if (number > (UINT64_MAX - digit) / 10)
            return UINT64_MAX;
        number = number * 10 + digit;
    }
    return number;
}

InstallScript InstallScript::FromProfile(const ProfileFile &profile)
{
    InstallScript script;
    script.Name = profile.Value(Anwendung, QStringLiteral("Name")).left(79);
    script.Path = profile.Value(Anwendung, QStringLiteral("Pfad")).left(78);
    script.GroupName = profile.Value(Anwendung, QStringLiteral("GruppenName"));
    script.BytesNeeded = LeadingNumber(profile.Value(Anwendung, QStringLiteral("PlattenBedarf")));
    // The fallback is the member's own default, read before it is overwritten. It serves only a
    // missing key: an entry with an empty value gives an empty font name.
    script.Font = profile.Value(Anwendung, QStringLiteral("Font"), script.Font).left(31);
    const quint64 size = LeadingNumber(profile.Value(Anwendung, QStringLiteral("Größe"), QStringLiteral("60")));
    // Only 1 to 999 are taken, which also keeps the cast within int; "0", "abc" or "1000" give 60.
    script.FontSize = size > 0 && size < 1000 ? static_cast<int>(size) : 60;
    // The first gap ends the list: keys 1, 2 and 4 give two directories. An empty value still
    // counts, so entry n - 1 stays the directory numbered n.
    for (int n = 1; profile.Contains(Verzeichnisse, QString::number(n)); ++n)
        script.Directories.append(profile.Value(Verzeichnisse, QString::number(n)));
    script.Files = profile.Entries(QStringLiteral("Dateien"));
    script.GroupFiles = profile.Entries(QStringLiteral("GruppenDateien"));
    return script;
}

std::optional<InstallScript> InstallScript::Load(const QString &dir, MessageSink &messages)
{
    // A script that cannot be read, or is a pipe, a device or far too large
    // to be one, is as good as none.
    ProfileFile profile;
    if (ProfileFile::Load(dir + u'/' + QLatin1String(FileName), profile) != OutsideFileStatus::Read) {
        messages.Show(MsgNoScript);
        return std::nullopt;
    }
    return FromProfile(profile);
}
