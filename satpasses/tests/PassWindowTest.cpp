// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Commands.h"
#include "app/HelpContextTable.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "orbits/CivilTime.h"
#include "platform/Printer.h"
#include "satpasses/PassCommands.h"
#include "satpasses/PassDialog.h"
#include "satpasses/PassDialogFields.h"
#include "satpasses/PassPrintout.h"
#include "satpasses/PassWindow.h"
#include "testsupport/CsvRows.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/ListDirectory.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/OpenChildren.h"
#include "testsupport/PageCheck.h"
#include "testsupport/PrintoutPage.h"
#include "testsupport/QStringPrinter.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Vienna in the program's signs, the days from 12 March 2027 on.
PassRequest Vienna(int days = 10)
{
    PassRequest request;
    // Longitude counts west as positive, so a place 16.3738 degrees east is negative here.
    request.Place = {QStringLiteral("Wien"), 48.2082, -16.3738, 1.0};
    // Midnight in zone 1, which is 23:00 UTC on 11 March.
    request.StartJulianDate = JulianDateOf(2027, 3, 12, 0, 1.0);
    request.Days = days;
    // Noon in zone 0. A fixed stamp instead of the clock's time lets the calendar test expect an
    // exact DTSTAMP.
    request.StampJulianDate = JulianDateOf(2027, 3, 1, 12, 0);
    return request;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a wrong path shows up in the expectations on
    // the content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The made-up station and a set whose orbit has decayed before the days.
std::vector<ElementSet> StationAndDecayed()
{
    // The added name starts a line of its own only if the file ends with a line break. The added
    // set's epoch, day 60.5 of 2027, is noon on 1 March, about ten and a half days before the
    // listing starts.
    const ElementSetList sets = ReadElementSets(
        FileBytes(QStringLiteral(ORTOLAN_ORBITS_DATA "/iss-like.tle")).toStdString()
        + "DECAYED\n1 90001U 98067A   27060.50000000  .00015000  00000-0  30000-2 0  9991\n"
          "2 90001  51.6400 120.5000 0010000  80.0000 280.0000 16.00000000 10003\n");
    return sets.Sets;
}

// A window whose save dialog answers with a fixed path and type.
class SavingWindow : public PassWindow
{
public:
    SavingWindow(const QString &path, const QString &type, InterfaceLanguage language = InterfaceLanguage::German)
        : PassWindow(nullptr, nullptr, StationAndDecayed(), Vienna(3), language), Path(path), Type(type)
    {
    }

protected:
    QString AskSaveFileName(const QString &) override
    {
        // SavePasses reads PickedSaveType after this call returns, so it has to be set here along
        // with the path.
        PickedSaveType = Type;
        return Path;
    }

private:
    QString Path, Type;
};

// Whether the ink of a rendered page keeps off its last columns.
bool InkWithinWidth(const QImage &page, int margin)
{
    // Stays false on a blank page, so a page on which nothing was drawn fails instead of passing
    // for one with a free margin.
    bool ink = false;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                ink = true;
                // With a width of 794 and a margin of 8, ink in columns 786 to 793 fails.
                if (x >= page.width() - margin)
                    return false;
            }
        }
    }
    return ink;
}

}

TEST(PassWindow, ListsEveryPassAndNamesTheOrbitThatCannotBeFollowed)
{
    PassWindow window(nullptr, nullptr, StationAndDecayed(), Vienna(), InterfaceLanguage::German);
    window.show();
    EXPECT_EQ(window.objectName(), "OXPASSWIN");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Überflüge über Wien"));
    EXPECT_EQ(window.HelpContext, 2560);
    EXPECT_EQ(window.Header()->GetLine(0),
              QStringLiteral("Überflüge über Wien vom 12.03.2027 an für 10 Tage, über 10° Höhe"));
    EXPECT_TRUE(window.Header()->GetLine(2).startsWith(QStringLiteral("Satellit")));
    const QStringList &lines = window.Pane()->Lines();
    const std::size_t passes = window.Listing().Passes.size();
    // Asserted, not just expected, because the first line is read below.
    ASSERT_GT(passes, 30u);
    // The extra line is the one for the decayed set; the column headings are in the header, not in
    // the pane.
    ASSERT_EQ(std::size_t(lines.size()), passes + 1);
    EXPECT_EQ(lines.first(), QStringLiteral("ISS-LIKE                 12.03.2027  00:03:52 SW   00:07:09 59.68°  SSO   "
                                            "00:10:27 ONO  Schatten  nein      nein"));
    EXPECT_EQ(lines.last(), QStringLiteral("Keine Überflüge von DECAYED: die Bahn ist zerfallen (der Satellit wäre unter "
                                           "der Erdoberfläche)"));
}

TEST(PassWindow, SavesTextCsvAndCalendar)
{
    QTemporaryDir folder;
    MessageRecorder boxes;
    const QString csv = folder.filePath(QStringLiteral("passes.csv"));
    // Suffix and picked type disagree on purpose: the suffix must win.
    SavingWindow csvWindow(csv, QStringLiteral("*.txt"));
    csvWindow.show();
    ASSERT_TRUE(csvWindow.HandleCommand(Cmd::Save));
    const QList<QStringList> rows = CsvRowsByPython(csv);
    // One row for the headings and one per pass; the decayed set gets none in the CSV file.
    ASSERT_EQ(std::size_t(rows.size()), csvWindow.Listing().Passes.size() + 1);
    EXPECT_EQ(rows[0], QStringList({"Satellit", "Beginn", "Kulmination", "Ende", "Höhe", "Azimut Beginn",
                                    "Azimut Kulmination", "Azimut Ende", "Helligkeit", "Sonnenlicht"}));
    EXPECT_EQ(rows[1].mid(0, 5), QStringList({"ISS-LIKE", "2027-03-12 00:03:52", "2027-03-12 00:07:09",
                                               "2027-03-12 00:10:27", "59.68"}));

    // No suffix: the type chosen decides.
    const QString calendar = folder.filePath(QStringLiteral("passes"));
    SavingWindow icsWindow(calendar, PassWindow::CalendarSaveType(), InterfaceLanguage::English);
    icsWindow.show();
    ASSERT_TRUE(icsWindow.HandleCommand(Cmd::Save));
    const QString ics = QString::fromUtf8(FileBytes(calendar));
    EXPECT_TRUE(ics.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n")));
    // One event per pass, and none for the set that could not be followed.
    EXPECT_EQ(ics.count(QStringLiteral("BEGIN:VEVENT")), int(icsWindow.Listing().Passes.size()));
    // The calendar gives UTC: the pass from 00:03:52 to 00:10:27 on 12 March in zone 1 becomes
    // 23:03:52 to 23:10:27 on the 11th.
    EXPECT_TRUE(ics.contains(QStringLiteral("DTSTART:20270311T230352Z\r\nDTEND:20270311T231027Z\r\n")));
    EXPECT_TRUE(ics.contains(QStringLiteral("DTSTAMP:20270301T120000Z")));
    EXPECT_TRUE(ics.contains(QStringLiteral("Sunlight no")));

    const QString text = folder.filePath(QStringLiteral("passes.txt"));
    // The opposite disagreement to the first case: a text suffix with the CSV type picked must
    // still give text.
    SavingWindow textWindow(text, TextResultWindow::CsvSaveType());
    textWindow.show();
    ASSERT_TRUE(textWindow.HandleCommand(Cmd::Save));
    EXPECT_EQ(QString::fromUtf8(FileBytes(text)), textWindow.FileText());
    // The recorder has been there since before the first save, so this covers all three: none of
    // them reported a failure.
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST(PassWindow, PrintsEveryColumnWithinThePageInBothLanguages)
{
    for (const InterfaceLanguage language : {InterfaceLanguage::German, InterfaceLanguage::English}) {
        // The catalogue has to be in place before the window is built, since the constructor
        // already translates the title and the header. The optional ends with the loop's round, so
        // each language starts afresh.
        std::optional<EnglishCatalogue> english;
        if (language == InterfaceLanguage::English)
            english.emplace(QStringLiteral("satpasses"));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("passes.pdf"));
        Printer printer;
        printer.SetOutputFile(pdf);
        // Without prompting the print goes straight to the file; a dialog would wait for an answer
        // that the test does not give.
        printer.SetPrompting(false);
        PassWindow window(nullptr, &printer, StationAndDecayed(), Vienna(), language);
        window.show();
        MessageRecorder boxes;
        ASSERT_TRUE(window.HandleCommand(Cmd::Print));
        EXPECT_TRUE(boxes.Texts().isEmpty());
        const QStringList pages = PdfPageTexts(pdf);
        ASSERT_GE(pages.size(), 1);
        // Runs of spaces shrink to one, so the texts expected below have single spaces where the
        // printed columns are padded.
        const QString first = pages[0].simplified();
        const bool german = language == InterfaceLanguage::German;
        EXPECT_TRUE(first.contains(german ? QStringLiteral("Überflüge über Wien vom 12.03.2027")
                                          : QStringLiteral("Passes over Wien from 12.03.2027")))
            << first.toStdString();
        EXPECT_TRUE(first.contains(german ? QStringLiteral("00:10:27 ONO Schatten nein nein")
                                          : QStringLiteral("00:10:27 ENE shadow no no")))
            << first.toStdString();

        // A portrait page at 96 dpi: no character runs into its right edge.
        PassPrintout printout(window.windowTitle(), window.Pane()->Lines(), window.Header()->LinesInUse());
        // 794 by 1123 pixels is A4 at 96 dpi. PassPrintout starts with a font height of 1123 / 66
        // = 17 and reduces it until the widest line and four average characters fit into 794.
        EXPECT_TRUE(InkWithinWidth(RenderPage(printout, 1, QSize(794, 1123)), 8));
    }
}

namespace {

class PassCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.Entered());
        State.CurrentStandort.Ort = QStringLiteral("Wien");
        State.CurrentStandort.Laenge = -16.3738;
        State.CurrentStandort.Breite = 48.2082;
        State.CurrentStandort.Zeitzone = 1.0;
        // The handler keeps references to the frame and to Fields, which is why Fields is a member
        // and not a local of SetUp.
        RegisterPassCommands(frame.Handlers(), frame, Fields);
        frame.show();
    }

    // Answers the next pass dialog: chooses every row and presses OK.
    void ChooseEverything()
    {
        // RunPassCommand does not return while its dialog is open, so the answer is queued
        // beforehand and runs once the dialog's event loop is turning. This function must
        // therefore be called before the command.
        QTimer::singleShot(0, &frame, [this] {
            auto *dialog = qobject_cast<PassDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            Offered = dialog->ListBox(PassDialog::IdSatellites)->count();
            dialog->ListBox(PassDialog::IdSatellites)->selectAll();
            dialog->HandleCommand(TemplateDialog::IdOk);
            // A refused OK leaves the dialog open, as happens without a store. Cancelling then
            // ends the modal loop, which would otherwise keep the test waiting.
            if (QApplication::activeModalWidget() == dialog)
                dialog->HandleCommand(TemplateDialog::IdCancel);
        });
    }

    ListDirectory folder;
    MessageRecorder boxes;
    // State and Fields are declared before the frame and so are destroyed after it, as the frame
    // and its handler refer to them.
    ProgramState State;
    PassDialogFields Fields;
    MainFrame frame{State, QStringLiteral("Ortolan")};
    // -1 means that no dialog was answered, which differs from a dialog with an empty list.
    int Offered = -1;
};

}

TEST_F(PassCommandTest, TheItemFollowsTheUpdateAfterASeparator)
{
    QMenu *satellites = frame.Popup(4);
    ASSERT_NE(satellites, nullptr);
    const QList<QAction *> actions = satellites->actions();
    const auto update = std::find_if(actions.begin(), actions.end(),
                                     [](QAction *a) { return a->data().toInt() == Cmd::SatelliteUpdate; });
    ASSERT_NE(update, actions.end());
    // Makes sure that both entries after the update exist before the iterators to them are
    // dereferenced.
    ASSERT_LT(update + 2, actions.end());
    EXPECT_TRUE((*(update + 1))->isSeparator());
    EXPECT_EQ((*(update + 2))->data().toInt(), Cmd::SatellitePasses);
    EXPECT_EQ((*(update + 2))->text(), QStringLiteral("&Überflüge..."));
    EXPECT_TRUE(frame.IsCommandEnabled(Cmd::SatellitePasses));
}

TEST_F(PassCommandTest, TheDialogOnTheStoreOpensTheWindowForTheCurrentLocation)
{
    // Without a store the dialog says how to get one, and no window opens.
    ChooseEverything();
    // The date is passed in, so the passes expected below do not depend on the day of the test
    // run.
    RunPassCommand(frame, Fields, QDate(2027, 3, 12));
    // 0 and not -1: the dialog did open, only without rows. Its refusal of OK is the one message.
    EXPECT_EQ(Offered, 0);
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(OpenChildren<PassWindow>(*frame.Client()).isEmpty());

    // The command looks for the store anew on each run, so a file written between two runs is
    // found by the second.
    ASSERT_TRUE(WriteAll("Bahnelemente.tle", FileBytes(QStringLiteral(ORTOLAN_ORBITS_DATA "/iss-like.tle"))));
    ChooseEverything();
    RunPassCommand(frame, Fields, QDate(2027, 3, 12));
    EXPECT_EQ(Offered, 1);
    const QList<PassWindow *> windows = OpenChildren<PassWindow>(*frame.Client());
    // Exactly one window also confirms that the cancelled run before left none behind.
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Überflüge über Wien"));
    // Date, place and zone match those of the listing test, so the first pass begins at the same
    // second.
    EXPECT_TRUE(windows[0]->Pane()->Lines().first().startsWith(QStringLiteral("ISS-LIKE                 12.03.2027  00:03:52")));
    // The first run was refused and stored no names, so this choice comes from the second run
    // alone.
    EXPECT_EQ(Fields.Chosen, QStringList({"ISS-LIKE"}));
}

TEST(PassHelp, TheCommandTheDialogAndTheWindowHaveTheirTopicsInBothBooks)
{
    for (const QString &book : {QStringLiteral(ORTOLAN_HELP_DIR "/"), QStringLiteral(ORTOLAN_HELP_DIR "/en/")}) {
        const HelpContextTable table = HelpContextTable::Load(book + QStringLiteral("kontexte.txt"));
        for (const auto &[context, target] : {std::pair{int(Cmd::SatellitePasses), "befehle.html#ueberfluege"},
                                              {PassDialog::HelpContextNumber, "ueberfluege.html#ueberfluege-dialog"},
                                              {PassWindow::HelpContextNumber, "ueberfluege.html#ueberfluege-fenster"}}) {
            EXPECT_EQ(table.Target(context), QString::fromLatin1(target)) << context;
            // A target consists of page and anchor: "ueberfluege.html#ueberfluege-dialog" opens
            // ueberfluege.html, which must then contain id="ueberfluege-dialog". A renamed anchor
            // therefore fails here even if the table still names the page.
            QFile page(book + table.Target(context).section('#', 0, 0));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << context;
            EXPECT_TRUE(QString::fromUtf8(page.readAll())
                            .contains(QStringLiteral("id=\"%1\"").arg(table.Target(context).section('#', 1))))
                << context;
        }
    }
}
