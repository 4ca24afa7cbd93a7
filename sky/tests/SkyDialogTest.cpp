// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/StatusWindow.h"
#include "testsupport/MessageRecorder.h"
#include "sky/SkyDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A set of valid texts, so that each test changes only what it is about. Every caller gets its own
// copy.
SkyDialogFields Fields()
{
    return SkyDialogFields{"2024", "3", "21", "16:00", "1"};
}

}

TEST(SkyDialog, ShowsTheFieldsWithTheirLimits)
{
    // The dialog writes into this object on OK, so it is declared first and outlives the dialog.
    // The null status window shows that the dialog works without one.
    SkyDialogFields fields = Fields();
    SkyDialog dialog(nullptr, nullptr, QStringLiteral("Wien"), fields);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "CALCHIMMEL");
    EXPECT_EQ(dialog.windowTitle(), "Himmel grafisch darstellen");
    EXPECT_EQ(dialog.HelpContext(), 2000);
    // The lengths fit the longest valid text of each field: "-999" or "9999" for the year, "-12"
    // for the zone, "23:59" for the time.
    const struct { int id; const char *text; int length; const char *label; } cases[] = {
        {SkyDialog::IdYear, "2024", 4, "&Jahr"},
        {SkyDialog::IdMonth, "3", 2, "&Monat"},
        {SkyDialog::IdDay, "21", 2, "&Tag"},
        {SkyDialog::IdTime, "16:00", 5, "&Zeit"},
        {SkyDialog::IdZone, "1", 3, "Z&eitzone"},
    };
    // The labels are found through their buddies, so the check also proves that each shortcut
    // leads to its own field; "&Zeit" and "Z&eitzone" use different letters.
    QMap<QLineEdit *, QString> labels;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (auto *edit = qobject_cast<QLineEdit *>(label->buddy()))
            labels.insert(edit, label->text());
    for (const auto &c : cases) {
        QLineEdit *edit = dialog.Edit(c.id);
        ASSERT_NE(edit, nullptr) << c.id;
        EXPECT_EQ(edit->text(), c.text) << c.id;
        EXPECT_EQ(edit->maxLength(), c.length) << c.id;
        EXPECT_EQ(labels.value(edit), c.label) << c.id;
    }
    EXPECT_EQ(dialog.Button(TemplateDialog::IdOk)->text(), "&Ok");
    EXPECT_EQ(dialog.Button(TemplateDialog::IdCancel)->text(), "&Abbruch");
    EXPECT_EQ(dialog.Button(BaseDialog::IdHelp)->text(), "&Hilfe");
}

TEST(SkyDialog, ValidatorsRefuseEachBadFieldAndKeepTheDialogOpen)
{
    SkyDialogFields fields = Fields();
    SkyDialog dialog(nullptr, nullptr, QStringLiteral("Wien"), fields);
    dialog.show();
    // A null message means that only the number of messages, the caption and the focus are
    // checked, not the wording.
    const struct { int id; const char *text; const char *message; } cases[] = {
        {SkyDialog::IdYear, "", "Wert nicht im Bereich von -999 bis 9999."},
        {SkyDialog::IdMonth, "13", "Wert nicht im Bereich von 1 bis 12."},
        {SkyDialog::IdMonth, "0", "Wert nicht im Bereich von 1 bis 12."},
        {SkyDialog::IdDay, "32", "Wert nicht im Bereich von 1 bis 31."},
        {SkyDialog::IdDay, "0", "Wert nicht im Bereich von 1 bis 31."},
        {SkyDialog::IdZone, "13", "Wert nicht im Bereich von -12 bis 12."},
        {SkyDialog::IdZone, "-13", "Wert nicht im Bereich von -12 bis 12."},
        {SkyDialog::IdTime, "", nullptr},
        {SkyDialog::IdTime, "24:00", nullptr},
    };
    for (const auto &c : cases) {
        // A new recorder for each case, so that the count of one belongs to this case alone.
        MessageRecorder messages;
        QLineEdit *edit = dialog.Edit(c.id);
        // Kept and put back at the end of the pass, so that only one field is bad at a time. A
        // month left at 13 would still be refused when the day is tested.
        const QString before = edit->text();
        edit->setText(QString::fromLatin1(c.text));
        dialog.HandleCommand(TemplateDialog::IdOk);
        ASSERT_EQ(messages.Seen().size(), 1) << c.id << " " << c.text;
        if (c.message) {
            EXPECT_EQ(messages.Seen()[0].Text, QString::fromUtf8(c.message)) << c.id << " " << c.text;
        }
        EXPECT_EQ(messages.Seen()[0].Caption, "Validator");
        // The refused field gets the focus, so the user can correct it at once.
        EXPECT_EQ(dialog.focusWidget(), edit) << c.id;
        // The result is still 0: the dialog has neither been accepted nor cancelled.
        EXPECT_EQ(dialog.result(), 0);
        edit->setText(before);
    }
    // A refused OK copies nothing into the caller's fields.
    EXPECT_EQ(fields.MonthField, "3");
}

// Each validator looks at its own field only, so a day of 31 passes whatever the month. Year, time
// and zone stand at the ends of their ranges, which are valid values.
TEST(SkyDialog, DayThirtyOneInFebruaryPassesAndOkCopiesTheTexts)
{
    MessageRecorder messages;
    SkyDialogFields fields = Fields();
    SkyDialog dialog(nullptr, nullptr, QStringLiteral("Wien"), fields);
    dialog.show();
    dialog.Edit(SkyDialog::IdMonth)->setText("2");
    dialog.Edit(SkyDialog::IdDay)->setText("31");
    dialog.Edit(SkyDialog::IdYear)->setText("-999");
    dialog.Edit(SkyDialog::IdTime)->setText("23:59");
    dialog.Edit(SkyDialog::IdZone)->setText("-12");
    // A real click instead of HandleCommand(), so the button's connection is tested too.
    QTest::mouseClick(dialog.Button(TemplateDialog::IdOk), Qt::LeftButton);
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_EQ(dialog.result(), TemplateDialog::IdOk);
    EXPECT_EQ(fields.YearField, "-999");
    EXPECT_EQ(fields.MonthField, "2");
    EXPECT_EQ(fields.DayField, "31");
    EXPECT_EQ(fields.TimeField, "23:59");
    EXPECT_EQ(fields.ZoneField, "-12");
}

// The caller's texts change on OK only; what was typed before a cancel is lost with the dialog.
TEST(SkyDialog, CancelKeepsTheTexts)
{
    SkyDialogFields fields = Fields();
    SkyDialog dialog(nullptr, nullptr, QStringLiteral("Wien"), fields);
    dialog.show();
    dialog.Edit(SkyDialog::IdYear)->setText("1999");
    dialog.HandleCommand(TemplateDialog::IdCancel);
    EXPECT_EQ(dialog.result(), TemplateDialog::IdCancel);
    EXPECT_EQ(fields.YearField, "2024");
}

TEST(SkyDialog, StatusLineNamesThePlaceWhileTheDialogExists)
{
    StatusWindow status(nullptr, QStringLiteral("Sonne, Mond, Sterne"));
    SkyDialogFields fields = Fields();
    {
        SkyDialog dialog(nullptr, &status, QStringLiteral("Wien"), fields);
        EXPECT_EQ(status.Text(), QStringLiteral("Himmel über Wien wird angezeigt"));
        dialog.show();
        dialog.HandleCommand(TemplateDialog::IdCancel);
        EXPECT_EQ(status.Text(), QStringLiteral("Himmel über Wien wird angezeigt"));
    }
    EXPECT_EQ(status.Text(), QString());
}
