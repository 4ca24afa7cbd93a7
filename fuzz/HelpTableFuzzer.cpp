// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help book's context table: any text gives a table whose pages are
// single words, and a number the text begins a line with finds one.
#include "fuzz/FuzzInput.h"

#include "app/HelpContextTable.h"

#include <QRegularExpression>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzBytes(data, size));
    const HelpContextTable table = HelpContextTable::Parse(text);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        bool isNumber = false;
        const int context = words.value(0).toInt(&isNumber);
        if (!isNumber)
            continue;
        const QString target = table.Target(context);
        FUZZ_REQUIRE(!target.contains(blanks));
        FUZZ_REQUIRE(words.size() < 2 || words[0].startsWith(QLatin1Char('#')) || !target.isEmpty());
    }
    return 0;
}
