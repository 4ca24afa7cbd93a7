// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/MultifeedWindow.h"

// Turns the multifeed report into texts that InstallerWindow keeps as its own, so this class holds
// no reference to `report`; the report's language decides the CSV separator.
MultifeedWindow::MultifeedWindow(QWidget *parent, Printer *printer, const MultifeedReport &report)
    : InstallerWindow(parent, printer, {QStringLiteral("OXMULTIFEEDWIN"), report.Title(), report.Lines(),
                                        report.Csv(CsvWriter::SeparatorFor(report.ReportLanguage())).Text(), HelpContextNumber})
{
}
