// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/ProgramPaths.h"
#include "app/Standort.h"
#include "app/StatusWindow.h"
#include "testsupport/ListDirectory.h"
#include "satellites/SatelliteFile.h"
#include "app/DecimalRangeValidator.h"
#include "dishsetup/SunOutageDialog.h"
#include "dishsetup/DishPointingFields.h"
#include "dishsetup/SunOutageFields.h"
#include "testsupport/MessageRecorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Three of the six lines are satellites. The '#' line, the empty one and the one that starts with
// a blank are left out of the list, the last although it has a tab and a number. The line with a
// decimal comma is listed.
const QByteArray MixedFile = "Astra 1KR/1L/1M/1N\t-19.2\r\n"
                             "# Kommentar\r\n"
                             "\r\n"
                             " eingerückter Kommentar\t5\r\n"
                             "Hotbird 13B/13C/13E\t-13.0\r\n"
                             "Komma\t19,2\r\n";

QStringList Entries(const QListWidget *list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

// The satellite file of the current directory, as the command finds it.
QString FileHere()
{
    // Looked up at the time of the call, so the folder with the file has to be entered first.
    return SatelliteFile::FileName(DataPlaces());
}

// A dialog on the satellite file `contents`, in a folder of its own.
struct OpenDialog
{
    // The && keeps the file from being written when the folder could not be entered; `written`
    // then stays false for the test to check. The initializers run in the order of the member
    // declarations, so the file is on disk before the dialog is given its name.
    explicit OpenDialog(const QByteArray &contents, SunOutageFields start = {}, const QString &choiceLine = {})
        : written(folder.Entered() && WriteAll("SATELLIT.DAT", contents)), fields(std::move(start)),
          choice(Choice(choiceLine)), dialog(nullptr, nullptr, QString(), FileHere(), fields, choice)
    {
        // Shown without exec(), so no event loop blocks and the test can work on the fields
        // directly.
        dialog.show();
    }
    QListWidget *List() { return dialog.ListBox(SunOutageDialog::IdSatellite); }
    // Gives an empty string when no row is selected, as with an empty list.
    QString Chosen()
    {
        const QList<QListWidgetItem *> items = List()->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }

    // An empty line leaves the selection untouched, which means the program has no current
    // satellite.
    static SatelliteSelection Choice(const QString &line)
    {
        SatelliteSelection selection;
        if (!line.isEmpty())
            selection.Choose(line);
        return selection;
    }

    // Keep this order: the dialog is built last, from the folder, the file, the fields and the
    // choice above it. It writes into `fields` while it is open, so they have to outlive it.
    ListDirectory folder;
    bool written;
    SunOutageFields fields;
    SatelliteSelection choice;
    SunOutageDialog dialog;
};

// Sets just these two values; diameter and frequency keep the defaults of SunOutageFields.
SunOutageFields WithYear(const char *year, const char *satelliteLine = "")
{
    SunOutageFields fields;
    fields.Year = QString::fromLatin1(year);
    fields.SatelliteLine = QString::fromUtf8(satelliteLine);
    return fields;
}

}

TEST(SunOutageDialog, ListsTheSatelliteLinesAndShowsTheDishDefaults)
{
    MessageRecorder messages;
    OpenDialog open(MixedFile, WithYear("2024"));
    ASSERT_TRUE(open.written);
    EXPECT_EQ(open.dialog.objectName(), "SONNENSTOERDLG");
    EXPECT_EQ(open.dialog.windowTitle(), QStringLiteral("Sonnenstörungen berechnen"));
    EXPECT_EQ(open.dialog.HelpContext(), 2006);
    // The rows are the lines of the file unchanged, with tab and position, because the same text
    // is kept as SatelliteLine and matched again later.
    EXPECT_EQ(Entries(open.List()),
              QStringList({"Astra 1KR/1L/1M/1N\t-19.2", "Hotbird 13B/13C/13E\t-13.0", "Komma\t19,2"}));
    EXPECT_EQ(open.dialog.Edit(SunOutageDialog::IdYear)->text(), "2024");
    // WithYear did not set these two, so they show the defaults of 60 cm and 11.7 GHz.
    EXPECT_EQ(open.dialog.Edit(SunOutageDialog::IdDiameter)->text(), "60");
    EXPECT_EQ(open.dialog.Edit(SunOutageDialog::IdFrequency)->text(), "11.7");
    EXPECT_TRUE(messages.Seen().isEmpty());
}

// The program's current choice goes first, then the line kept in the fields, then the first row. A
// line that is no longer in the file is passed over: in the last case the current choice is
// missing, so the kept Hotbird line is selected.
TEST(SunOutageDialog, ChoosesTheCurrentChoiceOrTheSatelliteChosenLastOrElseTheFirst)
{
    const struct {
        const char *kept;
        const char *choice; // the program's current satellite choice
        const char *chosen;
    } cases[] = {
        {"", "", "Astra 1KR/1L/1M/1N\t-19.2"},
        {"Hotbird 13B/13C/13E\t-13.0", "", "Hotbird 13B/13C/13E\t-13.0"},
        {"Nicht mehr in der Datei\t-7.0", "", "Astra 1KR/1L/1M/1N\t-19.2"},
        {"Astra 1KR/1L/1M/1N\t-19.2", "Komma\t19,2", "Komma\t19,2"},
        {"Hotbird 13B/13C/13E\t-13.0", "Nicht mehr in der Datei\t-7.0", "Hotbird 13B/13C/13E\t-13.0"},
    };
    for (const auto &c : cases) {
        OpenDialog open(MixedFile, WithYear("2024", c.kept), QString::fromUtf8(c.choice));
        EXPECT_EQ(open.Chosen(), QString::fromUtf8(c.chosen)) << c.kept << " / " << c.choice;
        // Opening the dialog already writes the selected line back. A kept line that is gone from
        // the file is thus replaced by Astra without any action of the user.
        EXPECT_EQ(open.fields.SatelliteLine, QString::fromUtf8(c.chosen)) << c.kept;
    }
    OpenDialog open(MixedFile, WithYear("2024"));
    // Row 2 is the comma line. Changing the row updates the fields at once, without OK.
    open.List()->setCurrentRow(2);
    EXPECT_EQ(open.fields.SatelliteLine, "Komma\t19,2");
}

// The bounds themselves are valid: 1900 and 2100 pass, 1899 and 2101 do not. The frequency takes a
// comma or a point as its decimal sign, but not two of them and not a comma alone. An empty year
// or frequency is invalid.
TEST(SunOutageDialog, EachFieldKeepsToItsBounds)
{
    OpenDialog open(MixedFile, WithYear("2024"));
    const struct {
        int id;
        const char *text;
        bool valid;
    } cases[] = {
        {SunOutageDialog::IdYear, "1900", true},       {SunOutageDialog::IdYear, "2100", true},
        {SunOutageDialog::IdYear, "1899", false},      {SunOutageDialog::IdYear, "2101", false},
        {SunOutageDialog::IdYear, "", false},          {SunOutageDialog::IdDiameter, "30", true},
        {SunOutageDialog::IdDiameter, "500", true},    {SunOutageDialog::IdDiameter, "29", false},
        {SunOutageDialog::IdDiameter, "501", false},   {SunOutageDialog::IdFrequency, "1", true},
        {SunOutageDialog::IdFrequency, "40", true},    {SunOutageDialog::IdFrequency, "11,7", true},
        {SunOutageDialog::IdFrequency, "11.7", true},  {SunOutageDialog::IdFrequency, "1 2", true},
        {SunOutageDialog::IdFrequency, "0,99", false}, {SunOutageDialog::IdFrequency, "40.01", false},
        {SunOutageDialog::IdFrequency, "1,2,3", false}, {SunOutageDialog::IdFrequency, ",", false},
        {SunOutageDialog::IdFrequency, "", false},
    };
    for (const auto &c : cases) {
        // IsValid judges a finished text. It is asked directly, since what can be typed at all is
        // a separate matter with its own test.
        const auto *validator = qobject_cast<const FieldValidator *>(open.dialog.Edit(c.id)->validator());
        ASSERT_NE(validator, nullptr) << c.id;
        EXPECT_EQ(validator->IsValid(QString::fromLatin1(c.text)), c.valid) << c.id << " " << c.text;
    }
}

// Unfit characters are dropped one by one while the rest goes in: "1,20" becomes 120 in the
// whole-number diameter, and "-1GHz" leaves 1 in the frequency. Length limits cut the end, so
// "20245" stops at four characters and "10.7001" at five.
TEST(SunOutageDialog, KeystrokesAndLengthsOfTheFields)
{
    OpenDialog open(MixedFile, WithYear("2024"));
    const struct {
        int id;
        const char *keys;
        const char *text;
    } cases[] = {
        {SunOutageDialog::IdYear, "20245", "2024"},
        {SunOutageDialog::IdDiameter, "1,20", "120"},
        {SunOutageDialog::IdDiameter, "-60", "60"},
        {SunOutageDialog::IdFrequency, "12,75x", "12,75"},
        {SunOutageDialog::IdFrequency, "-1GHz", "1"},
        {SunOutageDialog::IdFrequency, "10.7001", "10.70"},
    };
    for (const auto &c : cases) {
        QLineEdit *edit = open.dialog.Edit(c.id);
        // Without this the keys would be added to the preset text and run into the length limit
        // early.
        edit->clear();
        // Real key events pass through the validator, which setText() would bypass.
        QTest::keyClicks(edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << c.keys;
    }
}

// The same dialog is used for the three refusals and for the accepted OK, so it also shows that a
// refusal leaves the dialog usable.
TEST(SunOutageDialog, OkRefusesABadFieldWithItsBoundsAndTakesGoodOnes)
{
    OpenDialog open(MixedFile, WithYear("2024"));
    const struct {
        int id;
        const char *text;
        const char *message;
    } cases[] = {
        {SunOutageDialog::IdYear, "1899", "Wert nicht im Bereich von 1900 bis 2100."},
        {SunOutageDialog::IdDiameter, "20", "Wert nicht im Bereich von 30 bis 500."},
        {SunOutageDialog::IdFrequency, "45", "Wert nicht im Bereich von 1 bis 40."},
    };
    for (const auto &c : cases) {
        // A new recorder for each case, so that exactly one message can be expected each time.
        MessageRecorder messages;
        QLineEdit *edit = open.dialog.Edit(c.id);
        const QString before = edit->text();
        // setText() does not ask the validator, so a value out of range gets into the field and it
        // is left to OK to refuse it.
        edit->setText(QString::fromLatin1(c.text));
        open.dialog.HandleCommand(TemplateDialog::IdOk);
        ASSERT_EQ(messages.Seen().size(), 1) << c.text;
        EXPECT_EQ(messages.Seen()[0].Text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.Seen()[0].Caption, "Validator");
        // The result is still 0, so the refused OK has not ended the dialog.
        EXPECT_EQ(open.dialog.result(), 0) << c.text;
        // Put back so that the next case fails on its own field; a year left at 1899 would be bad
        // in the later cases as well.
        edit->setText(before);
    }

    MessageRecorder messages;
    open.List()->setCurrentRow(1);
    open.dialog.Edit(SunOutageDialog::IdDiameter)->setText("120");
    // Typed with a comma, and expected as the number 12.1 in the request below.
    open.dialog.Edit(SunOutageDialog::IdFrequency)->setText("12,1");
    open.dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_EQ(open.dialog.result(), TemplateDialog::IdOk);

    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 2.0;
    // Joins the dialog's values with the place. The chosen line "Hotbird 13B/13C/13E", tab,
    // "-13.0" is split at the tab: the number becomes the satellite's longitude and the text
    // before it the name.
    const SunOutageRequest request = OutageRequestFromFields(open.fields, wien);
    EXPECT_EQ(request.Year, 2024);
    EXPECT_DOUBLE_EQ(request.SatelliteLongitude, -13.0);
    EXPECT_DOUBLE_EQ(request.Dish.Diameter, 120);
    EXPECT_DOUBLE_EQ(request.Dish.Frequency, 12.1);
    EXPECT_DOUBLE_EQ(request.Latitude, 48.2);
    EXPECT_DOUBLE_EQ(request.Longitude, -16.37);
    EXPECT_DOUBLE_EQ(request.Zone, 2.0);
    EXPECT_EQ(SatelliteNameFromFields(open.fields), "Hotbird 13B/13C/13E");
}

TEST(SunOutageDialog, AnEmptyListLetsNoOkThrough)
{
    OpenDialog open("", WithYear("2024"));
    // Made after the dialog is open, so it holds just what OK brings up.
    MessageRecorder messages;
    open.dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_EQ(messages.Texts(), QStringList({QStringLiteral("Bitte einen Satelliten aus der Liste wählen")}));
    // The year, diameter and frequency are fine; the missing selection alone keeps the dialog from
    // ending.
    EXPECT_EQ(open.dialog.result(), 0);
}

// The folder is entered but no file is written into it, unlike the empty file of the test before,
// with which the dialog can be used.
TEST(SunOutageDialog, MissingFileIsReportedAndEndsTheDialogAsCancelled)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    MessageRecorder messages;
    SunOutageFields fields = WithYear("2024");
    SunOutageDialog dialog(nullptr, nullptr, QString(), FileHere(), fields, SatelliteSelection());
    // exec() has to return by itself here, as nothing in the test answers the dialog.
    EXPECT_EQ(dialog.exec(), TemplateDialog::IdCancel);
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text, "Fehler beim Lesen der Satellitendaten\nSATELLIT.DAT");
    EXPECT_EQ(messages.Seen()[0].Caption, "Fehler");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(messages.Seen()[0].Owner, &dialog);
}

TEST(SunOutageDialog, LabelsMoveTheFocusAndTheStatusLineNamesThePlace)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", MixedFile));
    StatusWindow status(nullptr, QStringLiteral("Ortolan"));
    SunOutageFields fields = WithYear("2024");
    {
        SunOutageDialog dialog(nullptr, &status, QStringLiteral("Wien"), FileHere(), fields, SatelliteSelection());
        EXPECT_EQ(status.Text(), QStringLiteral("Sonnenstörungen werden für Wien berechnet"));
        // Direct children only, so labels inside other widgets do not count. They are expected in
        // the order satellite, year, diameter, frequency, each with its field as buddy.
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(labels.size(), 4);
        EXPECT_EQ(labels[0]->buddy(), dialog.ListBox(SunOutageDialog::IdSatellite));
        EXPECT_EQ(labels[1]->buddy(), dialog.Edit(SunOutageDialog::IdYear));
        EXPECT_EQ(labels[2]->buddy(), dialog.Edit(SunOutageDialog::IdDiameter));
        EXPECT_EQ(labels[3]->buddy(), dialog.Edit(SunOutageDialog::IdFrequency));
    }
    EXPECT_EQ(status.Text(), QString());
}

TEST(SunOutageFields, ThePlacesRegionDatesTheOutagesAndTheSeasons)
{
    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 2.0;
    SunOutageFields outageFields;
    outageFields.Year = QStringLiteral("2027");
    const DishPointingFields pointingFields;
    // Passed in as a fixed date, so the pointing request does not depend on the day of the run.
    const QDate today(2027, 7, 1);
    // Without a region the times stay in the place's zone, as always.
    EXPECT_FALSE(OutageRequestFromFields(outageFields, wien).Clock.Follows());
    EXPECT_FALSE(PointingRequestFromFields(pointingFields, wien, today).Clock.Follows());
    // From here the region decides, not Zeitzone. That one stays at 2.0, yet January must give one
    // hour.
    wien.Zeitzonenregion = QStringLiteral("Europe/Vienna");
    // Noon UTC in the middle of the month is far from the clock changes in March and October. The
    // instants are built in UTC, so the zone of the machine has no influence.
    const std::int64_t january = QDateTime(QDate(2027, 1, 15), QTime(12, 0), QTimeZone::utc()).toSecsSinceEpoch();
    const std::int64_t july = QDateTime(QDate(2027, 7, 15), QTime(12, 0), QTimeZone::utc()).toSecsSinceEpoch();
    // Both conversions have to carry the region over; checking one of them would not show that the
    // other does.
    for (const PlaceClock &clock : {OutageRequestFromFields(outageFields, wien).Clock,
                                    PointingRequestFromFields(pointingFields, wien, today).Clock}) {
        ASSERT_TRUE(clock.Follows());
        EXPECT_EQ(clock.Region, "Europe/Vienna");
        // 3600 seconds is UTC+1 in winter and 7200 is UTC+2 in summer.
        EXPECT_EQ(clock.OffsetAt(january), 3600);
        EXPECT_EQ(clock.OffsetAt(july), 7200);
    }
}
