// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ResultWindow.h"
#include "platform/DrawingObjects.h"

#include <QImage>

class Printer;

// A result window that is copied and saved as a picture of its client area
// and printed by its paint on one page (derived windows may print their
// own way by replacing Print). It holds five solid brushes for the drawing
// code of derived windows.
class GraphicResultWindow : public ResultWindow
{
    Q_OBJECT

public:
    GraphicResultWindow(QWidget *parent, const QString &title, Printer *printer);

    bool HandleCommand(int id) override;

    // Prints this window; by default its paint on one page.
    virtual void Print(const QString &title);
    // Sets the mapping of a device context for drawing this window; only
    // map windows have one.
    virtual void SetupMapping(DeviceContext &dc);

    // What the client area shows now.
    QImage ClientPicture();

protected:
    Printer *PrinterObject;
    const Brush RedBrush = Brush::Solid(QColor(255, 0, 0));
    const Brush BlueBrush = Brush::Solid(QColor(0, 0, 255));
    const Brush GreenBrush = Brush::Solid(QColor(0, 255, 0));
    const Brush LightGrayBrush = Brush::Solid(QColor(192, 192, 192));
    const Brush GrayBrush = Brush::Solid(QColor(128, 128, 128));

private:
    void CopyPicture();
    void SavePicture();
    void PrintCommand();
};
