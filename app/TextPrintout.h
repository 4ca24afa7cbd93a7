#pragma once

#include "platform/Printout.h"

#include <QStringList>

class TitelWindow;

// The lines of a text window on as many pages as they need, the header
// lines at the top of every page and the body from the fourth row on
// (right below the header when it has more than three lines).
class TextPrintout : public Printout
{
public:
    TextPrintout(const QString &title, const QStringList &lines, const TitelWindow &header);

    void SetPrintParams(DeviceContext &dc, QSize pageSize) override;
    bool GetDialogInfo(int &pages) override;
    void PrintPage(DeviceContext &dc, int page, const QRect &pageRect) override;
    bool HasNextPage(int page) override;

    int LineHeight = 1;
    int LinesPerPage = 1;
    int FirstLine = 0;
    int LastLine = 0;
    int CharWidth = 0;

private:
    int BodyRow() const;

    const QStringList &Lines;
    const TitelWindow &Header;
};
