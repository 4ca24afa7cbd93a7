#include "TextPrintout.h"

#include "app/TitelWindow.h"

#include <algorithm>

namespace
{
// The body starts in the fourth row; a header of four or five lines
// pushes it down to the row right below the header.
constexpr int FirstBodyRow = 3;
}

TextPrintout::TextPrintout(const QString &title, const QStringList &lines, const TitelWindow &header)
    : Printout(title), Lines(lines), Header(header)
{
}

// A page too small for the header still gets one body line, so that the
// job always moves on.
void TextPrintout::SetPrintParams(DeviceContext &dc, QSize pageSize)
{
    Printout::SetPrintParams(dc, pageSize);
    const TextMetrics metrics = dc.GetTextMetrics();
    LineHeight = std::max(1, metrics.tmHeight);
    CharWidth = metrics.tmAveCharWidth;
    LinesPerPage = std::max(1, pageSize.height() / LineHeight - (Header.GetLineCount() + 3));
}

bool TextPrintout::GetDialogInfo(int &pages)
{
    pages = int(Lines.size()) / LinesPerPage + 1;
    return true;
}

int TextPrintout::BodyRow() const
{
    return std::max(FirstBodyRow, Header.GetLineCount());
}

void TextPrintout::PrintPage(DeviceContext &dc, int page, const QRect &pageRect)
{
    (void)pageRect;
    FirstLine = LinesPerPage * (page - 1);
    LastLine = LinesPerPage * page - 1;
    for (int k = 0; k < Header.GetLineCount(); ++k)
        dc.TextOut(2 * CharWidth, k * LineHeight, Header.GetLine(k));
    LastLine = std::min(LastLine, int(Lines.size()) - 1);
    for (int j = FirstLine; j <= LastLine; ++j)
        dc.TextOut(2 * CharWidth, (j - FirstLine + BodyRow()) * LineHeight, Lines[j]);
}

bool TextPrintout::HasNextPage(int page)
{
    (void)page;
    return LastLine < int(Lines.size()) - 1;
}
