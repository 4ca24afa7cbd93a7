// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/HelpContextTable.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/Standort.h"
#include "app/StatusWindow.h"
#include "app/TextPane.h"
#include "dish/WorldMagneticModel.h"
#include "testsupport/ListDirectory.h"
#include "platform/Printer.h"
#include "satellites/SatelliteSelection.h"
#include "dishsetup/DishPointingDialog.h"
#include "dishsetup/DishPointingFields.h"
#include "dishsetup/DishPointingWindow.h"
#include "app/ProgramState.h"
#include "dishsetup/SunOutageFields.h"
#include "dishsetup/SunOutageCommands.h"
#include "testsupport/CsvRows.h"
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
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// The data folder of the source tree, which holds the real model files. If the variable isn't set,
// the path shrinks to "/data" and the tests that need the model fail on it.
QString ModelFolder()
{
    return qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + QStringLiteral("/data");
}

// Runs `answer` on the next dish pointing dialog of the frame.
void AnswerNextDialog(MainFrame &frame, std::function<void(DishPointingDialog &)> answer)
{
    // A timer of zero fires as soon as an event loop runs, and that is the modal dialog's own
    // loop. So this has to be called before the command that opens the dialog, once per dialog.
    // `answer` is copied into the timer because this function returns before it fires. The answer
    // must end by closing the dialog, or the command under test doesn't come back.
    QTimer::singleShot(0, &frame, [answer] {
        if (auto *dialog = qobject_cast<DishPointingDialog *>(QApplication::activeModalWidget()))
            answer(*dialog);
    });
}

// Runs the command in a real main frame, with a satellite file in the current directory and
// recorded message boxes. State stands before frame because the frame is built on it.
class DishPointingCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.Entered());
        // A tab parts name and longitude, and east counts as negative: -19.2 is shown as 19.2°
        // Ost. The order matters, since the tests pick rows by number: Astra is row 0, Hotbird row
        // 1.
        ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra 1KR/1L/1M/1N\t-19.2\r\nHotbird 13B/13C/13E\t-13.0\r\n"));
        Wien.Ort = QStringLiteral("Wien");
        Wien.Laenge = -16.37;
        Wien.Breite = 48.2;
        Wien.Zeitzone = 1.0;
        RegisterSunOutageCommands(frame.Handlers(), frame, OutageFields, fields, Selection);
        frame.resize(1000, 750);
        frame.show();
    }

    // The day is fixed so that the declination line can be compared with its date. The model
    // folder is left to the test, which can point it at a folder without a model or with a damaged
    // one.
    DishPointingContext Context(const QString &modelFolder) const
    {
        return {Wien, QDate(2026, 7, 1), modelFolder, QDir::current().filePath(QStringLiteral("SATELLIT.DAT"))};
    }

    QList<DishPointingWindow *> Windows() const { return OpenChildren<DishPointingWindow>(*frame.Client()); }

    ListDirectory folder;
    MessageRecorder boxes;
    ProgramState State;
    MainFrame frame{State, QStringLiteral("Ortolan")};
    Standort Wien;
    DishPointingFields fields;
    SunOutageFields OutageFields;
    SatelliteSelection Selection;
};

// The same place, satellite and day as in the fixture, for windows built without dialog or frame.
// With these figures the azimuth is 176.21° and the elevation 34.60°, the numbers which the
// expectations below build on.
DishPointingRequest AstraFromWien(double offset = 0)
{
    DishPointingRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = -19.2;
    request.Day = 1;
    request.Month = 7;
    request.Year = 2026;
    request.Offset = offset;
    return request;
}

// A window whose save dialog answers with a fixed path.
class SavingWindow : public DishPointingWindow
{
public:
    // The semicolon and the quotation marks in the name are there for the CSV test: a writer that
    // didn't quote the field would split it or lose the marks. Path may be set after the base
    // class, as the name is first asked for on Save.
    SavingWindow(const WorldMagneticModel &model, const QString &path)
        : DishPointingWindow(nullptr, nullptr, AstraFromWien(25), model, QStringLiteral("Astra; \"1KR\""),
                             QStringLiteral("Wien")),
          Path(path)
    {
    }

protected:
    // Stands in for the file dialog, so that saving runs unattended. The ending of the path
    // decides the format: the test gets text for .txt and a table for .csv.
    QString AskSaveFileName(const QString &) override { return Path; }

private:
    QString Path;
};

// A file that can't be opened gives empty bytes, so the caller's search for a line fails instead
// of the test crashing.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

TEST_F(DishPointingCommandTest, TheItemFollowsTheSunOutagesAfterASeparatorWithItsHint)
{
    QMenu *satellites = frame.Popup(4);
    ASSERT_NE(satellites, nullptr);
    QList<int> ids;
    // Separators go in as 0, so one comparison checks both the order of the items and the lines
    // between them.
    for (QAction *action : satellites->actions())
        ids << (action->isSeparator() ? 0 : action->data().toInt());
    // Just the first nine entries are compared; items added to the end of the menu don't disturb
    // this test. The pointing item is the ninth, hence index 8 below.
    EXPECT_EQ(ids.mid(0, 9), QList<int>({Cmd::SatelliteList, 0, Cmd::SatelliteSky, 0, Cmd::SatelliteMap, 0,
                                         Cmd::SunOutage, 0, Cmd::DishPointing}));
    QAction *item = satellites->actions().at(8);
    EXPECT_EQ(item->text(), QStringLiteral("&Antennenausrichtung..."));
    EXPECT_TRUE(frame.IsCommandEnabled(Cmd::DishPointing));
    // Sent by hand in place of a mouse resting on the item; the frame answers it with the hint in
    // the status line.
    emit satellites->hovered(item);
    EXPECT_EQ(frame.StatusLine()->Text(),
              QStringLiteral("Antenne ausrichten: Azimut, Kompass, Höhe, Feeddrehung und freie Sicht zum Satelliten"));
}

TEST_F(DishPointingCommandTest, TheDialogStartsAtTheSatelliteChosenLastAndOpensTheWindowOnOk)
{
    // Hotbird is the second line of the file. A dialog that ignored the earlier choice and began
    // at the first row would show Astra and fail here.
    Selection.Choose(QStringLiteral("Hotbird 13B/13C/13E\t-13.0"));
    QString chosen, offset, status;
    AnswerNextDialog(frame, [&](DishPointingDialog &dialog) {
        chosen = dialog.ListBox(DishPointingDialog::IdSatellite)->currentItem()->text();
        offset = dialog.Edit(DishPointingDialog::IdOffset)->text();
        // Read while the dialog is still open, because this text belongs to the time of the
        // dialog.
        status = frame.StatusLine()->Text();
        // Typed with a decimal comma on purpose: the window must show it as 22.5°, while the field
        // keeps the text as it was typed, which the second dialog checks.
        dialog.Edit(DishPointingDialog::IdOffset)->setText(QStringLiteral("22,5"));
        dialog.HandleCommand(TemplateDialog::IdOk);
    });
    RunDishPointingCommand(frame, fields, Selection, Context(ModelFolder()));
    EXPECT_EQ(chosen, QStringLiteral("Hotbird 13B/13C/13E\t-13.0"));
    EXPECT_EQ(offset, "0");
    EXPECT_EQ(status, QStringLiteral("Antennenausrichtung für Wien"));
    ASSERT_EQ(Windows().size(), 1);
    const DishPointingWindow &window = *Windows()[0];
    EXPECT_EQ(window.objectName(), "OXDISHPOINTWIN");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Antennenausrichtung für Hotbird 13B/13C/13E in Wien"));
    const QStringList &lines = window.Pane()->Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("  Satellit         = Hotbird 13B/13C/13E, 13.0° Ost")));
    // value(0) gives an empty string when no line matches, so a missing line fails the check
    // without an access outside the list.
    EXPECT_TRUE(lines.filter(QStringLiteral("  Halterungshöhe   = ")).value(0).endsWith("(Offsetwinkel 22.5°)"));
    EXPECT_TRUE(lines.filter(QStringLiteral("  Missweisung      = ")).value(0).endsWith("(WMM2025, 01.07.2026)"));
    EXPECT_TRUE(boxes.Texts().isEmpty());

    // The next dialog keeps this one's choice and values.
    AnswerNextDialog(frame, [&](DishPointingDialog &dialog) {
        chosen = dialog.ListBox(DishPointingDialog::IdSatellite)->currentItem()->text();
        offset = dialog.Edit(DishPointingDialog::IdOffset)->text();
        // Cancel must open nothing: the count of windows stays at the one from the first run.
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    RunDishPointingCommand(frame, fields, Selection, Context(ModelFolder()));
    EXPECT_EQ(offset, "22,5");
    EXPECT_EQ(chosen, QStringLiteral("Hotbird 13B/13C/13E\t-13.0"));
    EXPECT_EQ(Windows().size(), 1);

    // A satellite chosen in another dialog since comes first, and the one
    // chosen here becomes the current choice of every satellite dialog.
    Selection.Choose(QStringLiteral("Astra 1KR/1L/1M/1N\t-19.2"));
    AnswerNextDialog(frame, [&](DishPointingDialog &dialog) {
        chosen = dialog.ListBox(DishPointingDialog::IdSatellite)->currentItem()->text();
        dialog.ListBox(DishPointingDialog::IdSatellite)->setCurrentRow(1);
        dialog.HandleCommand(TemplateDialog::IdOk);
    });
    RunDishPointingCommand(frame, fields, Selection, Context(ModelFolder()));
    EXPECT_EQ(chosen, QStringLiteral("Astra 1KR/1L/1M/1N\t-19.2"));
    // The choice is stored split up, the name without the tab and the longitude as a number,
    // although the list shows both in one line.
    EXPECT_EQ(Selection.SatelliteName, QStringLiteral("Hotbird 13B/13C/13E"));
    EXPECT_EQ(Selection.SatelliteLongitude, -13.0);
}

TEST_F(DishPointingCommandTest, AnOffsetBeyondItsRangeKeepsTheDialogOpen)
{
    // Begins as true, so the test also fails if the dialog never appeared and the answer didn't
    // run.
    bool closes = true;
    AnswerNextDialog(frame, [&](DishPointingDialog &dialog) {
        dialog.Edit(DishPointingDialog::IdOffset)->setText(QStringLiteral("36"));
        // Asks the check directly and then leaves by Cancel. OK with a refused value would keep
        // the dialog open and the command waiting.
        closes = dialog.CanClose();
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    RunDishPointingCommand(frame, fields, Selection, Context(ModelFolder()));
    EXPECT_FALSE(closes);
    EXPECT_FALSE(boxes.Texts().isEmpty());
    EXPECT_TRUE(Windows().isEmpty());
}

TEST_F(DishPointingCommandTest, WithoutTheModelAMessageNamesItAndTheCompassIsNotKnown)
{
    AnswerNextDialog(frame, [](DishPointingDialog &dialog) { dialog.HandleCommand(TemplateDialog::IdOk); });
    // The current directory holds the satellite file but no model. The command still has to open
    // its window, since direction and elevation don't need the magnetic field.
    RunDishPointingCommand(frame, fields, Selection, Context(QDir::currentPath()));
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Das Magnetfeldmodell ")));
    EXPECT_TRUE(boxes.Texts()[0].endsWith(QStringLiteral("Die Kompassrichtung kann nicht berechnet werden.")));
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_TRUE(Windows()[0]->Pane()->Lines().contains(QStringLiteral("  Kompassrichtung  = nicht bekannt")));
}

// A model that gives a field no earth has is refused like a missing one:
// the message names its coefficient file and the compass is not known.
TEST_F(DishPointingCommandTest, ADamagedModelIsNamedAndTheCompassIsNotKnown)
{
    // The description file stays intact and the coefficient file alone is changed, so the message
    // must name the one ending in .cof.
    ASSERT_TRUE(QFile::copy(ModelFolder() + QStringLiteral("/wmm2025.wmm"), QStringLiteral("wmm2025.wmm")));
    QFile coefficients(ModelFolder() + QStringLiteral("/wmm2025.wmm.cof"));
    ASSERT_TRUE(coefficients.open(QIODevice::ReadOnly));
    QByteArray bytes = coefficients.readAll();
    // 1e308 is still a finite double, so a test for infinity or not-a-number on the coefficient
    // itself wouldn't catch it; the model has to notice that the resulting field is impossible.
    const double huge = 1e308; // in place of g(1,0)
    // Overwrites eight bytes in place, from 24 to 31. The length of the file stays the same, so
    // the refusal can't come from a file that is too short.
    std::memcpy(bytes.data() + 24, &huge, sizeof huge);
    ASSERT_TRUE(WriteAll(QStringLiteral("wmm2025.wmm.cof"), bytes));
    AnswerNextDialog(frame, [](DishPointingDialog &dialog) { dialog.HandleCommand(TemplateDialog::IdOk); });
    RunDishPointingCommand(frame, fields, Selection, Context(QDir::currentPath()));
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(
        QStringLiteral("Das Magnetfeldmodell %1 ist beschädigt").arg(QDir::current().filePath(QStringLiteral("wmm2025.wmm.cof")))))
        << boxes.Texts()[0].toStdString();
    ASSERT_EQ(Windows().size(), 1);
    const QStringList lines = Windows()[0]->Pane()->Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("  Kompassrichtung  = nicht bekannt")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  Missweisung      = nicht bekannt (Magnetfeldmodell nicht gelesen)")));
}

// The command finds the model as it finds the satellite file.
TEST_F(DishPointingCommandTest, TheRegisteredCommandOpensTheWindowForToday)
{
    // The model consists of two files and both have to lie beside the satellite file.
    for (const QString &name : {QStringLiteral("wmm2025.wmm"), QStringLiteral("wmm2025.wmm.cof")})
        ASSERT_TRUE(QFile::copy(ModelFolder() + "/" + name, name));
    AnswerNextDialog(frame, [](DishPointingDialog &dialog) { dialog.HandleCommand(TemplateDialog::IdOk); });
    // Set after the commands were registered in SetUp: the command has to read the place when it
    // runs, not when it is registered.
    State.CurrentStandort = Wien;
    frame.Command(Cmd::DishPointing);
    ASSERT_EQ(Windows().size(), 1);
    // Nothing was chosen before, so the dialog starts at the first satellite of the file.
    EXPECT_EQ(Windows()[0]->windowTitle(), QStringLiteral("Antennenausrichtung für Astra 1KR/1L/1M/1N in Wien"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_FALSE(Windows()[0]->Pane()->Lines().filter(today).isEmpty());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST(DishPointingWindow, SavesTextAndCsvPrintsAndCopies)
{
    const WorldMagneticModel model(ModelFolder().toStdString(), InterfaceLanguage::German);
    // Stops here if the model can't be read; otherwise the compass figures further down would fail
    // with a misleading cause.
    ASSERT_TRUE(model.Read());
    QTemporaryDir folder;
    MessageRecorder messages;
    const QString text = folder.filePath("ausrichtung.txt");
    SavingWindow textWindow(model, text);
    textWindow.show();
    EXPECT_EQ(textWindow.HelpContext, DishPointingWindow::HelpContextNumber);
    ASSERT_TRUE(textWindow.HandleCommand(Cmd::Save));
    const QString saved = QString::fromUtf8(FileBytes(text));
    EXPECT_TRUE(saved.contains(QStringLiteral("  Satellit         = Astra; \"1KR\", 19.2° Ost\r\n")));
    // The bracket's height is the elevation less the offset angle: 34.60° - 25.0° = 9.60°. The
    // file's lines end in CR and LF.
    EXPECT_TRUE(saved.contains(QStringLiteral("  Halterungshöhe   = 9.60° (Offsetwinkel 25.0°)\r\n")));

    const QString csv = folder.filePath("ausrichtung.csv");
    SavingWindow csvWindow(model, csv);
    csvWindow.show();
    ASSERT_TRUE(csvWindow.HandleCommand(Cmd::Save));
    // Reading the table back as parsed rows shows that the quoting works: the satellite's name
    // must return with its semicolon and its quotation marks unchanged.
    const QList<QStringList> rows = CsvRowsByPython(csv);
    ASSERT_GT(rows.size(), 20);
    EXPECT_EQ(rows[0], QStringList({QStringLiteral("Größe"), "Wert", "Einheit"}));
    EXPECT_TRUE(rows.contains(QStringList({"Satellit", QStringLiteral("Astra; \"1KR\""), ""})));
    // Astra stands 3.79° east of south, so the azimuth is 180° - 3.79° = 176.21°. Value and unit
    // are separate fields, which keeps the value usable as a number.
    EXPECT_TRUE(rows.contains(QStringList({"Azimut", "176.21", QStringLiteral("° von geographisch Nord")})));
    EXPECT_TRUE(rows.contains(QStringList({QStringLiteral("Halterungshöhe"), "9.60", QStringLiteral("°")})));

    ASSERT_TRUE(textWindow.HandleCommand(Cmd::Copy));
    // The height an obstacle may reach at this distance follows from the lower edge of the beam,
    // 33.1°: 5 m * tan(33.1°) = 3.26 m.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("in    5 m Entfernung: 3.26 m")));

    const QString pdf = folder.filePath("ausrichtung.pdf");
    Printer printer;
    printer.SetOutputFile(pdf);
    // Without this the print command would ask for its settings and wait.
    printer.SetPrompting(false);
    DishPointingWindow printed(nullptr, &printer, AstraFromWien(), model, QStringLiteral("Astra 1KR"),
                               QStringLiteral("Wien"));
    printed.show();
    ASSERT_TRUE(printed.HandleCommand(Cmd::Print));
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The text window lines its columns up with runs of spaces. Folding them into one makes the
    // comparisons below independent of the layout of the page.
    const QString page = pages[0].simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("Azimut = 176.21°"))) << page.toStdString();
    // The compass shows the azimuth less the easterly declination. Here that is 176.21° - 170.86°
    // = 5.35° for the day of the request; another day or model shifts this figure.
    EXPECT_TRUE(page.contains(QStringLiteral("Kompassrichtung = 170.86°"))) << page.toStdString();
    EXPECT_TRUE(messages.Seen().isEmpty());
}

TEST(DishPointingHelp, TheCommandTheDialogAndTheWindowHaveTheirTopics)
{
    const QString help = QStringLiteral(ORTOLAN_HELP_DIR "/");
    const HelpContextTable table = HelpContextTable::Load(help + QStringLiteral("kontexte.txt"));
    const struct {
        int context;
        const char *target;
    } cases[] = {
        {Cmd::DishPointing, "befehle.html#antennenausrichtung"},
        {DishPointingDialog::HelpContextNumber, "antennenausrichtung.html#antennenausrichtung-dialog"},
        {DishPointingWindow::HelpContextNumber, "antennenausrichtung.html#antennenausrichtung-fenster"},
    };
    for (const auto &c : cases) {
        // A target is a page and an anchor joined by '#'. For "befehle.html#antennenausrichtung"
        // the file befehle.html must exist and contain id="antennenausrichtung"; a heading renamed
        // in the help shows up here.
        const QString target = table.Target(c.context);
        EXPECT_EQ(target, QString::fromLatin1(c.target)) << c.context;
        QFile page(help + target.section('#', 0, 0));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << c.context;
        const QString anchor = QStringLiteral("id=\"%1\"").arg(target.section('#', 1));
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(anchor)) << c.context;
    }
}

// Astra stands 34.6° high from Wien, 3.79° east of south; the 60 cm dish's
// beam is 2.99° wide, its lower edge 33.1° high.
TEST(DishPointingWindow, SaysWhetherTheBeamClearsTheProfileAndByHowMuch)
{
    const WorldMagneticModel model(ModelFolder().toStdString(), InterfaceLanguage::German);
    // Pairs of azimuth and altitude. Giving 150° and 200° twice makes the sides upright: the
    // horizon is flat up to 150°, jumps to the altitude and drops again at 200°. Astra's azimuth
    // of 176.2° lies inside.
    const auto wall = [](double altitude) {
        return HorizonProfile({{150, 0}, {150, altitude}, {200, altitude}, {200, 0}});
    };
    DishPointingWindow plain(nullptr, nullptr, AstraFromWien(0), model, QStringLiteral("Astra"), QStringLiteral("Wien"));
    DishPointingWindow high(nullptr, nullptr, AstraFromWien(0), model, QStringLiteral("Astra"), QStringLiteral("Wien"),
                            std::nullopt, wall(40));
    DishPointingWindow low(nullptr, nullptr, AstraFromWien(0), model, QStringLiteral("Astra"), QStringLiteral("Wien"),
                           std::nullopt, wall(20));
    for (DishPointingWindow *window : {&plain, &high, &low})
        window->show();
    const QStringList shown = plain.Pane()->Lines();
    // A profile may just add lines at the end; the lines of the window without a profile must stay
    // as they are.
    EXPECT_EQ(high.Pane()->Lines().mid(0, shown.size()), shown);
    // The clearance is the beam's lower edge less the horizon in that direction: 33.1° - 40.0° =
    // -6.9°, negative and so hidden. The low wall gives 33.1° - 20.0° = 13.1°, which is clear.
    EXPECT_EQ(high.Pane()->Lines().mid(shown.size()),
              QStringList({" ", "  Horizont des Standorts in Richtung 176.2°: 40.0° hoch",
                           "  Unterer Rand der Keule über dem Horizont: -6.9° (verdeckt)"}));
    EXPECT_EQ(low.Pane()->Lines().last(), QStringLiteral("  Unterer Rand der Keule über dem Horizont: 13.1° (frei)"));
}
