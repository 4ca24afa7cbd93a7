// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printout.h"

#include <QStringList>

// The lines of a text window on as many pages as they need, the header
// lines at the top of every page and the body from the fourth row on
// (right below the header when it has more than three lines).
class TextPrintout : public Printout
{
public:
    // `lines` must outlive the printout; the header lines are copied.
    TextPrintout(const QString &title, const QStringList &lines, const QStringList &header);

    void SetPrintParams(DeviceContext &dc, QSize pageSize) override;
    bool GetDialogInfo(int &pages) override;
    void PrintPage(DeviceContext &dc, int page, const QRect &pageRect) override;
    bool HasNextPage(int page) override;

    // Body lines per page, and the body lines of the page printed last.
    int LinesPerPage() const { return PageLines; }
    int FirstLine() const { return PageFirst; }
    int LastLine() const { return PageLast; }

private:
    int BodyRow() const;

    int RowHeight = 1;
    int PageLines = 1;
    int PageFirst = 0;
    int PageLast = 0;
    int ColumnWidth = 0;
    const QStringList &Lines;
    const QStringList Header;
};
