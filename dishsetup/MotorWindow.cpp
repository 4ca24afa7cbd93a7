// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/MotorWindow.h"

// Turns the motor report into the texts that InstallerWindow shows and exports, with the CSV
// separator chosen by the report's language.
MotorWindow::MotorWindow(QWidget *parent, Printer *printer, const MotorReport &report)
    : InstallerWindow(parent, printer,
                      {QStringLiteral("OXMOTORWIN"), report.Title(), report.Lines(), report.Csv(CsvWriter::SeparatorFor(report.ReportLanguage())).Text(), HelpContextNumber})
{
}
