// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BitmapFile.h"
#include "app/Commands.h"
#include "app/GraphicResultWindow.h"
#include "app/Help.h"
#include "app/HelpViewer.h"
#include "app/ProgramPaths.h"
#include "app/SaveFolder.h"
#include "app/TextPane.h"
#include "app/TextPrintout.h"
#include "app/TextResultWindow.h"
#include "app/TitelWindow.h"
#include "platform/DeviceContext.h"
#include "platform/DialogLanguage.h"
#include "platform/PrintAbortDialog.h"
#include "platform/Printer.h"
#include "platform/Printout.h"
#include "platform/Scroller.h"

#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"
#include "testsupport/PrintoutPage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Tests the text and graphic result windows through their commands, and with them the printer, the
// text page layout, the save folder and the help. Small window classes fill in known content and
// override the question for a file name, so that Save, Copy and Print run without a user. The
// outcome is read back from files, the clipboard, PDF text or single pixels, while MessageRecorder
// collects the messages. Where a real dialog must appear, a single-shot timer is armed before the
// blocking call and answers the dialog from inside its event loop.
const QRgb Red = qRgb(255, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// A text window with the header "Kopf 1", "Dämmerung" and `count` lines
// "Zeile 1" ..., each padded to `width` characters.
class ListWindow : public TextResultWindow
{
public:
    // Count and width are only kept here; the lines are added later in FillContent, since a
    // virtual call from a base constructor would not reach the override. The umlaut in the header
    // shows the encoding of saved files.
    explicit ListWindow(int count, Printer *printer = nullptr, int width = 0)
        : TextResultWindow(nullptr, "Liste mit Auf-/Untergangszeiten", printer), Count(count), Width(width)
    {
        Header()->SetLineCount(2);
        Header()->SetLine(0, "Kopf 1");
        Header()->SetLine(1, "Dämmerung");
    }

    // An empty path stands for a cancelled dialog.
    QString SavePath;
    QStringList Proposals;

protected:
    // Lines are numbered from 1 so that the print tests can find gaps and repeats.
    // UpdateScrollRange comes last because the scroll range follows from the lines added. A width
    // of 0 leaves the text unpadded.
    void FillContent() override
    {
        for (int i = 1; i <= Count; ++i)
            Pane()->AddLine(QString("Zeile %1").arg(i).leftJustified(Width, '.'));
        UpdateScrollRange();
    }
    // Takes the place of the save dialog and keeps the proposals in the order they were asked.
    QString AskSaveFileName(const QString &proposal) override
    {
        Proposals.append(proposal);
        return SavePath;
    }

private:
    int Count;
    int Width;
};

// A list window that also saves as CSV (the bytes "CSV\r\n"), with the
// type its save dialog picks given by the test.
class CsvListWindow : public ListWindow
{
public:
    CsvListWindow() : ListWindow(1) { OfferCsvFile(); }

    QString Picked;
    QStringList Offered;

protected:
    QByteArray CsvFileText() const override { return "CSV\r\n"; }
    // SaveTypes is copied at the moment of asking, and PickedSaveType is set the way a dialog
    // would leave it, so the caller can decide between text and CSV after the return.
    QString AskSaveFileName(const QString &proposal) override
    {
        Offered = SaveTypes;
        PickedSaveType = Picked;
        return ListWindow::AskSaveFileName(proposal);
    }
};

// A list window that saves as CSV through the real save dialog.
class CsvDialogWindow : public TextResultWindow
{
public:
    CsvDialogWindow() : TextResultWindow(nullptr, "Liste", nullptr) { OfferCsvFile(); }

protected:
    QByteArray CsvFileText() const override { return "CSV\r\n"; }
};

// A graphic window that paints a red box at (10, 10)-(110, 60).
class BoxWindow : public GraphicResultWindow
{
public:
    explicit BoxWindow(Printer *printer, const QString &title = "Himmel") : GraphicResultWindow(nullptr, title, printer)
    {
    }

    void AddScroller() { CreateScroller(10, 10, 40, 30); }

    QString SavePath;
    QStringList Proposals;
    QStringList Printed;
    // Off, so that Print really prints; when on, only the title is kept.
    bool RecordPrints = false;

    void Print(const QString &title) override
    {
        if (RecordPrints)
            Printed.append(title);
        else
            GraphicResultWindow::Print(title);
    }

protected:
    // Rectangle fills with the selected brush and draws the edge with the pen, so the corner at
    // (10, 10) is black and the inside red.
    void Paint(DeviceContext &dc) override
    {
        dc.SelectObject(RedBrush);
        dc.Rectangle(10, 10, 110, 60);
    }
    QString AskSaveFileName(const QString &proposal) override
    {
        Proposals.append(proposal);
        return SavePath;
    }
};

// A missing file also gives an empty result, so callers compare with content that is not empty.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends its output to a PDF file, with prompting off at first. Dir is declared before Path because
// members are initialised in that order and Path is built from it.
struct PdfPrinter
{
    PdfPrinter() : Path(Dir.filePath("druck.pdf"))
    {
        Device.SetOutputFile(Path);
        Device.SetPrompting(false);
    }
    QTemporaryDir Dir;
    QString Path;
    Printer Device;
};

// Height of a row of the printer's own font on a 96-dpi page.
int PrinterRowHeight()
{
    // One pixel is enough, since only the font metrics are read and nothing is drawn.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    DeviceContext dc(painter, PrinterPage(QSize(1, 1)));
    return dc.GetTextMetrics().tmHeight;
}

// Rows count from 0. A single pixel that is not pure white is enough, so smoothed letter edges
// count as ink too.
bool RowHasInk(const QImage &page, int row, int rowHeight)
{
    const QImage band = page.copy(0, row * rowHeight, page.width(), rowHeight);
    return CountPixels(band, White) != band.width() * band.height();
}
}

TEST(TextResultWindow, SaveWritesHeaderOneEmptyLineAndTheLinesWithCrLf)
{
    QTemporaryDir dir;
    MessageRecorder messages;
    ListWindow window(3);
    window.show();
    window.SavePath = dir.filePath("liste.txt");
    EXPECT_TRUE(window.HandleCommand(Cmd::Save));
    // The umlaut is saved as the two UTF-8 bytes c3 a4.
    EXPECT_EQ(FileBytes(window.SavePath),
              QByteArray("Kopf 1\r\nD\xc3\xa4mmerung\r\n\r\nZeile 1\r\nZeile 2\r\nZeile 3\r\n"));
    EXPECT_EQ(window.FileName(), window.SavePath);

    // The folder does not exist, so the write fails. The proposal is now the name of the last save
    // that worked, in place of the first pattern.
    window.SavePath = dir.filePath("fehlt/liste.txt");
    window.HandleCommand(Cmd::Save);
    EXPECT_EQ(window.Proposals, QStringList({ "*.txt", dir.filePath("liste.txt") }));
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text, "Fehler beim speichern aufgetreten!\nDatei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(messages.Seen()[0].Caption, "Fehler");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Stop);

    window.SavePath.clear(); // cancelled
    window.HandleCommand(Cmd::Save);
    // Still one message: a cancelled save is silent.
    EXPECT_EQ(messages.Seen().size(), 1);
}

TEST(TextResultWindow, TheNameOrElseThePickedTypeDecidesBetweenTextAndCsv)
{
    const QByteArray text("Kopf 1\r\nD\xc3\xa4mmerung\r\n\r\nZeile 1\r\n");
    // A name ending in .csv or .txt decides by itself, and "liste.CSV" shows that capitals do not
    // matter; with another suffix or none the picked type decides. So "liste.dat" holds CSV under
    // the CSV type but text under "Alle Dateien (*)".
    const struct
    {
        const char *Typed;
        const char *Picked;
        const char *Written;
        bool Csv;
    } cases[] = {
        { "liste.csv", "*.txt", "liste.csv", true },
        { "liste.CSV", "*.txt", "liste.CSV", true },
        { "liste.txt", "CSV-Datei (*.csv)", "liste.txt", false },
        { "liste", "CSV-Datei (*.csv)", "liste", true },
        { "liste", "*.txt", "liste", false },
        { "liste.dat", "CSV-Datei (*.csv)", "liste.dat", true },
        { "liste.dat", "Alle Dateien (*)", "liste.dat", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Typed);
        QTemporaryDir dir;
        CsvListWindow window;
        window.show();
        window.SavePath = dir.filePath(c.Typed);
        window.Picked = c.Picked;
        ASSERT_TRUE(window.HandleCommand(Cmd::Save));
        EXPECT_EQ(window.Offered, QStringList({ "*.txt", "CSV-Datei (*.csv)" }));
        EXPECT_EQ(FileBytes(dir.filePath(c.Written)), c.Csv ? QByteArray("CSV\r\n") : text);
        EXPECT_EQ(window.FileName(), dir.filePath(c.Written));
    }
}

TEST(TextResultWindow, AWindowWithoutCsvSavesTextUnderAnyName)
{
    QTemporaryDir dir;
    ListWindow window(1);
    window.show();
    // The suffix alone does not make CSV; a window must first have called OfferCsvFile.
    window.SavePath = dir.filePath("liste.csv");
    ASSERT_TRUE(window.HandleCommand(Cmd::Save));
    EXPECT_EQ(FileBytes(window.SavePath), QByteArray("Kopf 1\r\nD\xc3\xa4mmerung\r\n\r\nZeile 1\r\n"));
}

TEST(TextResultWindow, TheSaveDialogOffersCsvBesideTheTextFileAndKeepsTheChoice)
{
    QTemporaryDir dir;
    CsvDialogWindow window;
    window.show();
    QStringList filters;
    QString first, second;
    // If no file dialog is up after the delay, the lambda returns and filters stays empty, which
    // fails the comparison below.
    QTimer::singleShot(200, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        filters = dialog->nameFilters();
        first = dialog->selectedNameFilter();
        dialog->setDirectory(dir.path());
        // What choosing the entry with the mouse and typing the name do.
        if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            types->setCurrentIndex(1);
            // Qt sends these signals only when a user picks an entry, not when the index is set
            // from code, so they are emitted by hand.
            emit types->activated(1);
            emit types->textActivated(types->itemText(1));
        }
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText("liste");
        // accept is a protected slot of QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    window.HandleCommand(Cmd::Save);
    // The dialog adds the entry for all files to the two types the window offers.
    EXPECT_EQ(filters, QStringList({ "*.txt", "CSV-Datei (*.csv)", "Alle Dateien (*)" }));
    EXPECT_EQ(first, "*.txt");
    EXPECT_EQ(FileBytes(dir.filePath("liste.csv")), QByteArray("CSV\r\n"));

    QTimer::singleShot(200, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // Read before anything is chosen, so it shows what the first save left behind.
            second = dialog->selectedNameFilter();
            dialog->reject();
        }
    });
    window.HandleCommand(Cmd::Save);
    EXPECT_EQ(second, "CSV-Datei (*.csv)");
}

TEST(TextResultWindow, CopyFollowsEveryHeaderLineWithAnEmptyLineAndStopsAt641Lines)
{
    MessageRecorder messages;
    ListWindow three(3);
    three.show();
    EXPECT_TRUE(three.HandleCommand(Cmd::Copy));
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Kopf 1\r\n\r\nDämmerung\r\n\r\nZeile 1\r\nZeile 2\r\nZeile 3\r\n");

    ListWindow full(640, nullptr, 150); // lines longer than 100 characters are kept whole
    full.show();
    full.HandleCommand(Cmd::Copy);
    const QString copied = QApplication::clipboard()->text();
    // Two header lines with an empty line after each make 4 line ends, the list makes 640, the
    // largest count that is copied.
    EXPECT_EQ(copied.count("\r\n"), 4 + 640);
    EXPECT_TRUE(copied.endsWith(QString("Zeile 640").leftJustified(150, '.') + "\r\n"));
    EXPECT_TRUE(messages.Seen().empty());

    // One line too many, and none at all: both are refused with a message, and the clipboard keeps
    // what it had.
    for (int count : { 641, 0 }) {
        QApplication::clipboard()->setText("vorher");
        ListWindow refused(count);
        refused.show();
        refused.HandleCommand(Cmd::Copy);
        EXPECT_EQ(QApplication::clipboard()->text(), "vorher") << count;
    }
    ASSERT_EQ(messages.Seen().size(), 2);
    EXPECT_EQ(messages.Seen()[0].Text, "Inhalt kann nicht kopiert werden!");
    EXPECT_EQ(messages.Seen()[0].Caption, "Fehler!");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Stop);
}

TEST(TextResultWindow, KeysScrollThePaneAndTheHeaderFollowsSidewaysOnly)
{
    ListWindow window(100, nullptr, 200);
    window.resize(400, 300);
    window.show();
    const Scroller &pane = *window.Pane()->PaneScroller();
    const Scroller &header = *window.Header()->HeaderScroller();
    EXPECT_EQ(window.HeaderHeight(), 2 * window.Header()->LineHeight() + 7);
    EXPECT_EQ(window.Pane()->geometry(), QRect(0, window.HeaderHeight(), 400, 300 - window.HeaderHeight()));
    // The header starts one pixel outside the window and is one pixel taller than HeaderHeight, so
    // its lower edge meets the top of the pane without a gap.
    EXPECT_EQ(window.Header()->geometry(), QRect(-1, -1, 400, window.HeaderHeight() + 1));
    EXPECT_EQ(pane.XRange(), 200);
    EXPECT_EQ(pane.YRange(), 100);
    // The last position leaves a full page in view: with 40 columns visible of 200 it would be
    // 160.
    const int maxX = 200 - pane.XPage();
    const int maxY = 100 - pane.YPage();
    const QImage headerBefore = window.Header()->grab().toImage();

    // The key goes to the window, not to the pane, and the result is the pane's position after it.
    // The calls below build on each other, so their order matters.
    const auto press = [&window](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window, key, modifiers);
        return QPoint(window.Pane()->PaneScroller()->XPos(), window.Pane()->PaneScroller()->YPos());
    };
    EXPECT_EQ(press(Qt::Key_PageDown), QPoint(0, pane.YPage()));
    EXPECT_EQ(press(Qt::Key_Down), QPoint(0, pane.YPage() + 1));
    EXPECT_EQ(press(Qt::Key_Up), QPoint(0, pane.YPage()));
    EXPECT_EQ(press(Qt::Key_PageUp), QPoint(0, 0));
    EXPECT_EQ(press(Qt::Key_Right), QPoint(1, 0));
    EXPECT_EQ(header.XPos(), 1);
    EXPECT_EQ(press(Qt::Key_Left), QPoint(0, 0));
    EXPECT_EQ(press(Qt::Key_Down), QPoint(0, 1));
    // End and Home alone move sideways and keep the row; with Ctrl they go to the far corner and
    // back to the start.
    EXPECT_EQ(press(Qt::Key_End), QPoint(maxX, 1));
    EXPECT_EQ(press(Qt::Key_Home), QPoint(0, 1));
    EXPECT_EQ(press(Qt::Key_End, Qt::ControlModifier), QPoint(maxX, maxY));
    EXPECT_EQ(header.XPos(), maxX);
    EXPECT_EQ(header.XUnit(), pane.XUnit());
    EXPECT_EQ(header.XRange(), 200);
    EXPECT_EQ(header.YPos(), 0);
    // With a vertical range of 0 the header cannot follow the list downwards.
    EXPECT_EQ(header.YRange(), 0);
    EXPECT_NE(window.Header()->grab().toImage(), headerBefore);
    EXPECT_EQ(press(Qt::Key_Home), QPoint(0, maxY));
    EXPECT_EQ(press(Qt::Key_End), QPoint(maxX, maxY));
    EXPECT_EQ(press(Qt::Key_Home, Qt::ControlModifier), QPoint(0, 0));
    EXPECT_EQ(header.XPos(), 0);
    // Comparing pictures shows that the header is really drawn shifted and returns to where it
    // was, not just that its scroller has counted.
    EXPECT_EQ(window.Header()->grab().toImage(), headerBefore);
}

TEST(TextResultWindow, PrintsEveryLineOnceWithTheHeaderOnEveryPage)
{
    PdfPrinter printer;
    ListWindow window(150, &printer.Device);
    window.show();
    EXPECT_TRUE(window.HandleCommand(Cmd::Print));
    const QStringList pages = PdfPageTexts(printer.Path);
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(PdfPageCount(printer.Path), pages.size());
    const QRegularExpression line(R"(Zeile (\d+))");
    // Runs on over all pages, so a line lost, printed twice or out of order at a page break fails
    // the test.
    int expected = 1;
    int perPage = 0;
    for (const QString &page : pages) {
        EXPECT_TRUE(page.contains("Kopf 1"));
        EXPECT_TRUE(page.contains("Dämmerung"));
        for (auto match = line.globalMatch(page); match.hasNext();)
            EXPECT_EQ(match.next().captured(1).toInt(), expected++);
        // Taken from the first page, which is full because a second one follows.
        if (perPage == 0)
            perPage = expected - 1;
    }
    EXPECT_EQ(expected, 151);
    // Rounded up: with 60 lines a page, (150 + 59) / 60 gives 3 pages.
    EXPECT_EQ(pages.size(), (150 + perPage - 1) / perPage);
}

TEST(TextResultWindow, CopiesArePrintedWholeOrPageByPage)
{
    const auto firstLines = [](const QString &path) {
        QList<int> first;
        const QRegularExpression line(R"(Zeile (\d+))");
        for (const QString &page : PdfPageTexts(path))
            first.append(line.match(page).captured(1).toInt());
        return first;
    };
    PdfPrinter printer;
    ListWindow window(150, &printer.Device);
    window.show();
    EXPECT_TRUE(window.HandleCommand(Cmd::Print));
    const QList<int> single = firstLines(printer.Path);
    ASSERT_GE(single.size(), 2);

    printer.Device.SetCopies(2, true);
    EXPECT_TRUE(window.HandleCommand(Cmd::Print));
    EXPECT_EQ(firstLines(printer.Path), single + single);

    printer.Device.SetCopies(2, false);
    EXPECT_TRUE(window.HandleCommand(Cmd::Print));
    QList<int> doubled;
    for (int first : single)
        doubled << first << first;
    EXPECT_EQ(firstLines(printer.Path), doubled);
}

TEST(TextResultWindow, OpensWideEnoughForEightyColumnsAndTwentyLines)
{
    ListWindow window(100, nullptr, 80);
    window.resize(window.sizeHint());
    window.show();
    const Scroller &list = *window.Pane()->PaneScroller();
    EXPECT_EQ(list.XRange(), 80);
    EXPECT_GE(list.XPage(), 80);
    EXPECT_GE(list.YPage(), 20);
    EXPECT_EQ(window.Pane()->height(), window.height() - window.HeaderHeight());
}

TEST(TextPrintout, BodyStartsInTheFourthRowAndTinyPagesStillMoveOn)
{
    ListWindow window(20);
    window.show();
    const int rowHeight = PrinterRowHeight();
    ASSERT_GT(rowHeight, 0);
    TextPrintout printout("Liste", window.Pane()->Lines(), window.Header()->LinesInUse());
    QImage page = RenderPage(printout, 1, QSize(600, 12 * rowHeight));
    // Five of the 12 rows are not for the list: two header rows and one empty row above it, two
    // empty rows below. The 7 left are rows 3 to 9.
    EXPECT_EQ(printout.LinesPerPage(), 12 - 5);
    int pages = 0;
    EXPECT_TRUE(printout.GetDialogInfo(pages));
    // 20 lines at 7 a page make 3 pages, of 7, 7 and 6 lines.
    EXPECT_EQ(pages, 20 / 7 + 1);
    const bool expectedInk[12] = { true, true, false, true, true, true, true, true, true, true, false, false };
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(RowHasInk(page, row, rowHeight), expectedInk[row]) << "row " << row;
    EXPECT_TRUE(printout.HasNextPage(1));
    page = RenderPage(printout, 3, page.size(), false);
    // Counted from 0: two pages of 7 come before, so the third begins at 14 and ends with the last
    // line, 19.
    EXPECT_EQ(printout.FirstLine(), 14);
    EXPECT_EQ(printout.LastLine(), 19);
    EXPECT_FALSE(printout.HasNextPage(3));

    // Two rows are fewer than the five set aside. The count is held at 1 line a page, since with
    // none the printing would not advance; 20 lines then take 20 pages.
    QImage tiny(600, 2 * rowHeight, QImage::Format_RGB32);
    QPainter painter(&tiny);
    DeviceContext dc(painter, PrinterPage(tiny.size()));
    printout.SetPrintParams(dc, tiny.size());
    EXPECT_EQ(printout.LinesPerPage(), 1);
    int printed = 0;
    // The bound of 100 ends the loop if HasNextPage keeps saying yes, so the test fails instead of
    // hanging.
    for (int number = 1; printed < 100; ++number) {
        printout.PrintPage(dc, number, tiny.rect());
        ++printed;
        if (!printout.HasNextPage(number))
            break;
    }
    EXPECT_EQ(printed, 20);
}

TEST(TextPrintout, BodyFollowsALongerHeaderWithoutOverlapping)
{
    const int rowHeight = PrinterRowHeight();
    ASSERT_GT(rowHeight, 0);
    // The list begins in row 3 or right after the header, whichever is lower on the page: 1 header
    // line leaves rows 1 and 2 empty, 4 header lines put the list in row 4 with no empty row
    // between.
    const struct
    {
        int HeaderLines;
        int FirstBodyRow;
    } cases[] = { { 0, 3 }, { 1, 3 }, { 3, 3 }, { 4, 4 }, { 5, 5 } };
    const QStringList lines = { "Zeile 1", "Zeile 2" };
    for (const auto &c : cases) {
        QStringList header;
        for (int k = 0; k < c.HeaderLines; ++k)
            header << QString("Kopf %1").arg(k + 1);
        TextPrintout printout("Liste", lines, header);
        const QImage page = RenderPage(printout, 1, QSize(600, 16 * rowHeight));
        for (int row = 0; row < 16; ++row) {
            const bool header = row < c.HeaderLines;
            const bool body = row == c.FirstBodyRow || row == c.FirstBodyRow + 1;
            // Each row is checked for ink and for its absence, so overlap and gaps are both found.
            EXPECT_EQ(RowHasInk(page, row, rowHeight), header || body)
                << c.HeaderLines << " header lines, row " << row;
        }
    }
}

TEST(GraphicResultWindow, CopiesAndSavesThePictureOfItsClientArea)
{
    QTemporaryDir dir;
    BoxWindow window(nullptr);
    window.resize(300, 200);
    window.show();
    EXPECT_TRUE(window.HandleCommand(Cmd::Copy));
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(300, 200));
    EXPECT_EQ(copied.pixel(50, 30), Red);
    EXPECT_EQ(copied.pixel(150, 30), White);

    window.SavePath = dir.filePath("himmel.bmp");
    EXPECT_TRUE(window.HandleCommand(Cmd::Save));
    window.HandleCommand(Cmd::Save);
    // Here the pattern is proposed again after a save, not the last name as in a text window.
    EXPECT_EQ(window.Proposals, QStringList({ "*.bmp", "*.bmp" }));
    const QByteArray file = FileBytes(window.SavePath);
    ASSERT_GT(file.size(), 58);
    // Byte 28 of a BMP file holds the bits per pixel.
    EXPECT_EQ(quint8(file[28]), 24);
    const QImage saved = LoadBitmapFile(window.SavePath);
    ASSERT_EQ(saved.size(), QSize(300, 200));
    EXPECT_EQ(saved.pixel(50, 30), Red);
    EXPECT_EQ(saved.pixel(10, 10), qRgb(0, 0, 0));

    MessageRecorder messages;
    // The saved picture is used as a folder, which gives a different system error than a folder
    // that does not exist.
    window.SavePath = dir.filePath("himmel.bmp/bild.bmp");
    window.HandleCommand(Cmd::Save);
    ASSERT_EQ(messages.Seen().size(), 1u);
    EXPECT_EQ(messages.Seen()[0].Text, "Fehler beim speichern aufgetreten!\nIst kein Verzeichnis");
    EXPECT_EQ(messages.Seen()[0].Caption, "Fehler");
}

TEST(GraphicResultWindow, PrintsOnePageOrSaysWhyNot)
{
    MessageRecorder messages;
    PdfPrinter printer;
    BoxWindow window(&printer.Device);
    window.show();
    EXPECT_TRUE(window.HandleCommand(Cmd::Print));
    EXPECT_EQ(PdfPageCount(printer.Path), 1);
    EXPECT_TRUE(messages.Seen().empty());

    // Without a printer, and with one but an empty title, nothing is printed and the same message
    // appears.
    BoxWindow noPrinter(nullptr);
    noPrinter.HandleCommand(Cmd::Print);
    BoxWindow noCaption(&printer.Device, "");
    noCaption.HandleCommand(Cmd::Print);
    ASSERT_EQ(messages.Seen().size(), 2);
    for (const MessageRequest &shown : messages.Seen()) {
        EXPECT_EQ(shown.Text, "Drucken nicht möglich");
        EXPECT_EQ(shown.Caption, "Information");
        EXPECT_EQ(shown.Icon, MessageIcon::Stop);
    }

    // Titles are cut to 80 characters before Print gets them; recording keeps this window from
    // printing.
    BoxWindow longCaption(&printer.Device, QString(100, 'x'));
    longCaption.RecordPrints = true;
    longCaption.HandleCommand(Cmd::Print);
    EXPECT_EQ(longCaption.Printed, QStringList({ QString(80, 'x') }));
}

TEST(GraphicResultWindow, PaintIsShiftedByItsScrollerAndKeysMoveIt)
{
    BoxWindow window(nullptr);
    window.AddScroller();
    window.resize(200, 150);
    window.show();
    // The box starts at x = 10, so column 5 is white until the picture has moved left by at least
    // 5 pixels.
    EXPECT_EQ(window.grab().toImage().pixel(5, 30), White);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(window.grab().toImage().pixel(5, 30), Red);
    QTest::keyClick(&window, Qt::Key_PageDown);
    QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
    // Home resets the sideways position, which puts column 5 left of the box again whatever the
    // vertical position is.
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(window.grab().toImage().pixel(5, 30), White);
}

namespace
{
// Draws a page and aborts its own job from within it. HasNextPage still promises pages up to the
// fifth, so the job ends by the abort and not for lack of pages.
class AbortingPrintout : public Printout
{
public:
    explicit AbortingPrintout(Printer &printer) : Printout("Kalender"), Target(printer) {}
    void PrintPage(DeviceContext &dc, int page, const QRect &pageRect) override
    {
        (void)page;
        dc.Rectangle(0, 0, pageRect.width() / 2, pageRect.height() / 3);
        Target.Abort();
    }
    bool HasNextPage(int page) override { return page < 5; }

private:
    Printer &Target;
};

class BoxPrintout : public Printout
{
public:
    BoxPrintout() : Printout("Himmel") {}
    void PrintPage(DeviceContext &dc, int, const QRect &pageRect) override
    {
        dc.Rectangle(0, 0, pageRect.width() / 2, pageRect.height() / 3);
    }
};
}

TEST(Printer, ReportsAnAbortedJobAndKeepsTheOrientationItWasGiven)
{
    MessageRecorder messages;
    PdfPrinter printer;
    // The document of an earlier job, closed before printing so that its bytes are on disk.
    QFile earlier(printer.Path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("alt");
    earlier.close();
    AbortingPrintout aborting(printer.Device);
    EXPECT_FALSE(printer.Device.Print(nullptr, aborting));
    EXPECT_EQ(printer.Device.LastError(), Printer::Error::Aborted);
    EXPECT_EQ(FileBytes(printer.Path), "alt") << "an aborted job keeps the document that was there";
    const QFileDevice::Permissions rights = QFile::permissions(printer.Path);
    // Hidden files are listed as well, so a temporary file left over from the aborted job would
    // show.
    EXPECT_EQ(QDir(printer.Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("druck.pdf"));
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text, "'Kalender' nicht gedruckt. Druckvorgang abgebrochen..");
    EXPECT_EQ(messages.Seen()[0].Caption, "Fehler");

    printer.Device.SetOrientation(QPageLayout::Landscape);
    EXPECT_EQ(printer.Device.Orientation(), QPageLayout::Landscape);
    BoxPrintout box;
    EXPECT_TRUE(printer.Device.Print(nullptr, box));
    // pdfinfo gives the width first and then the height; in landscape the first is the larger.
    const QRegularExpression size(R"(Page size:\s+([\d.]+) x ([\d.]+))");
    const auto match = size.match(RunTool("pdfinfo", { printer.Path }));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_GT(match.captured(1).toDouble(), match.captured(2).toDouble());
    EXPECT_EQ(QFile::permissions(printer.Path), rights) << "the new document keeps the old one's rights";
}

namespace
{
// Reads the abort panel while the first page is produced and presses its
// button "Abbruch".
class PanelPrintout : public Printout
{
public:
    PanelPrintout() : Printout("Liste") {}
    void PrintPage(DeviceContext &, int, const QRect &) override
    {
        // The panel is a window of its own, so it is looked for among the top-level widgets; Print
        // has to show it before the first page is made.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!qobject_cast<PrintAbortDialog *>(widget) || !widget->isVisible())
                continue;
            Caption = widget->windowTitle();
            KeepsOtherWindowsFromInput = QApplication::activeModalWidget() == widget;
            for (const QLabel *label : widget->findChildren<QLabel *>())
                Texts.append(label->text());
            if (auto *button = widget->findChild<QPushButton *>("2")) {
                ButtonText = button->text();
                // Pressed while the page is in progress; the job then stops although HasNextPage
                // has more pages to offer.
                button->click();
            }
        }
    }
    bool HasNextPage(int page) override { return page < 5; }

    QString Caption;
    QStringList Texts;
    QString ButtonText;
    bool KeepsOtherWindowsFromInput = false;
};
}

TEST(Printer, ShowsTheAbortPanelWhilePrintingAndItsButtonStopsTheJob)
{
    MessageRecorder messages;
    PdfPrinter printer;
    PanelPrintout printout;
    EXPECT_FALSE(printer.Device.Print(nullptr, printout));
    EXPECT_EQ(printout.Caption, "Drucken");
    EXPECT_EQ(printout.Texts, QStringList({ "Es wird gedruckt", "Liste", "auf den PDF Drucker",
                                            "angeschlossen an " + printer.Path }));
    EXPECT_EQ(printout.ButtonText, "Abbruch");
    EXPECT_TRUE(printout.KeepsOtherWindowsFromInput);
    EXPECT_EQ(printer.Device.LastError(), Printer::Error::Aborted);
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text, "'Liste' nicht gedruckt. Druckvorgang abgebrochen..");
}

TEST(Printer, TheToolkitsPrintAndSaveDialogsSpeakGerman)
{
    ASSERT_TRUE(InstallGermanDialogTexts(*QCoreApplication::instance()))
        << "the toolkit's German catalogue (qt6-translations-l10n) is missing";
    // Looked up by context and English text, as the dialogs do. An entry without a translation
    // would come back in English.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Drucken");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Save"), "S&peichern");
}

TEST(Printer, WithoutPrinterAndWithoutPromptingNothingIsPrinted)
{
    Printer printer;
    // With a printer installed and prompting off, the test would print on it.
    if (printer.HasDeviceSettings())
        GTEST_SKIP() << "a printer is installed here";
    MessageRecorder messages;
    printer.SetPrompting(false);
    BoxPrintout box;
    EXPECT_FALSE(printer.Print(nullptr, box));
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text, "'Himmel' nicht gedruckt. Fehler beim Drucken.");
}

TEST(Printer, AnOutputFileThatCannotBeWrittenIsReported)
{
    MessageRecorder messages;
    PdfPrinter printer;
    // The folder is missing, so the PDF cannot be created; this ends in the general message rather
    // than one about the disk.
    printer.Device.SetOutputFile(printer.Dir.filePath("fehlt/druck.pdf"));
    BoxPrintout box;
    EXPECT_FALSE(printer.Device.Print(nullptr, box));
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text, "'Himmel' nicht gedruckt. Fehler beim Drucken.");
    EXPECT_EQ(messages.Seen()[0].Caption, "Fehler");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Stop);
}

TEST(Printer, FailureMessagesNameTheDocumentAndTheReason)
{
    // The texts are compared character by character, so the two blanks before Print Manager and
    // the two dots after an abort count.
    const struct
    {
        Printer::Error Reason;
        const char *Text;
    } cases[] = {
        { Printer::Error::OutOfMemory, "'Liste' nicht gedruckt. Zu wenig Speicher." },
        { Printer::Error::DiskFull, "'Liste' nicht gedruckt. Diskette voll." },
        { Printer::Error::Aborted, "'Liste' nicht gedruckt. Druckvorgang abgebrochen.." },
        { Printer::Error::AbortedByManager, "'Liste' nicht gedruckt. Abbruch durch  Print Manager." },
        { Printer::Error::PrintError, "'Liste' nicht gedruckt. Fehler während des Druckvorgangs." },
        { Printer::Error::GeneralError, "'Liste' nicht gedruckt. Fehler beim Drucken." },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Printer::FailureMessage("Liste", c.Reason), QString(c.Text));
}

// A window that asks through the real save dialog.
class SaveDialogWindow : public TextResultWindow
{
public:
    SaveDialogWindow() : TextResultWindow(nullptr, "Liste", nullptr) {}
    // Calls the base class's version by its full name, the one that shows the real dialog, and
    // skips virtual dispatch.
    QString Ask(const QString &proposal) { return ResultWindow::AskSaveFileName(proposal); }
};

// Answers the save dialog once it is up: the typed name, optionally "Alle
// Dateien (*)" chosen first; answers a question to replace a file with No
// and then cancels the dialog.
void AnswerSaveDialog(const QString &folder, const QString &typed, bool allFiles, QString &question)
{
    // question is captured by reference and must live until the dialog has closed; the rest is
    // copied, since this function returns before the timer fires.
    QTimer::singleShot(100, [=, &question] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(folder);
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        if (allFiles && types != nullptr) {
            // What choosing the entry with the mouse sends.
            types->setCurrentIndex(1);
            emit types->activated(1);
            emit types->textActivated(types->itemText(1));
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
        // Armed before accept is called, because a question about replacing runs its own event
        // loop inside accept and would hold up code after it.
        QTimer::singleShot(100, [dialog, &question] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::No)->click();
                // No leaves the file dialog open, so it has to be cancelled for the blocked call
                // to return.
                dialog->reject();
            }
        });
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(ResultWindow, TheSaveDialogAddsTheChosenTypesSuffixAndAsksBeforeReplacing)
{
    QTemporaryDir dir;
    // The suffix comes from the proposed pattern when the name has none. A name with a suffix
    // stays as typed, and under "Alle Dateien (*)" nothing is added.
    const struct
    {
        const char *Proposal;
        const char *Typed;
        bool AllFiles;
        const char *Saved;
    } cases[] = {
        {"*.txt", "liste", false, "liste.txt"},
        {"*.bmp", "himmel", false, "himmel.bmp"},
        {"*.txt", "liste.dat", false, "liste.dat"},
        {"*.txt", "liste", true, "liste"},
    };
    SaveDialogWindow window;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Typed);
        QString question;
        AnswerSaveDialog(dir.path(), c.Typed, c.AllFiles, question);
        EXPECT_EQ(window.Ask(c.Proposal), dir.filePath(c.Saved));
        EXPECT_TRUE(question.isEmpty());
    }

    // Ask returns a name and writes nothing, so no file was there to ask about until this line
    // makes an empty one.
    ASSERT_TRUE(QFile(dir.filePath("liste.txt")).open(QIODevice::WriteOnly));
    QString question;
    AnswerSaveDialog(dir.path(), "liste", false, question);
    EXPECT_EQ(window.Ask("*.txt"), QString()) << "not replaced without a yes";
    EXPECT_TRUE(question.contains("liste.txt")) << question.toStdString();
}

TEST(SaveFolder, LastUsedThenAWritableCurrentDirectoryThenDocumentsThenHome)
{
    QTemporaryDir dir;
    const QString used = dir.filePath("zuletzt");
    const QString current = dir.filePath("aktuell");
    const QString documents = dir.filePath("Dokumente");
    for (const QString &folder : {used, current, documents})
        ASSERT_TRUE(QDir().mkpath(folder));
    const QString home = dir.path();
    // An empty entry, a folder that does not exist and the root are passed over, and the next
    // place in the order is taken. "weg" and "keine" are not created by the test.
    const struct
    {
        const char *Name;
        QString LastUsed;
        QString Current;
        QString Documents;
        QString Expected;
    } cases[] = {
        {"zuletzt benutzt", used, "/", documents, used},
        {"zuletzt benutzt ist weg", dir.filePath("weg"), current, documents, current},
        {"aktuelles Verzeichnis", "", current, documents, current},
        {"Wurzel", "", "/", documents, documents},
        {"Wurzel ohne Dokumente", "", "/", dir.filePath("keine"), home},
        {"aktuelles Verzeichnis fehlt", "", dir.filePath("weg"), documents, documents},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SaveFolder::Choose(c.LastUsed, c.Current, c.Documents, home), c.Expected);
    }
}

// Started in "/", as from a desktop launcher: the dialog opens in the
// documents folder, and after a save in the folder of that save.
TEST(ResultWindow, TheSaveDialogStartsOutsideTheRootAndThenWhereTheLastSaveWent)
{
    QTemporaryDir dir;
    const QString documents = dir.filePath("Dokumente");
    const QString elsewhere = dir.filePath("anderswo");
    ASSERT_TRUE(QDir().mkpath(documents) && QDir().mkpath(elsewhere) && QDir().mkpath(dir.filePath("config")));
    // Qt takes the documents folder from this file in XDG_CONFIG_HOME, where $HOME is replaced by
    // the home folder; both variables are therefore set to the test's folder tree.
    QFile dirs(dir.filePath("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    dirs.close();
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    // The current directory belongs to the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent("/");

    SaveDialogWindow window;
    SaveFolder folders; // the program's one, which the frame hands to every result window
    window.UseSaveFolder(folders);
    QStringList started;
    // Folder and name are copied into the timer's lambda because the arguments are gone when it
    // fires; started lives in the test and is shared.
    const auto answer = [&](const QString &folder, const QString &typed) {
        QTimer::singleShot(100, [&started, folder, typed] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Noted before setDirectory moves the dialog elsewhere.
            started.append(dialog->directory().absolutePath());
            dialog->setDirectory(folder);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    answer(elsewhere, "liste");
    EXPECT_EQ(window.Ask("*.txt"), QDir(elsewhere).filePath("liste.txt"));
    // The remembered folder holds for another file type too.
    answer(elsewhere, "himmel");
    EXPECT_EQ(window.Ask("*.bmp"), QDir(elsewhere).filePath("himmel.bmp"));
    EXPECT_EQ(started, QStringList({QDir(documents).absolutePath(), QDir(elsewhere).absolutePath()}));

    QDir::setCurrent(oldCurrent);
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(ResultWindow, F1OpensTheWindowsHelpTopicOrTheIndex)
{
    const QString helpFile = QCoreApplication::applicationDirPath() + "/help/index.html";
    HelpBook help(helpFile);
    BoxWindow window(nullptr);
    // The window only emits the request with its context number; the connection decides which help
    // book answers.
    QObject::connect(&window, &ResultWindow::HelpRequested, [&help](int context) { help.ShowTopic(context); });
    window.show();
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_NE(help.Viewer(), nullptr);
    // No HelpContext has been set yet, so the index opens; 2500 below leads to a page and a
    // fragment within it.
    EXPECT_EQ(help.Viewer()->CurrentPage().fileName(), "index.html");
    window.HelpContext = 2500;
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(help.Viewer()->CurrentPage().fileName(), "standort.html");
    EXPECT_EQ(help.Viewer()->CurrentPage().fragment(), "ort-zeigen");
    help.Show(HelpCommand::Quit);
}

TEST(Printer, ACancelledPrintDialogPrintsNothingAndSaysNothing)
{
    MessageRecorder messages;
    PdfPrinter printer;
    // PdfPrinter switches prompting off; on again, Print opens the dialog although an output file
    // is set.
    printer.Device.SetPrompting(true);
    ListWindow window(30, &printer.Device);
    window.show();
    QString dialogTitle;
    QTimer::singleShot(200, [&dialogTitle] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialogTitle = dialog->windowTitle();
            if (auto *box = qobject_cast<QDialog *>(dialog))
                box->reject();
        }
    });
    window.HandleCommand(Cmd::Print);
    // Stays empty if no dialog appeared, so this also proves that one did.
    EXPECT_EQ(dialogTitle, "Drucken");
    EXPECT_FALSE(QFile::exists(printer.Path));
    EXPECT_TRUE(messages.Seen().empty());
}

// Once a PDF file was chosen, each later print shows the dialog with that
// file again, also for printouts that ask for no dialog: cancelled, the
// file that is there stays.
TEST(Printer, EveryPrintIntoAFileShowsWhereItGoes)
{
    MessageRecorder messages;
    PdfPrinter printer;
    printer.Device.SetPrompting(true);
    {
        QFile earlier(printer.Path);
        // The block closes the file before the printing starts.
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("alt") == 3);
    }
    // The second round shows that a cancelled dialog does not make the printer forget the file.
    for (int print = 0; print < 2; ++print) {
        QString dialogTitle;
        QString shownFile;
        QTimer::singleShot(200, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogTitle = dialog->windowTitle();
            for (const QLineEdit *edit : dialog->findChildren<QLineEdit *>())
                if (edit->text().endsWith("druck.pdf"))
                    shownFile = edit->text();
            dialog->reject();
        });
        BoxPrintout box;
        EXPECT_FALSE(printer.Device.Print(nullptr, box));
        EXPECT_EQ(dialogTitle, "Drucken") << print;
        EXPECT_EQ(QFileInfo(shownFile).absoluteFilePath(), QFileInfo(printer.Path).absoluteFilePath()) << print;
        EXPECT_EQ(FileBytes(printer.Path), QByteArray("alt")) << print;
    }
    EXPECT_TRUE(messages.Seen().empty());
}

TEST(Printer, SetupChoosesWithoutPrintingAndOffersAFile)
{
    Printer printer;
    QString title, confirm;
    bool offersFile = false;
    QTimer::singleShot(200, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Read while the dialog is up, since it is gone once Setup returns.
        title = dialog->windowTitle();
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
            confirm = buttons->button(QDialogButtonBox::Ok)->text();
        if (auto *printDialog = qobject_cast<QPrintDialog *>(dialog))
            offersFile = printDialog->testOption(QAbstractPrintDialog::PrintToFile);
        dialog->reject();
    });
    // Setup blocks until the lambda has cancelled the dialog. No printout is passed to it, so
    // there is no document it could print.
    printer.Setup(nullptr);
    EXPECT_EQ(title, "Drucker auswählen");
    EXPECT_EQ(confirm, "OK");
    EXPECT_TRUE(offersFile);
}
