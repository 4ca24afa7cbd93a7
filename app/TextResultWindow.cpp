#include "TextResultWindow.h"

#include "app/Commands.h"
#include "app/TextPane.h"
#include "app/TextPrintout.h"
#include "app/TitelWindow.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/Scroller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>

namespace
{
// The copy is refused from this many bytes on, counted as 100 per line.
constexpr int CopyLimit = 64004;
constexpr int BytesPerLine = 100;
constexpr int MaxPrintTitle = 100;
// What a freshly opened list shows without scrolling.
constexpr int ShownColumns = 80;
constexpr int ShownLines = 20;
}

TextResultWindow::TextResultWindow(QWidget *parent, const QString &title, Printer *printer)
    : ResultWindow(parent, title), Header(new TitelWindow(this)), Pane(new TextPane(this, printer, Header))
{
    connect(Pane->PaneScroller, &Scroller::Scrolled, this, &TextResultWindow::SyncHeader);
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
    HeaderHeight = Header->Height;
    FillContent();
    LayOut();
}

QSize TextResultWindow::sizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const Scroller &list = *Pane->PaneScroller;
    return QSize(2 + ShownColumns * list.XUnit() + bar, Header->Height + ShownLines * list.YUnit() + bar);
}

Scroller *TextResultWindow::KeyScroller() const
{
    return Pane->PaneScroller;
}

void TextResultWindow::UpdateScrollRange()
{
    if (!Pane->Lines.isEmpty())
        Pane->PaneScroller->SetRange(int(Pane->Lines.first().size()), int(Pane->Lines.size()));
}

void TextResultWindow::SyncHeader()
{
    Header->HeaderScroller->CopyHorizontal(*Pane->PaneScroller);
    Header->update();
}

void TextResultWindow::resizeEvent(QResizeEvent *event)
{
    ResultWindow::resizeEvent(event);
    LayOut();
}

// The header's border lies outside the client area on the left and top.
void TextResultWindow::LayOut()
{
    Pane->setGeometry(0, HeaderHeight, width(), std::max(0, height() - HeaderHeight));
    Header->setGeometry(-1, -1, width(), HeaderHeight + 1);
    Header->setVisible(HeaderHeight > 0);
}

QString TextResultWindow::FileText() const
{
    QString text;
    for (int i = 0; i < Header->GetLineCount(); ++i)
        text += Header->GetLine(i) + "\r\n";
    if (Header->GetLineCount() > 0)
        text += "\r\n";
    for (const QString &line : Pane->Lines)
        text += line + "\r\n";
    return text;
}

QString TextResultWindow::ClipboardText() const
{
    QString text;
    for (int i = 0; i < Header->GetLineCount(); ++i)
        text += Header->GetLine(i) + "\r\n\r\n";
    for (const QString &line : Pane->Lines)
        text += line + "\r\n";
    return text;
}

bool TextResultWindow::WriteTextFile(const QString &path) const
{
    return WriteFileAtomically(path, FileText().toUtf8());
}

void TextResultWindow::SaveText()
{
    const QString path = AskSaveFileName(FileName);
    if (path.isEmpty())
        return;
    FileName = path;
    if (!WriteTextFile(path))
        ShowMessage(Frame(), "Fehler beim speichern aufgetreten!", "Fehler", MessageButtons::Ok, MessageIcon::Stop);
}

void TextResultWindow::CopyText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const qint64 needed = qint64(Pane->Lines.size()) * BytesPerLine;
    if (Pane->Lines.isEmpty() || needed >= CopyLimit || !clipboard) {
        ShowMessage(Frame(), "Inhalt kann nicht kopiert werden!", "Fehler!", MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    clipboard->setText(ClipboardText());
}

void TextResultWindow::PrintLines()
{
    if (!Pane->PrinterObject) {
        ShowMessage(Frame(), "Drucken nicht möglich", "Information", MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    TextPrintout printout(windowTitle().left(MaxPrintTitle), Pane->Lines, *Header);
    Pane->PrinterObject->Print(Frame(), printout);
}
