// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Standort.h"
#include "app/WorldMapWindow.h"

class Workspace;

// The show-location window "OXShowOrtWin" (its object name): the world map
// with a white cross on one place.
// It reads the place only while it is made; afterwards it keeps the mark
// position and its title, so the caller's Standort may go away.
class ShowLocationWindow : public WorldMapWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2500;
    static constexpr int MarkPenWidth = 10; // map units: one degree
    static constexpr int MarkArm = 50;      // five degrees

    ShowLocationWindow(QWidget *parent, const QString &title, Printer *printer, StatusWindow *statusLine,
        const ProgramState &state, const Standort &standort);

    // "Ort zeigen": the title the window is opened with.
    static QString DefaultTitle();

    // Opens a new window on `standort` as a child in `workspace`.
    static ShowLocationWindow *Open(Workspace &workspace, const QString &title, const Standort &standort);

    // The place in map coordinates, from its longitude and latitude taken
    // to whole degrees (halves to the even degree).
    static QPoint MarkFor(double laenge, double breite);
    QPoint MarkPosition() const { return Mark; }

    // "Ort:  " + name + " " + the position text.
    static QString TitleFor(const Standort &standort);

protected:
    void SetupWindow() override;
    void Paint(DeviceContext &dc) override;

private:
    QPoint Mark;
    QString Title;
};
