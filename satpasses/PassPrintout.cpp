// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satpasses/PassPrintout.h"

#include <algorithm>

namespace {

// Rows of a page in the largest font: about that of a 10 point font on A4.
constexpr int MostRows = 66;
// The widest line plus two characters' margin at either end.
constexpr int MarginCharacters = 4;
constexpr int Attempts = 4;

}

PassPrintout::PassPrintout(const QString &title, const QStringList &lines, const QStringList &header)
    : TextPrintout(title, lines, header)
{
    for (const QString &line : header + lines) {
        if (line.size() > Widest.size())
            Widest = line;
    }
    Chosen.FaceName = QStringLiteral("DejaVu Sans Mono");
}

void PassPrintout::SetPrintParams(DeviceContext &dc, QSize pageSize)
{
    Chosen.Height = -std::max(1, pageSize.height() / MostRows);
    // The font's width follows its height; a few rounds make up for the
    // rounding of font sizes.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        dc.SelectObject(Chosen);
        const int average = std::max(1, dc.GetTextMetrics().tmAveCharWidth);
        const int wanted = dc.GetTextExtent(Widest).width() + MarginCharacters * average;
        if (wanted <= pageSize.width() || Chosen.Height == -1)
            break;
        Chosen.Height = std::min(-1, int(Chosen.Height * double(pageSize.width()) / wanted));
    }
    TextPrintout::SetPrintParams(dc, pageSize);
}

void PassPrintout::PrintPage(DeviceContext &dc, int page, const QRect &pageRect)
{
    dc.SelectObject(Chosen);
    TextPrintout::PrintPage(dc, page, pageRect);
}
