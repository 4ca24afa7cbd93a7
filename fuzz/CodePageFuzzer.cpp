// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The code page of the data files: every byte has a character and comes
// back from it, and text read as UTF-8 is written back as the same bytes
// (but for a byte-order mark).
#include "fuzz/FuzzInput.h"

#include "profile/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const QString ansi = CodePage::FromWindows1252(bytes);
    FUZZ_REQUIRE(ansi.size() == bytes.size());
    FUZZ_REQUIRE(CodePage::ToWindows1252(ansi) == bytes);

    // A leading byte-order mark tells the encoding and is not part of the text.
    const CodePage::Encoding encoding = CodePage::Detect(bytes);
    const QString text = CodePage::Decode(bytes, encoding);
    const bool byteOrderMark = encoding == CodePage::Encoding::Utf8 && bytes.startsWith("\xEF\xBB\xBF");
    FUZZ_REQUIRE(CodePage::Encode(text, encoding) == (byteOrderMark ? bytes.mid(3) : bytes));
    // Text that begins with the character of the mark would lose it.
    if (encoding == CodePage::Encoding::Utf8 && !text.startsWith(QChar(0xFEFF)))
        FUZZ_REQUIRE(CodePage::Decode(CodePage::Encode(text, encoding)) == text);
    return 0;
}
