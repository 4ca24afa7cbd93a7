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

namespace {

// The cursors' hot spot: the centre of their dial.
constexpr int CursorHotSpot = 15;

}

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
    for (int step = 0; step < CursorCount; ++step) {
        const QPixmap picture(QStringLiteral(":/calendar/%1.png").arg(FirstCursor + step));
        Cursors[step] = QCursor(picture, CursorHotSpot, CursorHotSpot);
    }
}

void RiseListWindow::FillContent()
{
    QGuiApplication::setOverrideCursor(Cursors[0]);
    const RiseListContent content = RiseListContent::FromRequest(Request, Place, Profile);
    ListZone = content.ZoneHours();
    EngineLines.clear();
    content.Fill([this](const QString &line) { Pane()->AddLine(line); },
                 [this](int step) { QGuiApplication::changeOverrideCursor(Cursors[step]); },
                 [this](const QString &line) { EngineLines.append(line); });
    UpdateScrollRange();
    QGuiApplication::restoreOverrideCursor();
}

QByteArray RiseListWindow::CsvFileText() const
{
    CsvWriter csv;
    // The cells in the shown language, read from the engine's German lines.
    const InterfaceLanguage language = ShownLanguage();
    csv.AddRow(RiseListCsv::Header(ListZone, language));
    for (const QString &line : EngineLines) {
        if (const auto row = RiseListCsv::Row(line.toStdString(), language))
            csv.AddRow(*row);
    }
    return QByteArray::fromStdString(csv.Text());
}
