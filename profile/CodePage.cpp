// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/CodePage.h"

#include <array>

namespace
{
// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes,
// which are kept as the C1 control of the same number (as Windows does).
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Only 0x80 to 0x9F differ from Latin-1, so other bytes keep their number: 0x80 becomes U+20AC,
// while 0xE4 stays U+00E4.
char16_t FromByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && HighControls[byte - 0x80] != 0)
        return HighControls[byte - 0x80];
    return byte;
}

char ToByte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    // Searches the table backwards: U+20AC is entry 0 and gives 0x80. U+0081 matches the empty
    // entry 1 and gives 0x81, but U+0080 has no byte because entry 0 is taken, so it becomes '?'.
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == unit || (HighControls[i] == 0 && unit == 0x80 + i))
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// True when bytes is well-formed UTF-8 (no overlongs, no surrogates).
bool IsValidUtf8(const QByteArray &bytes, bool &hasNonAscii)
{
    hasNonAscii = false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        hasNonAscii = true;
        int length;
        char32_t code;
        // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the data is invalid, and the check keeps the loop below
        // inside the array.
        if (i + length > n)
            return false;
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Two-byte codes need no check here, since a lead of at least C2 already gives 0x80 or
        // more. E0 80 80 passes the loop but yields 0, below 0x800, and is refused.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
            || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}
} // namespace

namespace CodePage
{
Encoding Detect(const QByteArray &bytes)
{
    bool hasNonAscii = false;
    // The call must stand left of && because it sets hasNonAscii. "Köln" in Windows-1252 contains
    // F6, which is no UTF-8 lead byte, so it is read as Windows-1252.
    return IsValidUtf8(bytes, hasNonAscii) && hasNonAscii ? Encoding::Utf8 : Encoding::Windows1252;
}

QString Decode(const QByteArray &bytes, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : FromWindows1252(bytes);
}

QString Decode(const QByteArray &bytes)
{
    return Decode(bytes, Detect(bytes));
}

QByteArray Encode(const QString &text, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? text.toUtf8() : ToWindows1252(text);
}

QString FromWindows1252(const QByteArray &bytes)
{
    // Each byte gives exactly one UTF-16 unit, so the loop fills the whole uninitialised string.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(FromByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray ToWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // This walks UTF-16 units, so a character outside the basic plane becomes two question marks.
    for (const QChar c : text)
        bytes.append(ToByte(c.unicode()));
    return bytes;
}
} // namespace CodePage
