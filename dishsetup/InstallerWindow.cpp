// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/InstallerWindow.h"

#include "app/TextPane.h"

#include <QIcon>

// Fills a text result window from a finished content record: the constructor takes over the name,
// title and help context, FillContent puts the lines in the pane, and CsvFileText hands out the
// CSV unchanged as UTF-8.
InstallerWindow::InstallerWindow(QWidget *parent, Printer *printer, Content content)
    : TextResultWindow(parent, QString(), printer), Shown(std::move(content))
{
    // Read from Shown, as `content` has already been moved from.
    setObjectName(Shown.Name);
    setWindowTitle(QString::fromStdString(Shown.Title));
    setWindowIcon(QIcon(QStringLiteral(":/dishsetup/SONNENSTOERICON.xpm")));
    HelpContext = Shown.HelpContext;
    OfferCsvFile();
}

void InstallerWindow::FillContent()
{
    for (const std::string &line : Shown.Lines)
        Pane()->AddLine(QString::fromStdString(line));
    UpdateScrollRange();
}

QByteArray InstallerWindow::CsvFileText() const
{
    return QByteArray::fromStdString(Shown.Csv);
}
