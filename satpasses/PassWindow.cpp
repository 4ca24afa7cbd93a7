// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satpasses/PassWindow.h"

#include "app/Commands.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "orbits/CivilTime.h"
#include "orbits/PassFiles.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "profile/AtomicFile.h"
#include "satpasses/PassPrintout.h"
#include "text/DecimalText.h"

#include <QFileInfo>

namespace {

// Computes the passes once, in the constructor, and shows, saves and prints that one result. The
// constructor also writes the header, while FillContent puts the passes and the failures into the
// pane. HandleCommand takes saving and printing itself and leaves other commands to the base
// class. CSV and calendar files are made from the stored listing, the printout from the lines
// already in pane and header. Moments stay Julian dates until the place's zone turns them into
// local time.
constexpr int MaxPrintTitle = 100;

// The zone is left out because the start is already an absolute moment; VisibleOnly goes to
// ListPasses separately.
PassSearch SearchOf(const PassRequest &request)
{
    PassSearch search;
    search.Latitude = request.Place.Latitude;
    search.WestLongitude = request.Place.WestLongitude;
    search.StartJulianDate = request.StartJulianDate;
    search.Days = request.Days;
    search.MinimumAltitude = request.MinimumAltitude;
    return search;
}

QString DateOf(double julianDate, double zone)
{
    // The zone decides the day: 0:00 on 12 March 2027 in zone 1 is 23:00 UTC on the 11th, and only
    // with the zone applied does the text read 12.03.2027.
    const CivilTime t = CivilTimeOf(julianDate, zone);
    return QStringLiteral("%1.%2.%3")
        .arg(t.Day, 2, 10, QLatin1Char('0'))
        .arg(t.Month, 2, 10, QLatin1Char('0'))
        .arg(t.Year);
}

}

PassWindow::PassWindow(QWidget *parent, Printer *printer, const std::vector<ElementSet> &sets,
                       const PassRequest &request, InterfaceLanguage language)
    : TextResultWindow(parent, QString(), printer), Request(request), Language(language),
      Passes(ListPasses(sets, SearchOf(request), request.VisibleOnly))
{
    setObjectName(QStringLiteral("OXPASSWIN"));
    setWindowTitle(tr("Überflüge über %1").arg(request.Place.Name));
    HelpContext = HelpContextNumber;
    const double zone = request.Place.Zone;
    // Without passes the result still begins with the two column lines, which go into the header;
    // FillContent skips the same two by starting at index 2.
    const std::vector<std::string> columns = PassListLines({}, zone, language);
    Header()->SetLineCount(4);
    // All four values go into one arg call, so a percent sign with a digit in the place's name is
    // not taken for a placeholder.
    Header()->SetLine(0, tr("Überflüge über %1 vom %2 an für %n Tage, über %3° Höhe%4", nullptr, request.Days)
                             .arg(request.Place.Name, DateOf(request.StartJulianDate, zone),
                                  QString::fromStdString(DecimalText(request.MinimumAltitude, 0)),
                                  request.VisibleOnly ? tr(", nur sichtbare") : QString()));
    Header()->SetLine(1, tr("Zeiten %1; Helligkeit bei bekannter Standardhelligkeit, sonst „?“; "
                            "Erdschatten als Zylinder; sichtbar: beleuchtet bei Sonne unter -6°")
                             .arg(QString::fromStdString(UtcOffsetText(zone))));
    Header()->SetLine(2, QString::fromStdString(columns[0]));
    Header()->SetLine(3, QString::fromStdString(columns[1]));
    SaveTypes = {QStringLiteral("*.txt"), CsvSaveType(), CalendarSaveType()};
}

QString PassWindow::CalendarSaveType()
{
    // SavePasses compares the picked type with this text, so the list of types and the comparison
    // must both get it from here.
    return tr("iCalendar-Datei (*.ics)");
}

void PassWindow::FillContent()
{
    const std::vector<std::string> lines = PassListLines(Passes.Passes, Request.Place.Zone, Language);
    for (std::size_t i = 2; i < lines.size(); ++i)
        Pane()->AddLine(QString::fromStdString(lines[i]));
    // Failures are listed in any case, so a window without passes can show this line and the
    // reasons below it.
    if (Passes.Passes.empty())
        Pane()->AddLine(tr("Keine Überflüge in diesen Tagen."));
    for (const PassListing::Failure &failure : Passes.Failures)
        Pane()->AddLine(tr("Keine Überflüge von %1: %2")
                            .arg(QString::fromStdString(failure.Name),
                                 QString::fromStdString(OrbitErrorText(failure.Error, Language))));
    UpdateScrollRange();
}

QByteArray PassWindow::CsvFileText() const
{
    return QByteArray::fromStdString(PassFiles::CsvText(Passes.Passes, Request.Place.Zone, Language, CsvWriter::SeparatorFor(Language)));
}

QByteArray PassWindow::CalendarFileText() const
{
    return QByteArray::fromStdString(
        PassFiles::CalendarText(Passes.Passes, Request.Place.Zone, Language, Request.StampJulianDate));
}

bool PassWindow::HandleCommand(int id)
{
    if (id == Cmd::Save) {
        SavePasses();
        return true;
    }
    if (id == Cmd::Print) {
        PrintPasses();
        return true;
    }
    return TextResultWindow::HandleCommand(id);
}

// The suffix says which file; without a known one, the type chosen.
void PassWindow::SavePasses()
{
    const QString path = AskSaveFileName(Proposed);
    if (path.isEmpty())
        return;
    // Remembered before writing, so the next save proposes this path even when the write fails.
    Proposed = path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    // A known suffix beats the picked type: "passes.csv" becomes CSV even with "*.txt" picked. A
    // missing or unknown suffix leaves the decision to the type, and whatever is neither calendar
    // nor CSV is written as text.
    if (suffix == QStringLiteral("ics") || (suffix != QStringLiteral("txt") && suffix != QStringLiteral("csv")
                                            && PickedSaveType == CalendarSaveType()))
        bytes = CalendarFileText();
    else if (suffix == QStringLiteral("csv") || (suffix != QStringLiteral("txt") && PickedSaveType == CsvSaveType()))
        bytes = CsvFileText();
    else
        bytes = FileText().toUtf8();
    QString reason;
    if (!WriteFileAtomically(path, bytes, &reason))
        ShowSaveFailure(reason);
}

void PassWindow::PrintPasses()
{
    Printer *printer = Pane()->PrinterObject();
    // The window may be created without a printer; printing then ends with this message.
    if (!printer) {
        ShowMessage(Frame(), tr("Drucken nicht möglich"), tr("Information"), MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    PassPrintout printout(windowTitle().left(MaxPrintTitle), Pane()->Lines(), Header()->LinesInUse());
    printer->Print(Frame(), printout);
}
