// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satpasses/PassDialog.h"
#include "satpasses/PassDialogFields.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/QStringPrinter.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Checks the pass dialog on a small store built in memory. Set composes the text of one element
// set, Store parses five of them with one name occurring twice, and Rows reads the list back by
// selection or visibility. The first test leads one dialog through search, a refused and an
// accepted OK, then opens a second on the same fields to see the choice return. The second test
// covers the dialog without a store.
std::string Set(const std::string &name, int number, const char *epoch)
{
    const auto checksum = [](std::string line) {
        // The drafts below are 69 characters long with a five-digit number; cutting to 68 drops
        // their last digit, and the computed checksum takes its place.
        line.resize(68);
        return line + char('0' + ElementLineChecksum(line));
    };
    char line1[80], line2[80];
    std::snprintf(line1, sizeof line1, "1 %05dU 98067A   %s  .00015000  00000-0  30000-3 0  9990", number, epoch);
    std::snprintf(line2, sizeof line2, "2 %05d  51.6400 120.5000 0004500  80.0000 280.0000 15.50123456 10000", number);
    return name + "\n" + checksum(line1) + "\n" + checksum(line2) + "\n";
}

ElementSetList Store()
{
    // The older ISS set comes second and the newer one fourth, so the test can tell replacing a
    // set in its row from appending it.
    return ReadElementSets(Set("STARLINK-1007", 44713, "27070.50000000") + Set("ISS (ZARYA)", 25544, "27069.50000000")
                           + Set("CSS (TIANHE)", 48274, "27070.50000000") + Set("ISS (ZARYA)", 25544, "27070.50000000")
                           + Set("STARLINK-1008", 44714, "27070.50000000"));
}

QStringList Rows(const QListWidget &list, bool selectedOnly, bool shownOnly)
{
    QStringList rows;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem *item = list.item(row);
        if ((!selectedOnly || item->isSelected()) && (!shownOnly || !item->isHidden()))
            rows << item->text();
    }
    return rows;
}

}

TEST(PassDialog, OffersTheStoreOncePerNameWithTheBrightOnesChosenAndASearch)
{
    PassDialogFields fields;
    PassDialog dialog(nullptr, Store(), fields);
    dialog.show();
    QListWidget &list = *dialog.ListBox(PassDialog::IdSatellites);
    EXPECT_EQ(Rows(list, false, false), QStringList({"STARLINK-1007", "ISS (ZARYA)", "CSS (TIANHE)", "STARLINK-1008"}));
    // Nothing is remembered yet: the first is chosen by its name, the second by its known standard
    // magnitude.
    EXPECT_EQ(Rows(list, true, false), QStringList({"ISS (ZARYA)", "CSS (TIANHE)"}));
    EXPECT_EQ(dialog.Edit(PassDialog::IdDays)->text(), "10");
    EXPECT_EQ(dialog.Edit(PassDialog::IdMinimumAltitude)->text(), "10");

    dialog.Edit(PassDialog::IdSearch)->setText(QStringLiteral("starl"));
    EXPECT_EQ(Rows(list, false, true), QStringList({"STARLINK-1007", "STARLINK-1008"}));
    // Row 3 is STARLINK-1008, added to the two rows that the search hides; all three must still be
    // chosen at OK.
    list.item(3)->setSelected(true);
    dialog.Edit(PassDialog::IdSearch)->clear();
    EXPECT_EQ(Rows(list, false, true).size(), 4);

    // QLineEdit::setText does not ask the validator, so 31 gets into the field and OK has to
    // refuse it.
    dialog.Edit(PassDialog::IdDays)->setText(QStringLiteral("31"));
    MessageRecorder boxes;
    dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_EQ(boxes.Texts().size(), 1); // the days' range
    dialog.Edit(PassDialog::IdDays)->setText(QStringLiteral("3"));
    dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_EQ(dialog.result(), TemplateDialog::IdOk);
    const std::vector<ElementSet> chosen = dialog.ChosenSets();
    ASSERT_EQ(chosen.size(), 3u);
    // The expected epoch goes through the same parser, so the two values can be compared exactly.
    EXPECT_EQ(chosen[0].EpochJulianDate, ReadElementSets(Set("X", 25544, "27070.50000000")).Sets[0].EpochJulianDate)
        << "the newest set of a name";
    EXPECT_EQ(fields.Chosen, QStringList({"ISS (ZARYA)", "CSS (TIANHE)", "STARLINK-1008"}));
    EXPECT_EQ(fields.Days, "3");

    // The next dialog offers the choice made.
    PassDialog again(nullptr, Store(), fields);
    again.show();
    EXPECT_EQ(Rows(*again.ListBox(PassDialog::IdSatellites), true, false), fields.Chosen);
}

TEST(PassDialog, WithoutAStoreItSaysHowToGetOneAndRefusesOk)
{
    PassDialogFields fields;
    PassDialog dialog(nullptr, std::nullopt, fields);
    dialog.show();
    const QString note = qobject_cast<QLabel *>(dialog.Control(PassDialog::IdStore))->text();
    EXPECT_TRUE(note.contains(QStringLiteral("Satellitenliste aktualisieren"))) << note.toStdString();
    EXPECT_EQ(dialog.ListBox(PassDialog::IdSatellites)->count(), 0);
    MessageRecorder boxes;
    dialog.HandleCommand(TemplateDialog::IdOk);
    // Exactly one message, the note itself: the check on the selection must not add a second.
    EXPECT_EQ(boxes.Texts(), QStringList({note}));
    EXPECT_NE(dialog.result(), TemplateDialog::IdOk);
}
