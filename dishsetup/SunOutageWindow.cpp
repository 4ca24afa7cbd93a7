// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/SunOutageWindow.h"

#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "dish/OutageCsv.h"
#include "dish/OutageHorizon.h"
#include "platform/InterfaceTexts.h"
#include "text/CsvWriter.h"

#include <QIcon>

// Searches the outages once, while the window is built, and feeds title, header, text pane and CSV
// table from that one stored report. A profile that isn't flat first cuts the days down to those
// the place's horizon leaves, so title, header and rows are read after that step and agree with
// each other. FillContent and CsvFileText later just format the stored days and don't search
// again.
SunOutageWindow::SunOutageWindow(QWidget *parent, Printer *printer, const SunOutageRequest &request,
                                 const QString &satelliteName, const QString &placeName, const HorizonProfile &profile)
    : TextResultWindow(parent, QString(), printer),
      Outages(request, satelliteName.toStdString(), placeName.toStdString(), ShownLanguage()),
      ProfileInForce(!profile.Flat())
{
    if (ProfileInForce)
        Outages.KeepDays(OutageDaysInFrontOfProfile(Outages.Days(), request, profile));
    setObjectName(QStringLiteral("OXSUNOUTAGEWIN"));
    // The base class got an empty title because the report didn't exist yet when the base was
    // built.
    setWindowTitle(QString::fromStdString(Outages.Title()));
    setWindowIcon(QIcon(QStringLiteral(":/dishsetup/SONNENSTOERICON.xpm")));
    HelpContext = HelpContextNumber;
    const std::vector<std::string> heads = Outages.HeaderLines();
    Header()->SetLineCount(int(heads.size()));
    for (std::size_t i = 0; i < heads.size(); ++i)
        Header()->SetLine(int(i), QString::fromStdString(heads[i]));
    OfferCsvFile();
}

void SunOutageWindow::FillContent()
{
    for (const std::string &line : Outages.DayLines())
        Pane()->AddLine(QString::fromStdString(line));
    // Without this line the shorter times would look like the full passage of the sun.
    if (ProfileInForce)
        Pane()->AddLine(tr("  Ohne die Minuten, in denen die Sonne hinter dem Horizont des Standorts steht"));
    UpdateScrollRange();
}

QByteArray SunOutageWindow::CsvFileText() const
{
    CsvWriter csv(CsvWriter::SeparatorFor(ShownLanguage()));
    for (const CsvWriter::Row &row : OutageCsv::Table(Outages.Days(), Outages.Zone(), ShownLanguage()))
        csv.AddRow(row);
    return QByteArray::fromStdString(csv.Text());
}
