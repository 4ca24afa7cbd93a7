// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/RiseListWindow.h"

#include "app/Standort.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "calendar/RiseListContent.h"
#include "dish/RiseListCsv.h"
#include "platform/InterfaceTexts.h"
#include "text/CsvWriter.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace {

// The cursors' hot spot: the centre of their dial.
constexpr int CursorHotSpot = 15;

}

// Runs the engine once per fill, showing each line in the pane while recording the engine's own
// line, its day's offset and its horizon times in parallel lists. CsvFileText later joins these
// lists by index, so it depends on the state that the last FillContent left behind and computes
// nothing anew. The constructor only copies its inputs and prepares the heads, the CSV offer and
// the cursors.
RiseListWindow::RiseListWindow(QWidget *parent, const QString &title, Printer *printer,
                               const RiseListRequest &request, const Standort &place, const HorizonProfile &profile)
    : TextResultWindow(parent, title, printer), Request(request), Place(place), Profile(profile)
{
    setObjectName(QStringLiteral("OXRISEWINDOW"));
    setWindowIcon(QIcon(QStringLiteral(":/calendar/RISELISTICON.png")));
    HelpContext = HelpContextNumber;
    const QStringList heads = RiseListContent::HeaderLines();
    Header()->SetLineCount(int(heads.size()));
    for (int i = 0; i < heads.size(); ++i)
        Header()->SetLine(i, heads[i]);
    OfferCsvFile();
    // Loads the resources 3000.png to 3009.png up front, because the step callback in FillContent
    // indexes this array directly with steps 0 to 9.
    for (int step = 0; step < CursorCount; ++step) {
        const QPixmap picture(QStringLiteral(":/calendar/%1.png").arg(FirstCursor + step));
        Cursors[step] = QCursor(picture, CursorHotSpot, CursorHotSpot);
    }
}

void RiseListWindow::FillContent()
{
    // Pushes a single override cursor. The step callback replaces it with changeOverrideCursor
    // instead of pushing another, so the one restore at the end is enough.
    QGuiApplication::setOverrideCursor(Cursors[0]);
    const RiseListContent content = RiseListContent::FromRequest(Request, Place, Profile);
    ListZone = content.ZoneHours();
    // Fill only appends, so the lists must start empty or a second run would pair rows with the
    // offsets and times of the first.
    EngineLines.clear();
    DayOffsets.clear();
    HorizonTimes.clear();
    ZoneColumn = content.OffsetChanges();
    content.Fill([this](const QString &line) { Pane()->AddLine(line); },
                 [this](int step) { QGuiApplication::changeOverrideCursor(Cursors[step]); },
                 [this](const QString &line) { EngineLines.append(line); },
                 [this](const QString &offset) { DayOffsets.append(offset); },
                 [this](const HorizonDayTimes &times) { HorizonTimes.push_back(times); });
    UpdateScrollRange();
    QGuiApplication::restoreOverrideCursor();
}

QByteArray RiseListWindow::CsvFileText() const
{
    // The cells in the shown language, read from the engine's German lines.
    const InterfaceLanguage language = ShownLanguage();
    CsvWriter csv(CsvWriter::SeparatorFor(language));
    // With a changing offset no single zone is true for the whole list, so each row names its own.
    CsvWriter::Row header =
        ZoneColumn ? RiseListCsv::HeaderWithZoneColumn(language) : RiseListCsv::Header(ListZone, language);
    // The times over the place's horizon follow the list's own columns.
    if (!HorizonTimes.empty())
        std::ranges::copy(HorizonCsvHeader(ListZone, language), std::back_inserter(header));
    csv.AddRow(header);
    for (qsizetype i = 0; i < EngineLines.size(); ++i) {
        auto row = RiseListCsv::Row(EngineLines[i].toStdString(), language);
        // A line that yields no row, such as a note between days, is left out. The index still
        // moves on with it.
        if (!row)
            continue;
        if (ZoneColumn)
            row->push_back(DayOffsets.value(i).toStdString());
        // Without a profile HorizonTimes stays empty, so no row gets these cells, just as the
        // header got no such columns.
        if (std::size_t(i) < HorizonTimes.size())
            std::ranges::copy(HorizonCsvCells(HorizonTimes[std::size_t(i)], language), std::back_inserter(*row));
        csv.AddRow(*row);
    }
    return QByteArray::fromStdString(csv.Text());
}
