// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DeviceContext.h"

#include <QRect>
#include <QSize>
#include <QString>

// One print job's contents, driven page by page by the Printer: first the
// print parameters (the context of the page and the page size in device
// units), then the dialog information, then PrintPage for page 1, 2, ...
// for as long as HasNextPage answers true and the chosen range lasts.
// Every page gets a fresh device context in the printer's pixels.
class Printout
{
public:
    explicit Printout(const QString &title) : DocumentTitle(title) {}
    virtual ~Printout() = default;

    const QString &Title() const { return DocumentTitle; }

    virtual void SetPrintParams(DeviceContext &dc, QSize pageSize)
    {
        (void)dc;
        PageSize = pageSize;
    }
    // The number of pages (0: not known) and whether the print dialog with
    // that page range is wanted before anything is printed.
    virtual bool GetDialogInfo(int &pages)
    {
        pages = 0;
        return false;
    }
    virtual void PrintPage(DeviceContext &dc, int page, const QRect &pageRect) = 0;
    virtual bool HasNextPage(int page)
    {
        (void)page;
        return false;
    }
    // The device a page is drawn on; a printout may draw on a scaled copy
    // of the printer's page (the window printout does).
    virtual DeviceInfo PageDevice(const DeviceInfo &printerPage) const { return printerPage; }

protected:
    QSize PageSize;

private:
    QString DocumentTitle;
};
