// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <memory>

class Printout;
class QPrinter;
class QWidget;

// The program's printer: the system's default printer (or a PDF file),
// its setup dialog, and the print job that runs a Printout page by page
// with the print dialog when the printout asks for it, the abort panel
// while pages are produced and a message box when the job fails.
class Printer
{
public:
    // Reasons a job fails, with the texts the message names them by.
    enum class Error { None, OutOfMemory, DiskFull, Aborted, AbortedByManager, PrintError, GeneralError };

    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // True when every page was produced. The print dialog comes first when
    // the printout asks for it, when there is no printer, and whenever the
    // output is a file. A cancelled print dialog prints nothing and reports
    // nothing; a failed job is reported to the user.
    bool Print(QWidget *parent, Printout &printout);
    // The printer setup ("Drucker auswählen"): printer, paper, orientation.
    void Setup(QWidget *parent);
    // Stops the running job after the page being produced.
    void Abort() { AbortRequested = true; }

    // Prints into a PDF file instead of the printer.
    void SetOutputFile(const QString &path);
    // The margins of the page in millimetres, which a printer keeps free
    // as it cannot print there; a printer chosen in the setup brings its
    // own, a PDF file has none unless set.
    void SetPageMargins(const QMarginsF &millimetres);
    // Without prompting no dialog is ever shown (tests, batch use).
    void SetPrompting(bool prompting) { Prompting = prompting; }
    // Whether a printer or an output file is there to print on.
    bool HasDeviceSettings() const;
    // How many copies, and whether each copy is printed whole before the
    // next (as the print dialog sets them).
    void SetCopies(int count, bool collate);
    QPageLayout::Orientation Orientation() const;
    void SetOrientation(QPageLayout::Orientation orientation);
    QString Name() const;
    QString Port() const;
    Error LastError() const { return Failure; }

    static QString ErrorText(Error error);
    static QString FailureMessage(const QString &title, Error error);

private:
    bool RunDialog(QWidget *parent, int pages, int &from, int &to);
    Error ProduceDocument(QWidget *parent, Printout &printout, int from, int to);
    Error ProducePages(QWidget *parent, Printout &printout, int from, int to, const QString &port);

    std::unique_ptr<QPrinter> Device;
    bool Prompting = true;
    bool AbortRequested = false;
    Error Failure = Error::None;
};
