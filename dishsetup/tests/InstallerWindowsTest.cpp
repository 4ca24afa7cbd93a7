// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The motor and multifeed commands from their dialogs to their windows, the
// windows' text, CSV, copy and print (every word inside the page's
// printable area, in both languages), and the pointing dialog's offset
// helper.
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/HelpContextTable.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramState.h"
#include "app/Standort.h"
#include "app/TextPane.h"
#include "dish/WorldMagneticModel.h"
#include "dishsetup/DishPointingDialog.h"
#include "dishsetup/DishPointingFields.h"
#include "dishsetup/DishPointingWindow.h"
#include "dishsetup/InstallerCommands.h"
#include "dishsetup/InstallerFields.h"
#include "dishsetup/MotorDialog.h"
#include "dishsetup/MotorWindow.h"
#include "dishsetup/MultifeedDialog.h"
#include "dishsetup/MultifeedWindow.h"
#include "dishsetup/SunOutageCommands.h"
#include "platform/Printer.h"
#include "satellites/SatelliteSelection.h"
#include "testsupport/CsvRows.h"
#include "testsupport/ListDirectory.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/OpenChildren.h"
#include "testsupport/PageCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The tests pick satellites by their row, so the order counts. East is negative, which puts
// Intelsat 34 in the west. It and Optus D1 are there to be out of reach, for two different
// reasons.
constexpr char List[] = "Astra 1KR/1L/1M/1N\t-19.2\r\nHotbird 13B/13C/13E\t-13.0\r\nAstra 3B\t-23.5\r\n"
                        "Intelsat 34\t55.5\r\nOptus D1\t-160.0\r\n";

// The caller has to name the dialog type, as in AnswerNext<MotorDialog>, because it can't be
// deduced from a lambda. Call it before the command: the timer fires in the dialog's own event
// loop. If a dialog of another type is in front, the answer isn't run.
template <typename D> void AnswerNext(MainFrame &frame, std::function<void(D &)> answer)
{
    QTimer::singleShot(0, &frame, [answer] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget()))
            answer(*dialog);
    });
}

Standort Wien()
{
    Standort place;
    place.Ort = QStringLiteral("Wien");
    place.Laenge = -16.37;
    place.Breite = 48.2;
    place.Zeitzone = 1.0;
    return place;
}

// The words of every page that do not lie wholly inside the page less a
// margin of half a centimetre: a printer prints nothing nearer the edge.
QStringList WordsOutsideThePrintableArea(const QString &pdf)
{
    // 14 points of 1/72 inch are about 4.9 mm.
    constexpr double Margin = 14; // points
    // With -bbox the tool writes the size of each page and a box for each word, in points; the
    // last "-" sends that to the standard output.
    const QString boxes = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QStringList outside;
    // The size of the first page is used for the words of all pages, which fits as long as a
    // document keeps one paper size.
    const auto size = page.match(boxes);
    // The callers take an empty list as success, so output without a page must give an entry.
    if (!size.hasMatch())
        return {QStringLiteral("no page")};
    const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        // The captures are left, top, right and bottom. On a page 595 points wide a word may reach
        // to 581 at the right; one ending at 582 is reported.
        if (m.captured(1).toDouble() < Margin || m.captured(2).toDouble() < Margin
            || m.captured(3).toDouble() > width - Margin || m.captured(4).toDouble() > height - Margin)
            outside << m.captured(5);
    }
    return outside;
}

// Prints `window` to a PDF and gives its text, all pages.
QString PrintedText(TextResultWindow &window, Printer &printer, const QString &pdf, QStringList &outside)
{
    // `printer` has to be the one the window was built with; otherwise the window prints somewhere
    // else and the file read below isn't written.
    printer.SetOutputFile(pdf);
    printer.SetPrompting(false);
    window.show();
    // On failure `outside` keeps what it held before. The empty text is what tells the caller,
    // whose search for a phrase then fails.
    if (!window.HandleCommand(Cmd::Print))
        return {};
    outside = WordsOutsideThePrintableArea(pdf);
    return PdfPageTexts(pdf).join('\n').simplified();
}

// Holds what the commands work on: a frame, the fields the dialogs remember and the shared choice
// of satellite. The tests mostly call the commands directly with the list's path, so no place has
// to be set in the program's state.
class InstallerCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.Entered());
        ASSERT_TRUE(WriteAll("SATELLIT.DAT", List));
        frame.resize(1000, 750);
        frame.show();
    }

    QString ListFile() const { return QDir::current().filePath(QStringLiteral("SATELLIT.DAT")); }

    ListDirectory folder;
    MessageRecorder boxes;
    ProgramState State;
    MainFrame frame{State, QStringLiteral("Ortolan")};
    MotorFields Motor;
    MultifeedFields Feeds;
    SatelliteSelection Selection;
};

class SavingMotorWindow : public MotorWindow
{
public:
    SavingMotorWindow(const MotorReport &report, const QString &path) : MotorWindow(nullptr, nullptr, report), Path(path) {}

protected:
    // Answers the question for a file name, so that Save runs without a dialog.
    QString AskSaveFileName(const QString &) override { return Path; }

private:
    QString Path;
};

}

TEST_F(InstallerCommandTest, TheMotorDialogOpensTheListOfEverySatelliteWithItsReach)
{
    QString limit;
    AnswerNext<MotorDialog>(frame, [&](MotorDialog &dialog) {
        limit = dialog.Edit(MotorDialog::IdLimit)->text();
        // 30 replaces the default of 75, so that the test can tell a typed limit from the built-in
        // one.
        dialog.Edit(MotorDialog::IdLimit)->setText(QStringLiteral("30"));
        dialog.HandleCommand(TemplateDialog::IdOk);
    });
    RunMotorCommand(frame, Motor, Wien(), ListFile());
    EXPECT_EQ(limit, QStringLiteral("75"));
    const QList<MotorWindow *> windows = OpenChildren<MotorWindow>(*frame.Client());
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->objectName(), QStringLiteral("OXMOTORWIN"));
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Motoranlage in Wien"));
    EXPECT_EQ(windows[0]->HelpContext, MotorWindow::HelpContextNumber);
    const QStringList lines = windows[0]->Pane()->Lines();
    // The axis of a polar mount is raised by the latitude of the place, here 48.20°. The offset of
    // 7.15° comes from the satellites' finite distance, seen from that latitude.
    EXPECT_TRUE(lines.contains(QStringLiteral("  Polarhalterung: Achsenhöhe 48.20°, Deklinationsversatz 7.15°")));
    EXPECT_TRUE(lines.filter(QStringLiteral("Astra 1KR")).value(0).endsWith(QStringLiteral("ja")));
    // Intelsat 34 stands 55.5° + 16.37° = 71.87° west of the place's meridian: above the horizon
    // but beyond the limit of 30°. Optus D1 is 160° - 16.37° = 143.63° away to the east and below
    // the horizon. That is the reason given for it, although it exceeds the limit as well.
    EXPECT_TRUE(lines.filter(QStringLiteral("Intelsat 34")).value(0).endsWith(QStringLiteral("nein: Grenze")));
    EXPECT_TRUE(lines.filter(QStringLiteral("Optus D1")).value(0).endsWith(QStringLiteral("nein: Horizont")));
    EXPECT_EQ(Motor.Limit, QStringLiteral("30"));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(InstallerCommandTest, AListThatCannotBeReadOpensNoMotorWindow)
{
    AnswerNext<MotorDialog>(frame, [](MotorDialog &dialog) { dialog.HandleCommand(TemplateDialog::IdOk); });
    // The fixture doesn't write this file. The failure has to give one message and no empty
    // window.
    RunMotorCommand(frame, Motor, Wien(), QDir::current().filePath(QStringLiteral("FEHLT.DAT")));
    EXPECT_TRUE(OpenChildren<MotorWindow>(*frame.Client()).isEmpty());
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Fehler beim Lesen der Satellitendaten")));
}

TEST_F(InstallerCommandTest, TheMultifeedDialogRefusesTheSameSatelliteTwiceAndOpensTheWindow)
{
    bool sameCloses = true;
    QString main, second, third;
    AnswerNext<MultifeedDialog>(frame, [&](MultifeedDialog &dialog) {
        main = dialog.ListBox(MultifeedDialog::IdMain)->currentItem()->text();
        second = dialog.ListBox(MultifeedDialog::IdSecond)->currentItem()->text();
        third = dialog.ListBox(MultifeedDialog::IdThird)->currentItem()->text();
        // Row 0 is also the satellite at the focus, so the dialog must refuse to close. The
        // message is recorded, and the valid choice follows in the same dialog.
        dialog.ListBox(MultifeedDialog::IdSecond)->setCurrentRow(0);
        sameCloses = dialog.CanClose();
        dialog.ListBox(MultifeedDialog::IdSecond)->setCurrentRow(1);
        // The third list begins with the entry for none, so its rows lie one further down than in
        // the file: Astra 3B is row 2 there and row 3 here.
        dialog.ListBox(MultifeedDialog::IdThird)->setCurrentRow(3); // Astra 3B
        dialog.HandleCommand(TemplateDialog::IdOk);
    });
    RunMultifeedCommand(frame, Feeds, Selection, Wien(), ListFile());
    EXPECT_EQ(main, QStringLiteral("Astra 1KR/1L/1M/1N\t-19.2"));
    EXPECT_EQ(second, QStringLiteral("Hotbird 13B/13C/13E\t-13.0"));
    EXPECT_EQ(third, QStringLiteral("(keiner)"));
    EXPECT_FALSE(sameCloses);
    // Exactly one message: the refusal. Closing with the corrected choice must be silent.
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(boxes.Texts()[0], QStringLiteral("Der zweite Satellit muss ein anderer sein als der im Brennpunkt."));
    const QList<MultifeedWindow *> windows = OpenChildren<MultifeedWindow>(*frame.Client());
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(),
              QStringLiteral("Multifeed für Astra 1KR/1L/1M/1N + Hotbird 13B/13C/13E + Astra 3B in Wien"));
    const QStringList lines = windows[0]->Pane()->Lines();
    // One offset for each satellite beside the focus; the one at the focus has none.
    EXPECT_EQ(lines.filter(QStringLiteral("  LNB-Versatz")).size(), 2);
    // The reflector swaps the sides. From behind the dish, looking south, Hotbird at 13.0° east
    // lies to the right of Astra at 19.2°, so its feed sits on the left. Astra 3B at 23.5° lies to
    // the left and gets its feed on the right.
    EXPECT_TRUE(lines.filter(QStringLiteral("  Seite (von hinten)")).value(0).contains(QStringLiteral("mm links")));
    EXPECT_TRUE(lines.filter(QStringLiteral("  Seite (von hinten)")).value(1).contains(QStringLiteral("mm rechts")));
    // The satellite at the focus becomes the shared choice for the other dialogs, not the second
    // or third one.
    EXPECT_EQ(Selection.SatelliteName, QStringLiteral("Astra 1KR/1L/1M/1N"));

    // The next dialog keeps the choice.
    AnswerNext<MultifeedDialog>(frame, [&](MultifeedDialog &dialog) {
        second = dialog.ListBox(MultifeedDialog::IdSecond)->currentItem()->text();
        third = dialog.ListBox(MultifeedDialog::IdThird)->currentItem()->text();
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    // Feeds carries the two outer satellites over to this dialog.
    RunMultifeedCommand(frame, Feeds, Selection, Wien(), ListFile());
    EXPECT_EQ(second, QStringLiteral("Hotbird 13B/13C/13E\t-13.0"));
    EXPECT_EQ(third, QStringLiteral("Astra 3B\t-23.5"));
}

TEST_F(InstallerCommandTest, TheItemsEndTheSatelliteMenuAndHaveTheirHelp)
{
    RegisterInstallerCommands(frame.Handlers(), frame, Motor, Feeds, Selection);
    EXPECT_TRUE(frame.Handlers().Has(Cmd::MotorMount));
    EXPECT_TRUE(frame.Handlers().Has(Cmd::Multifeed));
    const QString help = QStringLiteral(ORTOLAN_HELP_DIR "/");
    // The German book lies in the help folder itself, the English one below it in en/. Both have
    // their own table, so a topic added to one book alone fails here.
    for (const QString &book : {help, help + QStringLiteral("en/")}) {
        const HelpContextTable table = HelpContextTable::Load(book + QStringLiteral("kontexte.txt"));
        for (const int context : {int(Cmd::MotorMount), int(Cmd::Multifeed), MotorDialog::HelpContextNumber,
                                  MultifeedDialog::HelpContextNumber, MotorWindow::HelpContextNumber,
                                  MultifeedWindow::HelpContextNumber}) {
            const QString target = table.Target(context);
            // The part before '#' is the page, the part after it the anchor that must appear there
            // as an id.
            QFile page(book + target.section('#', 0, 0));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << context;
            EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("id=\"%1\"").arg(target.section('#', 1))))
                << context;
        }
    }
}

TEST(InstallerWindows, SaveCopyAndPrintInsideThePageInBothLanguages)
{
    QTemporaryDir folder;
    MessageRecorder messages;
    const std::vector<SatelliteListEntry> satellites{{"Astra 1KR/1L/1M/1N", -19.2}, {"Hotbird 13B/13C/13E", -13},
                                                     {"A satellite with a long name", 55.5}, {"Optus D1", -160}};
    // The language is handed to the report itself, so this test needs no installed catalogue.
    const MotorReport german(48.2, -16.37, satellites, 75, "Wien", InterfaceLanguage::German);
    SavingMotorWindow csvWindow(german, folder.filePath(QStringLiteral("motor.csv")));
    csvWindow.show();
    ASSERT_TRUE(csvWindow.HandleCommand(Cmd::Save));
    const QList<QStringList> rows = CsvRowsByPython(folder.filePath(QStringLiteral("motor.csv")));
    // A row of heads and one for each of the four satellites, in the order of the list; Optus D1
    // is therefore row 4.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1].value(0), QStringLiteral("Astra 1KR/1L/1M/1N"));
    // Astra stands 19.2° - 16.37° = 2.83° east of the meridian. The motor has to turn a little
    // further, to about 3.1°, because the dish stands on the earth's surface and not at its
    // centre. The minus sign means east.
    EXPECT_TRUE(rows[1].value(2).startsWith(QStringLiteral("-3.")));
    // The table keeps the bare answer in this column, while the window's text joins it with the
    // reason.
    EXPECT_EQ(rows[4].value(4), QStringLiteral("nein"));
    ASSERT_TRUE(csvWindow.HandleCommand(Cmd::Copy));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Deklinationsversatz 7.15°")));

    const WorldMagneticModel model(qEnvironmentVariable("ORTOLAN_SOURCE_DIR").toStdString() + "/data",
                                   InterfaceLanguage::German);
    // Both passes write to the same three file names. That works because each PDF is read and
    // checked before the next pass writes over it.
    for (const InterfaceLanguage language : {InterfaceLanguage::German, InterfaceLanguage::English}) {
        const bool english = language == InterfaceLanguage::English;
        MultifeedSetup setup;
        setup.Latitude = 48.2;
        setup.Longitude = -16.37;
        setup.Satellites = {satellites[0], satellites[1], satellites[2]};
        setup.Dish = {80, 11.7};
        // Declared before the windows that get its address, and so destroyed after them.
        Printer printer;
        QStringList outside;
        MotorWindow motor(nullptr, &printer, MotorReport(48.2, -16.37, satellites, 75, "Wien", language));
        QString text = PrintedText(motor, printer, folder.filePath(QStringLiteral("motor.pdf")), outside);
        // Phrases are compared after the spaces and line ends have been folded, so a wrapped line
        // or a new page doesn't matter. Each phrase exists in one language and thereby proves
        // which one was printed.
        EXPECT_TRUE(text.contains(english ? QStringLiteral("no: horizon") : QStringLiteral("nein: Horizont"))) << text.toStdString();
        EXPECT_TRUE(outside.isEmpty()) << outside.join(' ').toStdString();
        MultifeedWindow feeds(nullptr, &printer, MultifeedReport(setup, "Wien", language));
        text = PrintedText(feeds, printer, folder.filePath(QStringLiteral("multifeed.pdf")), outside);
        // The full stop is part of the phrase, so the sentence must have been printed to its end.
        EXPECT_TRUE(text.contains(english ? QStringLiteral("rough figure.") : QStringLiteral("grober Richtwert."))) << text.toStdString();
        EXPECT_TRUE(outside.isEmpty()) << outside.join(' ').toStdString();
        DishPointingRequest request;
        request.Latitude = 48.2;
        request.Longitude = -16.37;
        request.Zone = 1;
        request.SatelliteLongitude = -19.2;
        request.Year = 2027;
        request.Month = 3;
        request.Offset = 23.5;
        DishPointingWindow pointing(nullptr, &printer, request, model, QStringLiteral("Astra 1KR"), QStringLiteral("Wien"),
                                    language);
        text = PrintedText(pointing, printer, folder.filePath(QStringLiteral("pointing.pdf")), outside);
        EXPECT_TRUE(text.contains(english ? QStringLiteral("Motor angle (USALS)") : QStringLiteral("Motorwinkel (USALS)")))
            << text.toStdString();
        EXPECT_TRUE(outside.isEmpty()) << outside.join(' ').toStdString();
    }
    EXPECT_TRUE(messages.Seen().isEmpty());
}

TEST_F(InstallerCommandTest, TheMeasuredRimFillsTheOffsetAngle)
{
    DishPointingFields fields;
    QString offset, afterBad;
    AnswerNext<DishPointingDialog>(frame, [&](DishPointingDialog &dialog) {
        QLineEdit *width = dialog.Edit(DishPointingDialog::IdDishWidth);
        QLineEdit *height = dialog.Edit(DishPointingDialog::IdDishHeight);
        width->setText(QStringLiteral("55"));
        // setText doesn't send textEdited, which Qt keeps for typing by the user. The test sends
        // it so that the dialog works out the angle.
        emit width->textEdited(width->text());
        height->setText(QStringLiteral("60"));
        emit height->textEdited(height->text());
        // An offset dish hangs tilted so that its taller rim looks round: the angle is
        // arccos(width / height), here arccos(55 / 60) = 23.6°.
        offset = dialog.Edit(DishPointingDialog::IdOffset)->text();
        // A height that isn't a number must leave the last good angle in the field, not clear it
        // or set it to zero.
        height->setText(QStringLiteral("x"));
        emit height->textEdited(height->text());
        afterBad = dialog.Edit(DishPointingDialog::IdOffset)->text();
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    const Standort place = Wien();
    // The folder of the model may stay empty, since the dialog is cancelled and no window asks for
    // a compass direction.
    RunDishPointingCommand(frame, fields, Selection, {place, QDate(2027, 3, 1), QString(), ListFile()});
    EXPECT_EQ(offset, QStringLiteral("23.6"));
    EXPECT_EQ(afterBad, QStringLiteral("23.6"));
}
