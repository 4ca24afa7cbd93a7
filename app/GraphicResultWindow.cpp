// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GraphicResultWindow.h"

#include "app/BitmapFile.h"
#include "app/Commands.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/WindowPrintout.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QGuiApplication>

namespace
{
// Handles copy, save and print for windows whose content is a drawing, and leaves other commands
// to ResultWindow. Copy and save both start from ClientPicture, a pixel image of the client area;
// printing instead runs Paint again on the printout's device context. This limit cuts the window
// title used as the print title.
constexpr int MaxCaption = 80;
}

GraphicResultWindow::GraphicResultWindow(QWidget *parent, const QString &title, Printer *printer)
    : ResultWindow(parent, title), PrinterObject(printer)
{
}

bool GraphicResultWindow::HandleCommand(int id)
{
    switch (id) {
    case Cmd::Copy: CopyPicture(); return true;
    case Cmd::Save: SavePicture(); return true;
    case Cmd::Print: PrintCommand(); return true;
    default: return ResultWindow::HandleCommand(id);
    }
}

void GraphicResultWindow::SetupMapping(DeviceContext &dc)
{
    (void)dc;
}

QImage GraphicResultWindow::ClientPicture()
{
    return grab(ClientRect()).toImage();
}

void GraphicResultWindow::CopyPicture()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(ClientPicture());
}

void GraphicResultWindow::SavePicture()
{
    // Taken before the file dialog opens, so the file shows the window as it was when the command
    // was given.
    const QImage picture = ClientPicture();
    const QString path = AskSaveFileName("*.bmp");
    if (path.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString reason;
    const bool saved = SaveBitmapFile(path, picture, &reason);
    // Restored before a failure is reported, so that the message does not appear under the wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!saved)
        ShowSaveFailure(reason);
}

void GraphicResultWindow::PrintCommand()
{
    const QString caption = windowTitle().left(MaxCaption);
    // A window without a title cannot be printed either.
    if (caption.isEmpty() || !PrinterObject) {
        ShowMessage(Frame(), QCoreApplication::translate("ResultWindow", "Drucken nicht möglich"), QCoreApplication::translate("ResultWindow", "Information"), MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    Print(caption);
}

// Uses PrinterObject without a test; PrintCommand has made sure of it before calling.
void GraphicResultWindow::Print(const QString &title)
{
    WindowPrintout printout(title, ClientRect().size(), [this](DeviceContext &dc) { Paint(dc); });
    PrinterObject->Print(Frame(), printout);
}
