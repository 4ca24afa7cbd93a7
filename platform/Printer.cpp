// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printer.h"

#include "platform/DeviceContext.h"
#include "platform/MessageBox.h"
#include "platform/PrintAbortDialog.h"
#include "platform/Printout.h"

#include <QCoreApplication>
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryFile>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>

namespace
{
// Draws the pages of one printout on the printer, one after the other.
class PageRun
{
public:
    PageRun(QPainter &painter, QPrinter &device, Printout &printout, const DeviceInfo &page,
            std::function<bool()> aborted)
        : Painter(painter), Device(device), Document(printout), Page(page), Aborted(std::move(aborted))
    {
    }

    // Pages from ... to (or until the printout has no next page), each
    // `repeats` times.
    Printer::Error Pages(int from, int to, int repeats)
    {
        for (int number = from;; ++number) {
            for (int repeat = 0; repeat < repeats; ++repeat) {
                if (const Printer::Error error = One(number); error != Printer::Error::None)
                    return error;
            }
            if (number >= to || !Document.HasNextPage(number))
                return Printer::Error::None;
        }
    }

private:
    Printer::Error One(int number)
    {
        if (!First && !Device.newPage())
            return Printer::Error::PrintError;
        First = false;
        {
            DeviceContext dc(Painter, Page);
            Document.PrintPage(dc, number, QRect(QPoint(0, 0), Page.Pixels));
        }
        QApplication::processEvents();
        return Aborted() ? Printer::Error::Aborted : Printer::Error::None;
    }

    QPainter &Painter;
    QPrinter &Device;
    Printout &Document;
    DeviceInfo Page;
    std::function<bool()> Aborted;
    bool First = true;
};

constexpr QFileDevice::Permissions NewFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

Printer::Printer() : Device(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

Printer::~Printer() = default;

void Printer::SetOutputFile(const QString &path)
{
    Device->setOutputFormat(QPrinter::PdfFormat);
    Device->setOutputFileName(path);
}

void Printer::SetPageMargins(const QMarginsF &millimetres)
{
    Device->setPageMargins(millimetres, QPageLayout::Millimeter);
}

bool Printer::HasDeviceSettings() const
{
    return !Device->printerName().isEmpty() || !Device->outputFileName().isEmpty();
}

void Printer::SetCopies(int count, bool collate)
{
    Device->setCopyCount(count);
    Device->setCollateCopies(collate);
}

QPageLayout::Orientation Printer::Orientation() const
{
    return Device->pageLayout().orientation();
}

void Printer::SetOrientation(QPageLayout::Orientation orientation)
{
    Device->setPageOrientation(orientation);
}

QString Printer::Name() const
{
    return Device->outputFileName().isEmpty() ? Device->printerName() : QString("PDF");
}

QString Printer::Port() const
{
    if (!Device->outputFileName().isEmpty())
        return Device->outputFileName();
    const QString location = QPrinterInfo::printerInfo(Device->printerName()).location();
    return location.isEmpty() ? QString("CUPS") : location;
}

QString Printer::ErrorText(Error error)
{
    switch (error) {
    case Error::None: return QString();
    case Error::OutOfMemory: return QCoreApplication::translate("Printer", "Zu wenig Speicher");
    case Error::DiskFull: return QCoreApplication::translate("Printer", "Diskette voll");
    case Error::Aborted: return QCoreApplication::translate("Printer", "Druckvorgang abgebrochen.");
    case Error::AbortedByManager: return QCoreApplication::translate("Printer", "Abbruch durch  Print Manager");
    case Error::PrintError: return QCoreApplication::translate("Printer", "Fehler während des Druckvorgangs");
    case Error::GeneralError: return QCoreApplication::translate("Printer", "Fehler beim Drucken");
    }
    return QString();
}

QString Printer::FailureMessage(const QString &title, Error error)
{
    return QCoreApplication::translate("Printer", "'%1' nicht gedruckt. %2.").arg(title, ErrorText(error));
}

void Printer::Setup(QWidget *parent)
{
    if (!Prompting)
        return;
    QPrintDialog dialog(Device.get(), parent);
    dialog.setWindowTitle(QCoreApplication::translate("Printer", "Drucker auswählen"));
    // A PDF file is offered like a printer, so that there is something to
    // choose where no printer is installed.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The setup only chooses: its button confirms instead of printing.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText("OK");
    }
    dialog.exec();
}

// The print dialog (QCoreApplication::translate("Printer", "Drucken")) for pages 1 ... pages (0: not known).
// False when the user cancels it.
bool Printer::RunDialog(QWidget *parent, int pages, int &from, int &to)
{
    QPrintDialog dialog(Device.get(), parent);
    dialog.setWindowTitle(QCoreApplication::translate("Printer", "Drucken"));
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    if (pages > 0) {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(1, pages);
        dialog.setFromTo(1, pages);
    }
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange && Device->fromPage() > 0) {
        from = Device->fromPage();
        to = Device->toPage();
    }
    return true;
}

bool Printer::Print(QWidget *parent, Printout &printout)
{
    Failure = Error::None;
    AbortRequested = false;
    {
        // The page count the dialog offers depends on the print parameters,
        // so they are measured before the job (and set again once it runs).
        QImage surface(1, 1, QImage::Format_RGB32);
        QPainter measuring(&surface);
        const DeviceInfo page = printout.PageDevice(DeviceInfo::ForPrinter(*Device));
        DeviceContext dc(measuring, page);
        printout.SetPrintParams(dc, page.Pixels);
    }
    int pages = 0;
    const bool wantsDialog = printout.GetDialogInfo(pages);
    int from = 1;
    int to = pages > 0 ? pages : INT_MAX;
    // Without a printer the dialog is the only way to choose where to print
    // (a PDF file), so it is shown even to printouts that ask for none; and
    // a print into a file always shows where it goes (and asks before an
    // existing file is replaced), so that no print silently writes over the
    // last one.
    const bool toFile = !Device->outputFileName().isEmpty();
    if (Prompting && (wantsDialog || toFile || !HasDeviceSettings())) {
        if (!RunDialog(parent, pages, from, to))
            return false;
    }
    Failure = HasDeviceSettings() ? ProduceDocument(parent, printout, from, to) : Error::GeneralError;
    if (Failure != Error::None)
        ShowMessage(parent, FailureMessage(printout.Title(), Failure), QCoreApplication::translate("Printer", "Fehler"), MessageButtons::Ok, MessageIcon::Stop);
    return Failure == Error::None;
}

// A document printed into a file goes to a temporary file beside it first
// and replaces the file only when every page was produced: an aborted or
// failed job leaves the file that was there before.
Printer::Error Printer::ProduceDocument(QWidget *parent, Printout &printout, int from, int to)
{
    const QString target = Device->outputFileName();
    if (target.isEmpty())
        return ProducePages(parent, printout, from, to, Port());
    QTemporaryFile pending(QFileInfo(target).dir().filePath(".druck-XXXXXX.pdf"));
    if (!pending.open())
        return Error::GeneralError;
    pending.close();
    // The document gets the rights of the one it replaces, or those of a
    // file the user made (a temporary file is for the owner only).
    pending.setPermissions(QFileInfo::exists(target) ? QFile::permissions(target) : NewFilePermissions);
    Device->setOutputFileName(pending.fileName());
    Error result = ProducePages(parent, printout, from, to, target);
    Device->setOutputFileName(target);
    if (result == Error::None
        && std::rename(QFile::encodeName(pending.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        result = Error::GeneralError;
    return result;
}

Printer::Error Printer::ProducePages(QWidget *parent, Printout &printout, int from, int to, const QString &port)
{
    Device->setDocName(printout.Title());
    QPainter painter;
    if (!painter.begin(Device.get()))
        return Error::GeneralError;
    PrintAbortDialog panel(parent, printout.Title(), Name(), port);
    panel.show();
    QApplication::processEvents();
    const DeviceInfo page = printout.PageDevice(DeviceInfo::ForPrinter(*Device));
    {
        DeviceContext dc(painter, page);
        printout.SetPrintParams(dc, page.Pixels);
    }
    // A device that cannot make copies itself (a PDF file) gets each copy
    // drawn: all pages once per copy when collated, else each page as often
    // as there are copies.
    const int copies = Device->supportsMultipleCopies() ? 1 : std::max(1, Device->copyCount());
    const bool collate = Device->collateCopies();
    PageRun run(painter, *Device, printout, page, [this, &panel] { return AbortRequested || panel.Aborted(); });
    Error result = Error::None;
    for (int round = 0; round < (collate ? copies : 1) && result == Error::None; ++round)
        result = run.Pages(from, to, collate ? 1 : copies);
    if (result != Error::None) {
        Device->abort();
        painter.end();
        return result;
    }
    painter.end();
    return Device->printerState() == QPrinter::Error ? Error::PrintError : Error::None;
}
