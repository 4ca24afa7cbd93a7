// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramPaths.h"
#include "app/Standort.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "starcatalogue/StarCatalogue.h"
#include "sky/PlanetTableDialog.h"
#include "sky/PlanetTableWindow.h"
#include "sky/RealTimeSkyWindow.h"
#include "app/ProgramState.h"
#include "sky/ChartLayers.h"
#include "sky/SkyDialogFields.h"
#include "sky/SkyCommands.h"
#include "sky/SkyDialog.h"
#include "sky/SkyWindow.h"
#include "testsupport/CsvRows.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/OpenChildren.h"
#include "testsupport/PageCheck.h"

#include <QApplication>
#include <QDate>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <QToolTip>
#include <QHelpEvent>

#include <gtest/gtest.h>

namespace {

// The tests run the planet commands as a user would and then look at the windows, the settings
// file, the clipboard and the printed page. A test that opens a dialog first queues an answer on a
// zero timer and then issues the command; the dialog's own event loop fires the timer, so the
// command returns with the dialog already answered. The fixture's temporary settings file outlives
// the frame, which lets a test destroy the frame, start again and check what was remembered. Some
// tests build a table or sky window directly from a SkyRequest and need no frame.
const QString Key = QStringLiteral("Planeten zeigen");
const QString Section = QStringLiteral("Einstellungen");

// Answers the next modal dialog with the moment of the Venus-Jupiter
// gathering of 1 March 2023, 19:00, zone 1; its caption goes to `caption`.
void AnswerWithTheGathering(MainFrame &frame, QString *caption = nullptr)
{
    // The timer has to be queued before the command that opens the dialog, because that command
    // blocks until the dialog closes. It fires once: if no TemplateDialog is modal at that moment,
    // the answer is lost. `caption` is captured as a pointer and must still exist then.
    QTimer::singleShot(0, &frame, [caption] {
        auto *dialog = qobject_cast<TemplateDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (caption)
            *caption = dialog->windowTitle();
        dialog->Edit(SkyDialog::IdYear)->setText("2023");
        dialog->Edit(SkyDialog::IdMonth)->setText("3");
        dialog->Edit(SkyDialog::IdDay)->setText("1");
        dialog->Edit(SkyDialog::IdTime)->setText("19:00");
        dialog->Edit(SkyDialog::IdZone)->setText("1");
        dialog->HandleCommand(TemplateDialog::IdOk);
    });
}

// Runs `answer` on the next modal dialog.
void AnswerNextDialog(MainFrame &frame, std::function<void(TemplateDialog &)> answer)
{
    // The callable is copied into the timer's lambda, so a temporary may be passed. Whatever it
    // captures by reference must live until the dialog has been answered.
    QTimer::singleShot(0, &frame, [answer] {
        if (auto *dialog = qobject_cast<TemplateDialog *>(QApplication::activeModalWidget()))
            answer(*dialog);
    });
}

// Texts come in the order year, month, day, time, zone, so they compare directly with a list such
// as 2023, 3, 1, 21:00, 1.
QStringList Entries(TemplateDialog &dialog)
{
    QStringList texts;
    for (int id : {SkyDialog::IdYear, SkyDialog::IdMonth, SkyDialog::IdDay, SkyDialog::IdTime, SkyDialog::IdZone})
        texts << dialog.Edit(id)->text();
    return texts;
}

// A table whose save dialog answers with a fixed path.
class SavingTable : public PlanetTableWindow
{
public:
    SavingTable(Printer *printer, const SkyRequest &request, const QString &path)
        : PlanetTableWindow(nullptr, printer, request), Path(path)
    {
    }

protected:
    // Replaces the question for a file name, so that Cmd::Save runs through without anyone at the
    // keyboard.
    QString AskSaveFileName(const QString &) override { return Path; }

private:
    QString Path;
};

// The frame is declared last and therefore destroyed first, while the state, fields, layers and
// catalogue handed to it and to its command handlers still exist. Those objects belong to the
// fixture and survive a frame.reset().
class PlanetCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any frame exists, because the frame reads this file while it is being
        // constructed.
        State.Paths.SettingsFile = Folder.filePath(QStringLiteral("ortolanx.ini"));
    }
    // Kept apart from SetUp so that a test can change the settings path first or start twice. A
    // test starting again resets the old frame beforehand; the assignment alone would build the
    // new frame while the old one was still alive.
    void Start()
    {
        frame = std::make_unique<MainFrame>(State, QStringLiteral("Ortolan"));
        // The frame has read the location of the settings file.
        State.CurrentStandort = Standort();
        State.CurrentStandort.Ort = QStringLiteral("Wien");
        // East is negative here: -16.37 is shown as "16.37 Ost" in the table's header.
        State.CurrentStandort.Laenge = -16.37;
        State.CurrentStandort.Breite = 48.2;
        State.CurrentStandort.Zeitzone = 1.0;
        RegisterSkyCommands(frame->Handlers(), *frame, Fields, Layers, Catalogue);
        frame->resize(1000, 750);
        frame->show();
    }
    // Asks the frame's client area afresh on each call, so the frame must exist. The pointers
    // belong to the open windows and dangle once the frame is reset.
    template <typename W> QList<W *> Windows() const { return OpenChildren<W>(*frame->Client()); }

    QTemporaryDir Folder;
    MessageRecorder boxes;
    ProgramState State;
    SkyDialogFields Fields;
    ChartLayers Layers;
    std::optional<StarCatalogue> Catalogue;
    std::unique_ptr<MainFrame> frame;
};

}

TEST_F(PlanetCommandTest, TheToggleIsOnAtFirstAndKeepsItsStateInTheSettingsFile)
{
    Start();
    EXPECT_TRUE(frame->IsCommandChecked(Cmd::PlanetsShown));
    frame->Command(Cmd::RealTimeSky);
    ASSERT_EQ(Windows<RealTimeSkyWindow>().size(), 1);
    // The reference stays on this one window, so the check after the toggle proves that an open
    // chart was changed, not that a new one was opened.
    const RealTimeSkyWindow &sky = *Windows<RealTimeSkyWindow>()[0];
    EXPECT_TRUE(sky.Chart().Layers().Planets);

    frame->Command(Cmd::PlanetsShown);
    EXPECT_FALSE(frame->IsCommandChecked(Cmd::PlanetsShown));
    EXPECT_FALSE(sky.Chart().Layers().Planets) << "open charts follow at once";
    // The fallback 7 is neither 0 nor 1, so a missing entry cannot pass for a stored state.
    EXPECT_EQ(IniFile(State.Paths.SettingsFile).ReadInt(Section, Key, 7), 0);

    // A new start reads it back.
    frame.reset();
    Start();
    EXPECT_FALSE(frame->IsCommandChecked(Cmd::PlanetsShown));
    QString caption;
    AnswerWithTheGathering(*frame, &caption);
    frame->Command(Cmd::Sky);
    EXPECT_EQ(caption, QStringLiteral("Himmel grafisch darstellen"));
    ASSERT_EQ(Windows<SkyWindow>().size(), 1);
    // A chart opened while the toggle is off starts without planets; the next command then
    // switches them on in this same window.
    EXPECT_FALSE(Windows<SkyWindow>()[0]->Chart().Layers().Planets);

    frame->Command(Cmd::PlanetsShown);
    EXPECT_TRUE(frame->IsCommandChecked(Cmd::PlanetsShown));
    EXPECT_TRUE(Windows<SkyWindow>()[0]->Chart().Layers().Planets);
    EXPECT_EQ(IniFile(State.Paths.SettingsFile).ReadInt(Section, Key, 7), 1);
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(PlanetCommandTest, AnUnwritableSettingsFileIsReportedAndTheStateStays)
{
    // The subfolder "fehlt" is never created inside the temporary folder, so the file cannot be
    // written there. The path must be changed before Start().
    State.Paths.SettingsFile = Folder.filePath(QStringLiteral("fehlt/ortolanx.ini"));
    Start();
    frame->Command(Cmd::PlanetsShown);
    // The toggle was on at the start and the command tried to turn it off; as the new state could
    // not be stored, it remains on.
    EXPECT_TRUE(frame->IsCommandChecked(Cmd::PlanetsShown));
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Die Einstellung kann nicht"))) << boxes.Texts()[0].toStdString();
}

TEST_F(PlanetCommandTest, TheTableShowsWhatIsUpTonightAndPrintsSavesAndCopiesIt)
{
    Start();
    QString caption;
    AnswerWithTheGathering(*frame, &caption);
    frame->Command(Cmd::PlanetTable);
    EXPECT_EQ(caption, QStringLiteral("Planetentabelle"));
    ASSERT_EQ(Windows<PlanetTableWindow>().size(), 1);
    PlanetTableWindow &table = *Windows<PlanetTableWindow>()[0];
    EXPECT_EQ(table.objectName(), "OXPLANETENWIN");
    // The title pads day and month to two digits although the dialog was given "1" and "3".
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Planeten über Wien am 01.03.2023 19:00"));
    EXPECT_EQ(table.HelpContext, 2555);
    const QStringList head = table.Header()->LinesInUse();
    // Four lines describe the zone and place, and the fifth holds the column titles.
    ASSERT_EQ(head.size(), 5);
    EXPECT_EQ(head[0], QStringLiteral("  Zeitzone = UTC plus 1.0 Stunde"));
    EXPECT_EQ(head[1], QStringLiteral("  Länge    = 16.37 Ost"));
    EXPECT_EQ(head[2], QStringLiteral("  Breite   = 48.20 Nord"));
    EXPECT_EQ(head[3], QStringLiteral("  Ort      = Wien"));
    EXPECT_TRUE(head[4].contains(QStringLiteral("Aufg.")));
    const QStringList &lines = table.Pane()->Lines();
    ASSERT_EQ(lines.size(), 14) << "two lines a planet";
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("  Venus   261.2° (W)"))) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("          abends im Westen"));
    EXPECT_EQ(lines[7], QStringLiteral("          abends im Westen")) << "Jupiter";
    EXPECT_EQ(lines[9], QStringLiteral("          nicht zu sehen, zu nah an der Sonne")) << "Saturn";
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 77) << "a printed page holds the line: " << line.toStdString();

    ASSERT_TRUE(table.HandleCommand(Cmd::Copy));
    const QString copied = QGuiApplication::clipboard()->text();
    // The clipboard text ends its lines with CR LF, so two neighbouring pane lines are found
    // joined by that pair.
    EXPECT_TRUE(copied.contains(lines[2] + "\r\n" + lines[3] + "\r\n")) << copied.toStdString();
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(PlanetCommandTest, TheTableWindowPrintsAndSavesTextAndCsv)
{
    const QString pdf = Folder.filePath(QStringLiteral("planeten.pdf"));
    Printer printer;
    printer.SetOutputFile(pdf);
    // Without the prompt, and with a file as output, Cmd::Print finishes without a dialog and
    // leaves a PDF to read back.
    printer.SetPrompting(false);
    // The fields run longitude, latitude, zone, place, hour, day, month, year: 19:00 on 1 March
    // 2023.
    const SkyRequest request{-16.37, 48.2, 1.0, QStringLiteral("Wien"), 19.0, 1, 3, 2023};
    const QString csv = Folder.filePath(QStringLiteral("planeten.csv"));
    SavingTable window(&printer, request, csv);
    window.show();
    ASSERT_TRUE(window.HandleCommand(Cmd::Print));
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("Jupiter"))) << pages[0].toStdString();
    // The header pads its labels with blanks; simplified() reduces each run to one, so "Ort      =
    // Wien" is found as "Ort = Wien".
    EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("Ort = Wien"))) << pages[0].toStdString();

    EXPECT_TRUE(window.FileText().contains(QStringLiteral("abends im Westen")));
    ASSERT_TRUE(window.HandleCommand(Cmd::Save));
    const QList<QStringList> rows = CsvRowsByPython(csv);
    // One heading row and seven planets make eight rows. Row 0 is the heading, so Venus, the
    // second planet, is row 2.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[2].mid(0, 4), QStringList({"2023-03-01", "19:00", "Wien", "Venus"}));
    EXPECT_EQ(rows[2].last(), QStringLiteral("abends im Westen"));
}

TEST_F(PlanetCommandTest, OutsideTheTheorysYearsTheTableSaysSo)
{
    // The year 3500 lies beyond the upper limit of 3000 named in the message.
    const SkyRequest request{-16.37, 48.2, 1.0, QStringLiteral("Wien"), 19.0, 1, 3, 3500};
    PlanetTableWindow window(nullptr, nullptr, request);
    window.show();
    // The column titles are left out when there are no planet rows, which leaves the four lines on
    // zone and place.
    EXPECT_EQ(window.Header()->LinesInUse().size(), 4);
    ASSERT_EQ(window.Pane()->Lines().size(), 2);
    EXPECT_TRUE(window.Pane()->Lines()[1].contains(QStringLiteral("nur für die Jahre 1000 bis 3000")));
}

TEST(PlanetTooltip, RestingOnVenusInTheSkyWindowNamesIt)
{
    const SkyRequest request{-16.37, 48.2, 1.0, QStringLiteral("Wien"), 19.0, 25, 2, 2023};
    SkyWindow window(nullptr, QStringLiteral("Himmel"), nullptr, request);
    window.SetLayers({.Planets = true});
    window.resize(720, 420);
    window.show();
    const ChartPlanet &venus = window.Chart().PlanetRecord(Planet::Venus);
    // The mouse position is computed from the chart's own azimuth and elevation for Venus, with
    // the centre and radius the window draws with, so it follows the planet if the calculated
    // place shifts slightly.
    const QPoint at = SkyChart::ProjectOn(QPoint(SkyViewWindow::ChartCentre, SkyViewWindow::ChartCentre),
                                          SkyViewWindow::ChartRadius, venus.Azimuth, venus.Elevation);
    // A help event carries the point twice, in window and in screen coordinates; both must mean
    // the same spot.
    QHelpEvent rest(QEvent::ToolTip, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &rest);
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Venus\nHöhe 11.1"))) << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::isVisible());

    QHelpEvent away(QEvent::ToolTip, QPoint(600, 400), window.mapToGlobal(QPoint(600, 400)));
    QApplication::sendEvent(&window, &away);
    // Qt may take a moment to hide a tooltip, so the test polls for up to two seconds instead of
    // looking once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << "nothing to name there";
}

TEST(PlanetTableDialog, AWholeHourAloneMeansThatHour)
{
    // An hour from 0 to 23, with or without a trailing colon, becomes a padded full hour: "9"
    // gives "09:00". Other input comes back as typed: "24" is no hour of the day, "2130" has no
    // colon, and empty text stays empty.
    const struct { const char *Typed, *Read; } cases[] = {
        {"21", "21:00"}, {"21:", "21:00"}, {"9", "09:00"}, {"0", "00:00"},
        {"24", "24"},    {"21:30", "21:30"}, {"", ""},      {"2130", "2130"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlanetTableDialog::WholeHourTime(QString::fromLatin1(c.Typed)), QString::fromLatin1(c.Read)) << c.Typed;
}

TEST_F(PlanetCommandTest, TheTablesDialogKeepsItsEntriesForTheRunAndTheNextOne)
{
    Start();
    AnswerNextDialog(*frame, [](TemplateDialog &dialog) {
        dialog.Edit(SkyDialog::IdYear)->setText("2023");
        dialog.Edit(SkyDialog::IdMonth)->setText("3");
        dialog.Edit(SkyDialog::IdDay)->setText("1");
        dialog.Edit(SkyDialog::IdTime)->setText("21");
        dialog.Edit(SkyDialog::IdZone)->setText("1");
        dialog.HandleCommand(TemplateDialog::IdOk);
    });
    frame->Command(Cmd::PlanetTable);
    ASSERT_EQ(Windows<PlanetTableWindow>().size(), 1) << "21 is taken as 21:00";
    EXPECT_EQ(Windows<PlanetTableWindow>()[0]->windowTitle(), QStringLiteral("Planeten über Wien am 01.03.2023 21:00"));
    // The completed time is stored, not the "21" that was typed.
    EXPECT_EQ(IniFile(State.Paths.SettingsFile).ReadString(QStringLiteral("Planetentabelle"), QStringLiteral("Zeit"),
                                                           QString(), 16),
              QStringLiteral("21:00"));

    const QStringList kept{"2023", "3", "1", "21:00", "1"};
    QStringList shown;
    // The dialog is cancelled after reading, so this look at the entries opens no further table.
    // `shown` is filled before the command below returns.
    AnswerNextDialog(*frame, [&shown](TemplateDialog &dialog) {
        shown = Entries(dialog);
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    frame->Command(Cmd::PlanetTable);
    EXPECT_EQ(shown, kept) << "for the run";

    // The sky's own dialog still starts from today.
    AnswerNextDialog(*frame, [&shown](TemplateDialog &dialog) {
        shown = Entries(dialog);
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    frame->Command(Cmd::Sky);
    // value(0) yields an empty string if no dialog was answered, so the check fails instead of
    // reading past an empty list.
    EXPECT_EQ(shown.value(0), QString::number(QDate::currentDate().year()));

    // The old frame goes before the new one is built, so the entries are asked for in a fresh
    // start on the same settings file.
    frame.reset();
    Start();
    AnswerNextDialog(*frame, [&shown](TemplateDialog &dialog) {
        shown = Entries(dialog);
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    frame->Command(Cmd::PlanetTable);
    EXPECT_EQ(shown, kept) << "from the settings file";
    EXPECT_TRUE(boxes.Texts().isEmpty());
}
