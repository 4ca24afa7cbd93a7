// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextResultWindow.h"

#include "app/Commands.h"
#include "app/TextPane.h"
#include "app/TextPrintout.h"
#include "app/TitelWindow.h"
#include "profile/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/Scroller.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStyle>

namespace
{
// The copy is refused from this many bytes on, counted as 100 per line.
constexpr int CopyLimit = 64004;
// An estimate, not the real length: 640 lines count as 64000 and are copied, 641 count as 64100
// and are refused.
constexpr int BytesPerLine = 100;
constexpr int MaxPrintTitle = 100;
// What a freshly opened list shows without scrolling.
constexpr int ShownColumns = 80;
constexpr int ShownLines = 20;
}

// HeaderWindow is declared before PaneWindow and is therefore initialised first, which the pane
// needs because it is handed that pointer. Both are children of this window, which deletes them.
TextResultWindow::TextResultWindow(QWidget *parent, const QString &title, Printer *printer)
    : ResultWindow(parent, title), HeaderWindow(new TitelWindow(this)), PaneWindow(new TextPane(this, printer, HeaderWindow))
{
    // Moves the header along whenever the list reports scrolling, so its text stays above the
    // matching columns.
    connect(PaneWindow->PaneScroller(), &Scroller::Scrolled, this, &TextResultWindow::SyncHeader);
}

bool TextResultWindow::HandleCommand(int id)
{
    switch (id) {
    case Cmd::Save: SaveText(); return true;
    case Cmd::Print: PrintLines(); return true;
    case Cmd::Copy: CopyText(); return true;
    default: return ResultWindow::HandleCommand(id);
    }
}

void TextResultWindow::SetupWindow()
{
    ResultWindow::SetupWindow();
    // The header lines must be set by now, as the concrete window's constructor does. Until this
    // point HeaderPixels is 0 and LayOut keeps the header hidden.
    HeaderPixels = HeaderWindow->WantedHeight();
    FillContent();
    LayOut();
}

QSize TextResultWindow::sizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const Scroller &list = *PaneWindow->PaneScroller();
    // The 2 is the left margin at which the pane draws its text. With 8 by 16 pixel characters and
    // a 15 pixel bar the width is 2 + 640 + 15 = 657, and the height is the header's plus 320 +
    // 15. The header is asked directly because HeaderPixels is still 0 before the set-up.
    return QSize(2 + ShownColumns * list.XUnit() + bar, HeaderWindow->WantedHeight() + ShownLines * list.YUnit() + bar);
}

Scroller *TextResultWindow::KeyScroller() const
{
    return PaneWindow->PaneScroller();
}

// The width is taken from the first line alone. Call this after adding lines, since AddLine leaves
// the range as it is; with no lines the old range stays.
void TextResultWindow::UpdateScrollRange()
{
    if (!PaneWindow->Lines().isEmpty())
        PaneWindow->PaneScroller()->SetRange(int(PaneWindow->Lines().first().size()), int(PaneWindow->Lines().size()));
}

void TextResultWindow::SyncHeader()
{
    HeaderWindow->HeaderScroller()->CopyHorizontal(*PaneWindow->PaneScroller());
    HeaderWindow->update();
}

void TextResultWindow::resizeEvent(QResizeEvent *event)
{
    ResultWindow::resizeEvent(event);
    // A resize before the set-up gives the pane the whole window; SetupWindow lays out again once
    // the header's height is known.
    LayOut();
}

// The header's border lies outside the client area on the left and top.
void TextResultWindow::LayOut()
{
    // A window lower than its header would give a negative height, hence the lower limit of 0.
    PaneWindow->setGeometry(0, HeaderPixels, width(), std::max(0, height() - HeaderPixels));
    // One pixel higher than HeaderPixels to make up for starting at -1: with 55 it covers -1 to
    // 54, and the pane begins at 55.
    HeaderWindow->setGeometry(-1, -1, width(), HeaderPixels + 1);
    HeaderWindow->setVisible(HeaderPixels > 0);
}

QString TextResultWindow::FileText() const
{
    QString text;
    for (int i = 0; i < HeaderWindow->GetLineCount(); ++i)
        text += HeaderWindow->GetLine(i) + "\r\n";
    // Without header lines the file starts directly with the list, not with an empty line.
    if (HeaderWindow->GetLineCount() > 0)
        text += "\r\n";
    for (const QString &line : PaneWindow->Lines())
        text += line + "\r\n";
    return text;
}

QString TextResultWindow::ClipboardText() const
{
    QString text;
    for (int i = 0; i < HeaderWindow->GetLineCount(); ++i)
        text += HeaderWindow->GetLine(i) + "\r\n\r\n";
    for (const QString &line : PaneWindow->Lines())
        text += line + "\r\n";
    return text;
}

bool TextResultWindow::WriteTextFile(const QString &path) const
{
    return WriteFileAtomically(path, FileText().toUtf8());
}

// Serves both as the entry offered in the dialog and as the text SavesAsCsv compares
// PickedSaveType with, so the two must stay identical.
QString TextResultWindow::CsvSaveType()
{
    return QCoreApplication::translate("ResultWindow", "CSV-Datei (*.csv)");
}

void TextResultWindow::OfferCsvFile()
{
    SaveTypes = {QStringLiteral("*.txt"), CsvSaveType()};
}

// A name ending in ".csv" or ".txt" says which; otherwise the type picked.
bool TextResultWindow::SavesAsCsv(const QString &path) const
{
    // A window that has not called OfferCsvFile writes the text form even under a name ending in
    // ".csv"; its CsvFileText may be the empty default.
    if (SaveTypes.isEmpty())
        return false;
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare("csv", Qt::CaseInsensitive) == 0)
        return true;
    if (suffix.compare("txt", Qt::CaseInsensitive) == 0)
        return false;
    return PickedSaveType == CsvSaveType();
}

void TextResultWindow::SaveText()
{
    const QString path = AskSaveFileName(ProposedName);
    if (path.isEmpty())
        return;
    // Kept before the write, so the next save proposes this name even if writing fails.
    ProposedName = path;
    QString reason;
    if (!WriteFileAtomically(path, SavesAsCsv(path) ? CsvFileText() : FileText().toUtf8(), &reason))
        ShowSaveFailure(reason);
}

void TextResultWindow::CopyText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Multiplied in 64 bits, so that a huge line count cannot overflow and slip under the limit.
    const qint64 needed = qint64(PaneWindow->Lines().size()) * BytesPerLine;
    if (PaneWindow->Lines().isEmpty() || needed >= CopyLimit || !clipboard) {
        ShowMessage(Frame(), QCoreApplication::translate("ResultWindow", "Inhalt kann nicht kopiert werden!"), QCoreApplication::translate("ResultWindow", "Fehler!"), MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    clipboard->setText(ClipboardText());
}

void TextResultWindow::PrintLines()
{
    if (!PaneWindow->PrinterObject()) {
        ShowMessage(Frame(), QCoreApplication::translate("ResultWindow", "Drucken nicht möglich"), QCoreApplication::translate("ResultWindow", "Information"), MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    // The printout refers to the pane's lines without copying them and lives only until this
    // method returns, so the lines must not change while it prints.
    TextPrintout printout(windowTitle().left(MaxPrintTitle), PaneWindow->Lines(), HeaderWindow->LinesInUse());
    PaneWindow->PrinterObject()->Print(Frame(), printout);
}
