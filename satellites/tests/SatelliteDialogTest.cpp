// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/StatusWindow.h"
#include "app/Standort.h"
#include "testsupport/ListDirectory.h"
#include "testsupport/MessageRecorder.h"
#include "app/ProgramPaths.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteFile.h"
#include "sky/SkyDialogFields.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// The satellite file of the current directory, as the commands find it.
QString FileHere()
{
    // With no file in the directory the name stays the bare SATELLIT.DAT, which is how the
    // missing-file message shows it.
    return SatelliteFile::FileName(DataPlaces());
}

SkyDialogFields Fields()
{
    // The order is year, month, day, time and zone. They are texts, not numbers, and reach the
    // edit fields as they stand.
    return SkyDialogFields{"1996", "12", "24", "18:30", "1"};
}

QStringList Entries(const QListWidget *list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

// A dialog on the satellite file `contents`, in a folder of its own.
struct OpenDialog
{
    // The file is written only if the folder could be entered, so a failed setup never writes
    // elsewhere; `written` passes the outcome on to the tests. The dialog is shown rather than
    // executed, which leaves the test in control to press buttons through HandleCommand.
    explicit OpenDialog(const QByteArray &contents, SatelliteSelection &selection)
        : written(folder.Entered() && WriteAll("SATELLIT.DAT", contents)),
          dialog(nullptr, nullptr, QString(), FileHere(), fields, selection)
    {
        dialog.show();
    }
    QListWidget *List() { return dialog.ListBox(SatelliteDialog::IdSatellite); }
    void Select(int row) { List()->setCurrentRow(row); }

    // The order of these members matters: they are built from top to bottom, so the folder is
    // entered, the file written and the fields filled before the dialog uses them. On the way out
    // the dialog goes first.
    ListDirectory folder;
    bool written;
    SkyDialogFields fields = Fields();
    SatelliteDialog dialog;
};

// Seven lines, four of them satellites: the comment, the empty line and the line with a leading
// blank drop out. List rows therefore differ from file lines; "Komma", the seventh line, is row 3.
const QByteArray MixedFile = "Astra 1KR/1L/1M/1N\t-19.2\r\n"
                             "# Kommentar\r\n"
                             "\r\n"
                             " eingerückter Kommentar\t5\r\n"
                             "W5\r\n"
                             "Ohne Tabulator\r\n"
                             "Komma\t19,2\r\n";

}

TEST(SatelliteDialog, ListsOnlyTheSatelliteLinesUnchanged)
{
    MessageRecorder messages;
    SatelliteSelection selection;
    OpenDialog open(MixedFile, selection);
    ASSERT_TRUE(open.written);
    EXPECT_EQ(open.dialog.objectName(), "CALCSATHIMMEL");
    EXPECT_EQ(open.dialog.windowTitle(), "Satellit am Himmel zeigen");
    EXPECT_EQ(open.dialog.HelpContext(), 2002);
    EXPECT_EQ(Entries(open.List()), QStringList({"Astra 1KR/1L/1M/1N\t-19.2", "W5", "Ohne Tabulator", "Komma\t19,2"}));
    EXPECT_TRUE(messages.Seen().isEmpty());
    // A selection that has not been used yet leaves the list without a selected row.
    EXPECT_EQ(open.List()->selectedItems().size(), 0);
}

TEST(SatelliteDialog, ChoosingALineSetsTheSelection)
{
    // Row 1, "W5", has no TAB: the name stays empty and "5" is read as the longitude. Row 2 goes
    // the same way, but "hne Tabulator" holds no number and gives 0. In row 3 the decimal comma is
    // accepted, so "19,2" becomes 19.2.
    const struct {
        int row;
        const char *name;
        double longitude;
    } cases[] = {
        {0, "Astra 1KR/1L/1M/1N", -19.2},
        {1, "", 5.0}, // no TAB: read from the second character on
        {2, "", 0.0},
        {3, "Komma", 19.2},
    };
    for (const auto &c : cases) {
        // Selection and dialog are new for each row, so that a row which sets nothing cannot pass
        // on the values of the one before.
        SatelliteSelection selection;
        OpenDialog open(MixedFile, selection);
        open.Select(c.row);
        EXPECT_EQ(selection.SatelliteName, QString::fromUtf8(c.name)) << c.row;
        EXPECT_DOUBLE_EQ(selection.SatelliteLongitude, c.longitude) << c.row;
    }
}

TEST(SatelliteDialog, OpensWithTheSatelliteChosenBeforeSelectedAndOkKeepsIt)
{
    SatelliteSelection selection;
    {
        OpenDialog first(MixedFile, selection);
        first.Select(3);
        first.dialog.HandleCommand(TemplateDialog::IdOk);
        EXPECT_EQ(first.dialog.result(), TemplateDialog::IdOk);
    }
    // The first dialog is gone by now; the selection object is all that carries the choice over to
    // this one.
    OpenDialog second(MixedFile, selection);
    // The list shows the choice OK uses; focus on the list changes nothing.
    EXPECT_EQ(second.List()->currentRow(), 3);
    ASSERT_EQ(second.List()->selectedItems().size(), 1);
    EXPECT_EQ(second.List()->selectedItems().first(), second.List()->item(3));
    // Qt's item views make an item current on gaining focus if they have none, so this event
    // checks that row 3, once set, is not replaced by the first row.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(second.List(), &focus);
    EXPECT_EQ(second.List()->currentRow(), 3);
    second.dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_EQ(second.dialog.result(), TemplateDialog::IdOk);
    EXPECT_EQ(selection.SatelliteName, "Komma");
    EXPECT_DOUBLE_EQ(selection.SatelliteLongitude, 19.2);
}

TEST(SatelliteDialog, EmptyFileGivesAnEmptyListAndNoMessage)
{
    MessageRecorder messages;
    SatelliteSelection selection;
    OpenDialog open("", selection);
    // An empty file is a valid list without entries; the message is kept for a file that cannot be
    // read.
    EXPECT_EQ(open.List()->count(), 0);
    EXPECT_TRUE(messages.Seen().isEmpty());
}

TEST(SatelliteDialog, MissingFileIsReportedAndEndsTheDialogAsCancelled)
{
    // Sets up the folder by hand, since OpenDialog would write the file that has to be missing
    // here.
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    MessageRecorder messages;
    SkyDialogFields fields = Fields();
    SatelliteSelection selection;
    SatelliteDialog dialog(nullptr, nullptr, QString(), FileHere(), fields, selection);
    // Returns without anyone pressing a button: the failed read ends the dialog as if it had been
    // cancelled, so a caller needs no separate case for it.
    EXPECT_EQ(dialog.exec(), TemplateDialog::IdCancel);
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text, "Fehler beim Lesen der Satellitendaten\nSATELLIT.DAT");
    EXPECT_EQ(messages.Seen()[0].Caption, "Fehler");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(messages.Seen()[0].Owner, &dialog);
}

TEST(SatelliteDialog, FieldsComeFromTheSharedTextsAndGoBackOnOk)
{
    SatelliteSelection selection;
    OpenDialog open(MixedFile, selection);
    EXPECT_EQ(open.dialog.Edit(SatelliteDialog::IdYear)->text(), "1996");
    EXPECT_EQ(open.dialog.Edit(SatelliteDialog::IdMonth)->text(), "12");
    EXPECT_EQ(open.dialog.Edit(SatelliteDialog::IdDay)->text(), "24");
    EXPECT_EQ(open.dialog.Edit(SatelliteDialog::IdTime)->text(), "18:30");
    EXPECT_EQ(open.dialog.Edit(SatelliteDialog::IdZone)->text(), "1");
    open.dialog.Edit(SatelliteDialog::IdZone)->setText("-3");
    open.dialog.Edit(SatelliteDialog::IdTime)->setText("06:05");
    open.dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_EQ(open.dialog.result(), TemplateDialog::IdOk);
    // OK writes the edited texts back into the shared fields, where the next dialog built on them
    // finds them.
    EXPECT_EQ(open.fields.ZoneField, "-3");
    EXPECT_EQ(open.fields.TimeField, "06:05");
}

TEST(SatelliteDialog, ValidatorsRefuseEachBadFieldAndKeepTheDialogOpen)
{
    SatelliteSelection selection;
    OpenDialog open(MixedFile, selection);
    // A null message stands for a refusal whose wording is not compared; that it is reported
    // exactly once is still checked.
    const struct {
        int id;
        const char *text;
        const char *message;
    } cases[] = {
        {SatelliteDialog::IdYear, "", "Wert nicht im Bereich von -999 bis 9999."},
        {SatelliteDialog::IdMonth, "13", "Wert nicht im Bereich von 1 bis 12."},
        {SatelliteDialog::IdDay, "0", "Wert nicht im Bereich von 1 bis 31."},
        {SatelliteDialog::IdZone, "13", "Wert nicht im Bereich von -12 bis 12."},
        {SatelliteDialog::IdTime, "25:00", nullptr},
    };
    for (const auto &c : cases) {
        // A recorder for each round, so the count of one covers this press of OK alone.
        MessageRecorder messages;
        QLineEdit *edit = open.dialog.Edit(c.id);
        const QString before = edit->text();
        edit->setText(QString::fromLatin1(c.text));
        open.dialog.HandleCommand(TemplateDialog::IdOk);
        ASSERT_EQ(messages.Seen().size(), 1) << c.id;
        if (c.message) {
            EXPECT_EQ(messages.Seen()[0].Text, QString::fromUtf8(c.message)) << c.id;
        }
        // QDialog reports 0 until it is ended with another value, so OK has not closed the dialog.
        EXPECT_EQ(open.dialog.result(), 0) << c.id;
        // The valid text goes back in, otherwise the next round would meet two bad fields and its
        // message could come from the wrong one.
        edit->setText(before);
    }
    EXPECT_EQ(open.fields.YearField, "1996");
}

TEST(SatelliteDialog, LabelsMoveTheFocusToTheirField)
{
    SatelliteSelection selection;
    OpenDialog open(MixedFile, selection);
    const QList<QLabel *> labels = open.dialog.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // The labels are addressed by position below, so their number is made sure of first. Label 0
    // leads to the list, 4 to the time and 5 to the zone.
    ASSERT_EQ(labels.size(), 6);
    EXPECT_EQ(labels[0]->buddy(), open.List());
    EXPECT_EQ(labels[4]->buddy(), open.dialog.Edit(SatelliteDialog::IdTime));
    EXPECT_EQ(labels[5]->buddy(), open.dialog.Edit(SatelliteDialog::IdZone));
}

TEST(SatelliteDialog, StatusLineNamesThePlaceWhileTheDialogExists)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", MixedFile));
    StatusWindow status(nullptr, QStringLiteral("Ortolan"));
    SkyDialogFields fields = Fields();
    SatelliteSelection selection;
    {
        // The dialog is neither shown nor executed: constructing it sets the status text and
        // destroying it clears the text again. The status window is declared outside the block
        // because it has to outlive the dialog.
        SatelliteDialog dialog(nullptr, &status, Standort().Ort, FileHere(), fields, selection);
        EXPECT_EQ(status.Text(), QStringLiteral("Himmel über Standartvorgabe wird angezeigt"));
    }
    EXPECT_EQ(status.Text(), QString());
}

TEST(SatelliteDialog, TheChoiceFarDownTheListIsInView)
{
    QByteArray file;
    for (int i = 0; i < 80; ++i)
        file += "Satellit " + QByteArray::number(i) + "\t" + QByteArray::number(-100 + i) + "\r\n";
    SatelliteSelection selection;
    selection.Choose(QStringLiteral("Satellit 70\t-30"));
    OpenDialog open(file, selection);
    QListWidget *list = open.List();
    EXPECT_EQ(list->currentRow(), 70);
    EXPECT_TRUE(list->item(70)->isSelected());
    // Both rectangles are in viewport coordinates, and contains() asks for the whole row. A row
    // that is selected but not scrolled to would lie below the visible part and fail.
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(70))));
}
