// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One satellite file read by the list window, its CSV, the satellite
// dialog and the list update: each sees the lines the others see.
#include "testsupport/ListDirectory.h"
#include "testsupport/QStringPrinter.h"
#include "app/ProgramPaths.h"
#include "app/Standort.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteListContent.h"
#include "satellites/SatelliteListCsvText.h"
#include "satellites/SatelliteListRenewal.h"
#include "sky/SkyDialogFields.h"

#include <QFileInfo>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Lines a hand-edited list holds: a plus sign, a blank or "#" before a
// name, a decimal comma, a TAB inside a name, a comment, an empty name.
const QByteArray HandEdited = "Astra\t+19.2\r\n"
                              " Astra\t19.2\r\n"
                              "#Astra\t19.2\r\n"
                              "Komma\t19,2\r\n"
                              "Name\tmit Tab\t5\r\n"
                              "# Kommentar\r\n"
                              "\t7\r\n";

// One geostationary object named ASTRA, at 19.19 east on the date used.
const QByteArray AstraElements = "ASTRA\n"
                                 "1 29055U 00000A   25074.25000000  .00000000  00000-0  00000-0 0  9996\n"
                                 "2 29055   0.0500  95.2000 0003000 210.0000 337.0982  1.00271000 10004\n";

struct Folder
{
    ListDirectory folder;
    bool written = folder.Entered() && WriteAll("SATELLIT.DAT", HandEdited);
    QString path = SatelliteFile::FileName(DataPlaces());
};

}

TEST(SatelliteListAgreement, TheListItsCsvAndTheUpdateCountTheSameSatellites)
{
    Folder here;
    ASSERT_TRUE(here.written);
    const SatelliteFile::Contents file = SatelliteFile::Read(here.path);
    ASSERT_EQ(file.State, SatelliteFile::Status::Read);
    const Standort place;
    // The list shows a satellite on every line with a number after its
    // last TAB, comment-like names included, and two blanks elsewhere.
    const QStringList shown = SatelliteListContent::SatelliteLines(file.Lines, place);
    ASSERT_EQ(shown.size(), 7);
    const bool satellite[] = {true, true, true, false, true, false, true};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(shown[i] != QStringLiteral("  "), satellite[i]) << i;
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("  Astra  ")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("   Astra  ")));
    EXPECT_TRUE(shown[4].startsWith(QStringLiteral("  Name\tmit Tab")));
    // The CSV has a row for each of those five.
    EXPECT_EQ(QString::fromUtf8(SatelliteListCsvText(file.Lines, place)).count(QLatin1Char('\n')), 1 + 5);

    // The update compares with the same five: "Astra", " Astra" and
    // "#Astra" are no new satellites; the ASTRA of the elements is the old
    // Astra (from 19.2 west to 19.19 east), and "#Astra", "Name<TAB>mit
    // Tab" and the empty name are gone.
    QTemporaryDir target;
    const SatelliteListRenewal::Places places{QFileInfo(here.path).absoluteFilePath(),
                                              target.filePath(QStringLiteral("SATELLIT.DAT")),
                                              target.filePath(QStringLiteral("SATELLIT.BAK")),
                                              target.filePath(QStringLiteral("Bahnelemente.tle"))};
    const SatelliteListRenewal::Result result =
        SatelliteListRenewal::Renew(AstraElements, QStringLiteral("astra.tle"), places, 2460749.75, true);
    ASSERT_TRUE(result.Written) << result.Message.toStdString();
    EXPECT_EQ(result.Summary.Kept, 1);
    EXPECT_EQ(result.Summary.New, 0);
    EXPECT_EQ(result.Summary.Moved, 1);
    EXPECT_EQ(result.Summary.Gone, 3);
}

TEST(SatelliteListAgreement, TheDialogOffersTheLinesThatAreNoCommentAndChoosesWhatItShows)
{
    Folder here;
    ASSERT_TRUE(here.written);
    const struct {
        const char *line;
        const char *name;
        double longitude;
    } offered[] = {
        {"Astra\t+19.2", "Astra", 19.2}, // the satellite the list shows
        {"Komma\t19,2", "Komma", 19.2},  // a dialog field takes the comma
        {"Name\tmit Tab\t5", "Name", 0}, // the name ends at the first TAB
        {"\t7", "", 7},
    };
    SkyDialogFields fields{"1996", "12", "24", "18:30", "1"};
    for (std::size_t row = 0; row < std::size(offered); ++row) {
        SatelliteSelection selection;
        SatelliteDialog dialog(nullptr, nullptr, QString(), here.path, fields, selection);
        dialog.show();
        QListWidget *list = dialog.ListBox(SatelliteDialog::IdSatellite);
        ASSERT_EQ(list->count(), int(std::size(offered)));
        EXPECT_EQ(list->item(int(row))->text(), QString::fromUtf8(offered[row].line));
        list->setCurrentRow(int(row));
        EXPECT_EQ(selection.SatelliteName, QString::fromUtf8(offered[row].name)) << row;
        EXPECT_DOUBLE_EQ(selection.SatelliteLongitude, offered[row].longitude) << row;
    }
}
