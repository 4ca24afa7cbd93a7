// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/ShowLocationWindow.h"

#include "app/CoordinateTexts.h"
#include "app/Workspace.h"
#include "platform/DeviceContext.h"

#include <QIcon>

#include <algorithm>
#include <cmath>

namespace
{
// Whole degrees, halves to the even one; kept inside the map so that a
// stray value from the settings file cannot overflow the conversion.
int WholeDegrees(double degrees, int limit)
{
    // std::clamp lets a NaN through, and converting it to int is undefined, so it is caught first.
    // In the default rounding mode 16.5 gives 16 and 17.5 gives 18; a longitude of 200 is held at
    // 180.
    if (std::isnan(degrees))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(degrees, -double(limit), double(limit))));
}

QIcon WorldMapIcon()
{
    return QIcon(QStringLiteral(":/locations/WORLDMAPICON.xpm"));
}
}

ShowLocationWindow::ShowLocationWindow(QWidget *parent, const QString &title, Printer *printer, StatusWindow *statusLine,
    const ProgramState &state, const Standort &standort)
    : WorldMapWindow(parent, title, printer, statusLine, state),
      Mark(MarkFor(standort.Laenge, standort.Breite)),
      Title(TitleFor(standort))
{
    HelpContext = HelpContextNumber;
    setObjectName(QStringLiteral("OXShowOrtWin"));
    setWindowIcon(WorldMapIcon());
}

ShowLocationWindow *ShowLocationWindow::Open(Workspace &workspace, const QString &title, const Standort &standort)
{
    // Made without a parent and then handed to the workspace by OpenChild. `title` serves only
    // until SetupWindow puts the text from TitleFor in its place.
    auto *window = new ShowLocationWindow(nullptr, title, workspace.PrinterObject(), workspace.StatusLine(),
                                          workspace.State(), standort);
    workspace.OpenChild(window);
    return window;
}

QString ShowLocationWindow::DefaultTitle()
{
    return tr("Ort zeigen");
}

QPoint ShowLocationWindow::MarkFor(double laenge, double breite)
{
    return DegreesToMap(WholeDegrees(laenge, 180), WholeDegrees(breite, 90));
}

QString ShowLocationWindow::TitleFor(const Standort &standort)
{
    // Both values go into one arg call, which fills the places in a single pass; a "%2" inside a
    // place name is thus not taken for a placeholder.
    return tr("Ort:  %1 %2").arg(standort.Ort, PositionText(standort.Laenge, standort.Breite));
}

void ShowLocationWindow::SetupWindow()
{
    // The base goes first, so that a title it may set does not replace the one with the place.
    WorldMapWindow::SetupWindow();
    setWindowTitle(Title);
}

void ShowLocationWindow::Paint(DeviceContext &dc)
{
    // The map is painted before the cross, which would otherwise be covered. For a mark at (1000,
    // 500) the arms run from 950 to 1050 across and from 450 to 550 down.
    WorldMapWindow::Paint(dc);
    const Pen previous = dc.SelectObject(Pen{PenStyle::Solid, MarkPenWidth, Qt::white});
    dc.MoveTo(Mark.x() - MarkArm, Mark.y());
    dc.LineTo(Mark.x() + MarkArm, Mark.y());
    dc.MoveTo(Mark.x(), Mark.y() - MarkArm);
    dc.LineTo(Mark.x(), Mark.y() + MarkArm);
    // Gives the device context its former pen back, so later drawing does not inherit the thick
    // white one.
    dc.SelectObject(previous);
}
