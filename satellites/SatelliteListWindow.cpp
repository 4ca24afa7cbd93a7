// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListWindow.h"

#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "platform/MessageBox.h"
#include "platform/Scroller.h"
#include "satellites/ElementAge.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteListContent.h"
#include "satellites/SatelliteListCsvText.h"

#include <QDir>
#include <QIcon>

SatelliteListWindow::SatelliteListWindow(QWidget *parent, const QString &title, Printer *printer,
                                         const QString &satelliteFile, const Standort &place,
                                         const HorizonProfile &profile)
    : TextResultWindow(parent, title, printer), SatelliteFilePath(satelliteFile), Place(place), Profile(profile)
{
    setObjectName(QStringLiteral("OXSATWINDOW"));
    setWindowIcon(QIcon(QStringLiteral(":/satellites/SATLISTICON.xpm")));
    HelpContext = HelpContextNumber;
    Header()->SetLineCount(1);
    Header()->SetLine(0, SatelliteListHeader());
    OfferCsvFile();
}

void SatelliteListWindow::FillContent()
{
    // A file that breaks off while it is read keeps the lines read so far
    // and is reported as a missing one: either way the list is incomplete.
    const QString &path = SatelliteFilePath;
    const SatelliteFile::Contents file = SatelliteFile::Read(path);
    if (file.State != SatelliteFile::Status::Read)
        ShowMessage(Frame(),
                    tr("Keine Daten zur Satellitenberechnung gefunden!\n") + QDir::toNativeSeparators(path),
                    tr("Fehler"), MessageButtons::Ok, MessageIcon::Stop);
    FileLines = file.Lines;
    QStringList lines =
        SatelliteListContent::SatelliteLines(FileLines, Place, Profile) + SatelliteListContent::PlaceLines(Place, Profile);
    const QString age = ElementAge::Line(path, QDateTime::currentDateTimeUtc());
    if (!age.isEmpty())
        lines << age;
    for (const QString &line : lines)
        Pane()->AddLine(line);
    UpdateScrollRange();
    // The list opens with the first satellite the place can see as its
    // first line, not with those below its horizon.
    const int firstVisible = SatelliteListContent::FirstVisibleLine(FileLines, Place);
    if (firstVisible > 0)
        Pane()->PaneScroller()->ScrollTo(0, firstVisible);
}

void SatelliteListWindow::ReadListAgain()
{
    Pane()->ClearLines();
    FillContent();
}

QByteArray SatelliteListWindow::CsvFileText() const
{
    return SatelliteListCsvText(FileLines, Place);
}
