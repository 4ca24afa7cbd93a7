// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlaceHorizon.h"
#include "app/ProgramState.h"
#include "app/SaveFolder.h"
#include "horizonsetup/HorizonDialog.h"
#include "horizonsetup/HorizonSketch.h"
#include "testsupport/MessageRecorder.h"

#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

namespace {

// Two points at one azimuth make a vertical edge. Wall(60, 150, 10) climbs from 0 to 10 at azimuth
// 60, stays level to 150 and drops back to 0 there.
HorizonProfile Wall(double from, double to, double altitude)
{
    return HorizonProfile({{from, 0}, {from, altitude}, {to, altitude}, {to, 0}});
}

// A failed ASSERT_TRUE returns from this helper only, and the calling test goes on. The file is
// closed when the function ends, so the bytes are on hand for whatever reads them next.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Saves and Result stand before Dialog because members are built in the order of declaration and
// Dialog takes both. The dialog writes an accepted profile back into Result, and the tests use its
// starting wall as the state that a refusal must leave alone.
struct DialogFixture : testing::Test
{
    QTemporaryDir Folder;
    SaveFolder Saves;
    HorizonProfile Result = Wall(60, 150, 10);
    HorizonDialog Dialog{nullptr, QStringLiteral("Wien"), Result, Saves};

    QString Path(const char *name) const { return Folder.filePath(QString::fromLatin1(name)); }
};

}

// Dots, slashes, backslashes and colons each become one underscore, while spaces and umlauts stay.
// In "../../etc/passwd" the six leading characters give six underscores and the later slash one
// more. A name of 500 letters is cut to 64, plus 4 for ".txt".
TEST(HorizonFileNameTest, NoNameLeavesTheFolderOrGrowsBeyondLimits)
{
    struct Case { QString Ort; QString File; };
    const Case cases[] = {
        {QStringLiteral("Wien"), QStringLiteral("Wien.txt")},
        {QStringLiteral("St. Pölten"), QStringLiteral("St_ Pölten.txt")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("______etc_passwd.txt")},
        {QStringLiteral(".."), QStringLiteral("__.txt")},
        {QStringLiteral(""), QStringLiteral("_.txt")},
        {QStringLiteral("a\\b:c"), QStringLiteral("a_b_c.txt")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HorizonFileName(c.Ort), c.File) << c.Ort.toStdString();
    EXPECT_EQ(HorizonFileName(QString(500, QLatin1Char('x'))).size(), 64 + 4);
    DataPlaces places;
    places.User = QStringLiteral("/home/u/.local/share/ortolan");
    EXPECT_EQ(HorizonFileOf(places, QStringLiteral("Wien")), QStringLiteral("/home/u/.local/share/ortolan/horizonte/Wien.txt"));
}

TEST_F(DialogFixture, ExportAndImportGiveTheSamePoints)
{
    Dialog.Export(Path("wand.txt"));
    // Emptying the table first makes sure that the points compared below can only have come from
    // the file.
    Dialog.ShowProfile(HorizonProfile());
    ASSERT_EQ(Dialog.Table()->rowCount(), 0);
    Dialog.Import(Path("wand.txt"));
    QString message;
    const auto back = Dialog.TableProfile(&message);
    ASSERT_TRUE(back) << message.toStdString();
    EXPECT_EQ(back->Points(), Wall(60, 150, 10).Points());
    EXPECT_EQ(Dialog.Sketch()->Profile().Points(), Wall(60, 150, 10).Points());
}

// The heading line is skipped, semicolons part the fields and a comma serves as decimal sign.
// Azimuth 45 lies midway between 0 (2.5) and 90 (5), so linear interpolation gives 3.75.
TEST_F(DialogFixture, ACsvFileOfASpreadsheetIsRead)
{
    WriteBytes(Path("h.csv"), "Azimut;Hoehe\n0;2,5\n90;5\n180;1\n");
    Dialog.Import(Path("h.csv"));
    const auto read = Dialog.TableProfile(nullptr);
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(read->AltitudeAt(0), 2.5);
    EXPECT_DOUBLE_EQ(read->AltitudeAt(45), 3.75);
}

TEST_F(DialogFixture, HostileFilesAreNamedAndTheTableStays)
{
    WriteBytes(Path("nan.txt"), "0 1\n10 nan\n");
    WriteBytes(Path("unsorted.txt"), "# mine\n0 1\n20 2\n10 3\n");
    WriteBytes(Path("three.txt"), "0 1\n10 2\n10 3\n10 4\n");
    WriteBytes(Path("range.txt"), "0 1\n400 2\n");
    WriteBytes(Path("huge.txt"), QByteArray(2 * 1024 * 1024, '#'));
    // Opening a FIFO for reading normally blocks until a writer appears, so an import that simply
    // opened it would hang the test.
    ASSERT_EQ(mkfifo(Path("fifo.txt").toLocal8Bit().constData(), 0600), 0);
    struct Case { const char *File; const char *Says; };
    const Case cases[] = {
        {"nan.txt", "Zeile 2"},     {"unsorted.txt", "Zeile 4"}, {"three.txt", "Zeile 4"},
        {"range.txt", "Zeile 2"},   {"huge.txt", "keine gewöhnliche Datei oder größer"},
        {"fifo.txt", "keine gewöhnliche Datei"}, {"missing-dir/x.txt", ""},
    };
    for (const Case &c : cases) {
        // A new recorder for each file keeps the count of one message from including earlier
        // refusals.
        MessageRecorder messages;
        Dialog.Import(Path(c.File));
        const bool missing = QString::fromLatin1(c.Says).isEmpty();
        if (missing) {
            // A missing file is the flat profile; nothing to refuse.
            EXPECT_TRUE(messages.Texts().isEmpty());
            // Puts the wall back, so that a case placed after this one would still find the table
            // that the last check of the loop expects.
            Dialog.ShowProfile(Wall(60, 150, 10));
            continue;
        }
        ASSERT_EQ(messages.Texts().size(), 1) << c.File;
        EXPECT_TRUE(messages.Texts()[0].contains(QString::fromUtf8(c.Says))) << messages.Texts()[0].toStdString();
        EXPECT_TRUE(messages.Texts()[0].contains(QString::fromLatin1(c.File))) << c.File;
        EXPECT_EQ(Dialog.TableProfile(nullptr)->Points(), Wall(60, 150, 10).Points()) << c.File;
    }
}

// An obstacle 10 high at distance 10 stands at atan(10 / 10) = 45 degrees. It is added to the
// profile, so azimuth 100 keeps the 10 degrees of the first wall. Distance 0 brings one message
// and leaves the points as they were.
TEST_F(DialogFixture, TheObstacleHelperRaisesTheProfileAndRefusesNonsense)
{
    Dialog.Edit(HorizonDialog::IdHeight)->setText(QStringLiteral("10"));
    Dialog.Edit(HorizonDialog::IdDistance)->setText(QStringLiteral("10"));
    Dialog.Edit(HorizonDialog::IdFrom)->setText(QStringLiteral("200"));
    Dialog.Edit(HorizonDialog::IdTo)->setText(QStringLiteral("220,5"));
    Dialog.AddObstacle();
    const auto raised = Dialog.TableProfile(nullptr);
    ASSERT_TRUE(raised);
    EXPECT_NEAR(raised->AltitudeAt(210), 45, 1e-9);
    EXPECT_NEAR(raised->AltitudeAt(100), 10, 1e-9);
    EXPECT_NEAR(Dialog.Sketch()->Profile().AltitudeAt(210), 45, 1e-9);

    Dialog.Edit(HorizonDialog::IdDistance)->setText(QStringLiteral("0"));
    MessageRecorder messages;
    Dialog.AddObstacle();
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(Dialog.TableProfile(nullptr)->Points(), raised->Points());
}

// The rows are entered as 90, then 10, and must reach Result in ascending order. While "zwei"
// stands in the second row, CanClose returns false, names that row counted from 1, and leaves
// Result untouched.
TEST_F(DialogFixture, OkTakesTheTableSortedAndRefusesABadCell)
{
    Dialog.ShowProfile(HorizonProfile());
    Dialog.Table()->setRowCount(2);
    Dialog.Table()->setItem(0, 0, new QTableWidgetItem(QStringLiteral("90")));
    Dialog.Table()->setItem(0, 1, new QTableWidgetItem(QStringLiteral("4")));
    Dialog.Table()->setItem(1, 0, new QTableWidgetItem(QStringLiteral("10")));
    Dialog.Table()->setItem(1, 1, new QTableWidgetItem(QStringLiteral("zwei")));
    {
        MessageRecorder messages;
        EXPECT_FALSE(Dialog.CanClose());
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("Zeile 2")));
    }
    EXPECT_EQ(Result.Points(), Wall(60, 150, 10).Points());
    Dialog.Table()->item(1, 1)->setText(QStringLiteral("2"));
    EXPECT_TRUE(Dialog.CanClose());
    EXPECT_EQ(Result.Points(), (std::vector<HorizonPoint>{{10, 2}, {90, 4}}));
}

// The horizon belongs to the current place's name: writing the file for Graz changes nothing while
// Wien is current, and the 5 degrees show once Ort is Graz.
TEST(CurrentHorizonTest, FollowsThePlaceAndItsFile)
{
    QTemporaryDir folder;
    ProgramState state;
    state.Paths.DataFiles.User = folder.path();
    state.CurrentStandort.Ort = QStringLiteral("Wien");
    EXPECT_TRUE(CurrentHorizon(state).Flat());
    ASSERT_TRUE(WriteHorizonFile(HorizonFileOf(state.Paths.DataFiles, QStringLiteral("Graz")), Wall(0, 90, 5), nullptr));
    EXPECT_TRUE(CurrentHorizon(state).Flat());
    state.CurrentStandort.Ort = QStringLiteral("Graz");
    EXPECT_DOUBLE_EQ(CurrentHorizon(state).AltitudeAt(45), 5);
    // A damaged file counts as flat and stays on disk for the user to mend.
    const QString wien = HorizonFileOf(state.Paths.DataFiles, QStringLiteral("Wien"));
    // This relies on the earlier WriteHorizonFile call: QFile does not create missing directories,
    // and the temporary folder starts without "horizonte". Three points at azimuth 0 make the file
    // unreadable as a profile.
    WriteBytes(wien, "0 1\n0 2\n0 3\n");
    state.CurrentStandort.Ort = QStringLiteral("Wien");
    EXPECT_TRUE(CurrentHorizon(state).Flat());
    EXPECT_TRUE(QFile::exists(wien));
}
