// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextPrintout.h"

#include <algorithm>

namespace
{
// The body starts in the fourth row; a header of four or five lines
// pushes it down to the row right below the header.
constexpr int FirstBodyRow = 3;
}

TextPrintout::TextPrintout(const QString &title, const QStringList &lines, const QStringList &header)
    : Printout(title), Lines(lines), Header(header)
{
}

// A page too small for the header still gets one body line, so that the
// job always moves on.
void TextPrintout::SetPrintParams(DeviceContext &dc, QSize pageSize)
{
    Printout::SetPrintParams(dc, pageSize);
    const TextMetrics metrics = dc.GetTextMetrics();
    RowHeight = std::max(1, metrics.tmHeight);
    ColumnWidth = metrics.tmAveCharWidth;
    PageLines = std::max(1, pageSize.height() / RowHeight - (int(Header.size()) + 3));
}

bool TextPrintout::GetDialogInfo(int &pages)
{
    pages = int(Lines.size()) / PageLines + 1;
    return true;
}

int TextPrintout::BodyRow() const
{
    return std::max(FirstBodyRow, int(Header.size()));
}

// Every line keeps within the page the printer can print on: one too long
// for it has its letters condensed, as the windows' panels do, so that
// nothing is lost at the right edge.
void TextPrintout::PrintPage(DeviceContext &dc, int page, const QRect &pageRect)
{
    const int left = 2 * ColumnWidth;
    const int room = std::max(ColumnWidth, std::min(pageRect.width(), PageSize.width()) - left - ColumnWidth);
    PageFirst = PageLines * (page - 1);
    PageLast = PageLines * page - 1;
    for (int k = 0; k < int(Header.size()); ++k)
        dc.TextOutWithin(left, k * RowHeight, Header[k], room);
    PageLast = std::min(PageLast, int(Lines.size()) - 1);
    for (int j = PageFirst; j <= PageLast; ++j)
        dc.TextOutWithin(left, (j - PageFirst + BodyRow()) * RowHeight, Lines[j], room);
}

bool TextPrintout::HasNextPage(int page)
{
    (void)page;
    return PageLast < int(Lines.size()) - 1;
}
