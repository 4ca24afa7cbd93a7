// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/MessageRecorder.h"

#include "app/RangeValidator.h"
#include "app/TimeValidator.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// An edit as the dialogs make it: a length limit and its validator.
struct Field
{
    // Takes over the validator. QLineEdit::setValidator does not make the edit its owner, so
    // setParent is what gets it deleted together with Edit, and callers can pass a fresh one.
    Field(int maxLength, FieldValidator *validator)
    {
        Edit.setMaxLength(maxLength);
        validator->setParent(&Edit);
        Edit.setValidator(validator);
    }
    // Types into an emptied field and returns what is left. The keys go through length limit and
    // validator one at a time as a user's would, whereas setText would pass the validator by.
    QString Typed(const QString &keys)
    {
        Edit.clear();
        QTest::keyClicks(&Edit, keys);
        return Edit.text();
    }
    QLineEdit Edit;
};

TEST(RangeValidator, KeystrokesOutsideTheSetNeverReachTheField)
{
    Field zone(3, new RangeValidator(-12, 12));
    Field month(2, new RangeValidator(1, 12));
    EXPECT_EQ(zone.Typed(QStringLiteral("-5")), QStringLiteral("-5"));
    // A minus is accepted only where the range goes below zero, so the month field drops it and
    // keeps the 5.
    EXPECT_EQ(month.Typed(QStringLiteral("-5")), QStringLiteral("5"));
    EXPECT_EQ(month.Typed(QStringLiteral("1a2")), QStringLiteral("12"));
    // The refused comma uses up no length: +, 1 and 5 fill the three places.
    EXPECT_EQ(zone.Typed(QStringLiteral("+1,5")), QStringLiteral("+15"));
}

TEST(RangeValidator, YearFieldBoundsAndLength)
{
    Field year(4, new RangeValidator(-999, 9999));
    // Here the length limit stops the last key and not the bounds: the first four characters stay.
    EXPECT_EQ(year.Typed(QStringLiteral("10000")), QStringLiteral("1000"));
    EXPECT_EQ(year.Typed(QStringLiteral("-1000")), QStringLiteral("-100"));
    // The edit hands back a plain QValidator; the cast holds because Field takes nothing but a
    // FieldValidator.
    const auto *validator = static_cast<const FieldValidator *>(year.Edit.validator());
    // IsValid judges the finished text, including texts that could not be typed. A leading plus is
    // fine; an empty text, a sign alone or at the end and a blank inside are not. The last case is
    // too large for a 32-bit int and must be refused, not wrapped into the range.
    struct Case
    {
        const char *Text;
        bool Valid;
    } cases[] = {{"-999", true}, {"9999", true}, {"0", true}, {"+12", true}, {"-1000", false}, {"10000", false},
        {"", false}, {"-", false}, {"5-", false}, {"1 2", false}, {"99999999999", false}};
    for (const Case &c : cases)
        EXPECT_EQ(validator->IsValid(QString::fromLatin1(c.Text)), c.Valid) << c.Text;
}

TEST(RangeValidator, MessageNamesTheBounds)
{
    EXPECT_EQ(RangeValidator(1, 12).ErrorText(), QStringLiteral("Wert nicht im Bereich von 1 bis 12."));
    EXPECT_EQ(RangeValidator(-12, 12).ErrorText(), QStringLiteral("Wert nicht im Bereich von -12 bis 12."));
}

TEST(TimeValidator, TypingDigitsFillsInTheColon)
{
    Field time(5, new TimeValidator);
    // The colon comes by itself once two digits stand, as the next line shows with 12 turning into
    // 12: at once.
    EXPECT_EQ(time.Typed(QStringLiteral("1230")), QStringLiteral("12:30"));
    EXPECT_EQ(time.Typed(QStringLiteral("12")), QStringLiteral("12:"));
    // A colon typed by hand after the automatic one is not doubled.
    EXPECT_EQ(time.Typed(QStringLiteral("12:30")), QStringLiteral("12:30"));
    EXPECT_EQ(time.Typed(QStringLiteral("1a2b:3x0")), QStringLiteral("12:30"));
    // The colon counts towards the limit of five, so only four digits fit.
    EXPECT_EQ(time.Typed(QStringLiteral("123456")), QStringLiteral("12:34"));
    // A colon is refused while no hour precedes it.
    EXPECT_EQ(time.Typed(QStringLiteral(":")), QString());
}

TEST(TimeValidator, BackspaceCanRemoveTheColon)
{
    Field time(5, new TimeValidator);
    // Leaves 12: in the field, with the cursor behind the colon.
    time.Typed(QStringLiteral("12"));
    QTest::keyClick(&time.Edit, Qt::Key_Backspace);
    // The colon must not come back after the deletion, or the field could not be emptied with
    // backspace.
    EXPECT_EQ(time.Edit.text(), QStringLiteral("12"));
    QTest::keyClick(&time.Edit, Qt::Key_Backspace);
    EXPECT_EQ(time.Edit.text(), QStringLiteral("1"));
}

TEST(TimeValidator, ChecksHoursAndMinutes)
{
    const TimeValidator validator;
    // Valid is only the full form of two digits, colon, two digits, from 00:00 to 23:59. So 1:30
    // and 1230 fail although their meaning is clear.
    struct Case
    {
        const char *Text;
        bool Valid;
    } cases[] = {{"23:59", true}, {"00:00", true}, {"07:05", true}, {"24:00", false}, {"12:60", false},
        {"", false}, {"12:", false}, {"1:30", false}, {"12:3", false}, {"1230", false}, {"ab:cd", false}};
    for (const Case &c : cases)
        EXPECT_EQ(validator.IsValid(QString::fromLatin1(c.Text)), c.Valid) << c.Text;
    EXPECT_EQ(validator.ErrorText(), QStringLiteral("G\u00FCltige Zeitangaben:  00:00 bis 23:59"));
}

TEST(CheckValidatedFields, FirstFailingFieldShowsItsMessageAndGetsFocus)
{
    QDialog dialog;
    auto *day = new QLineEdit(&dialog);
    day->setValidator(new RangeValidator(1, 31, day));
    // Has no validator, so the check has to pass over it whatever it contains.
    auto *plain = new QLineEdit(&dialog);
    auto *time = new QLineEdit(&dialog);
    time->setValidator(new TimeValidator(time));
    auto *zone = new QLineEdit(&dialog);
    zone->setValidator(new RangeValidator(-12, 12, zone));
    dialog.show();
    QApplication::setActiveWindow(&dialog);

    // Day is at its upper bound and valid, while time and zone are both wrong. The texts can be
    // set like this because setText does not ask the validator.
    day->setText(QStringLiteral("31"));
    plain->setText(QStringLiteral("beliebig"));
    time->setText(QStringLiteral("24:00"));
    zone->setText(QStringLiteral("13"));
    {
        // A recorder for each step, so that the count starts at zero again.
        MessageRecorder boxes;
        EXPECT_FALSE(CheckValidatedFields(&dialog));
        // One box only, although the zone is wrong too: the check stops at the first failure, in
        // the order of the fields.
        ASSERT_EQ(boxes.Seen().size(), 1);
        EXPECT_EQ(boxes.Seen()[0].Text, QStringLiteral("G\u00FCltige Zeitangaben:  00:00 bis 23:59"));
        EXPECT_EQ(boxes.Seen()[0].Caption, QStringLiteral("Validator"));
        EXPECT_EQ(boxes.Seen()[0].Icon, MessageIcon::Exclamation);
        EXPECT_EQ(boxes.Seen()[0].Owner, nullptr);
        EXPECT_EQ(dialog.focusWidget(), time);
    }
    time->setText(QStringLiteral("23:59"));
    {
        MessageRecorder boxes;
        // With the time corrected, the same check now gets as far as the zone.
        EXPECT_FALSE(CheckValidatedFields(&dialog));
        EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("Wert nicht im Bereich von -12 bis 12.")}));
        EXPECT_EQ(dialog.focusWidget(), zone);
    }
    zone->setText(QStringLiteral("-12"));
    MessageRecorder boxes;
    EXPECT_TRUE(CheckValidatedFields(&dialog));
    EXPECT_TRUE(boxes.Seen().isEmpty());
    // Checking leaves the texts as they were.
    EXPECT_EQ(time->text(), QStringLiteral("23:59"));
}

// In English the message box is captioned so that a user knows what went
// wrong, and its texts name the bounds.
TEST(CheckValidatedFields, EnglishMessagesAreCaptionedInvalidEntry)
{
    const EnglishCatalogue english(QStringLiteral("app"));
    // Without the catalogue the texts would stay German and each case below would fail for that
    // reason alone.
    ASSERT_TRUE(english.IsLoaded());
    struct Case
    {
        // Created without a parent; the loop hands each one to its edit, and it goes with the
        // dialog at the end of the pass.
        FieldValidator *Validator;
        const char *Text;
        const char *Message;
    } cases[] = {
        {new RangeValidator(1, 12), "13", "Value not in the range 1 to 12."},
        {new RangeValidator(-12, 12), "-13", "Value not in the range -12 to 12."},
        {new TimeValidator, "24:00", "Valid times:  00:00 to 23:59"},
    };
    for (const Case &c : cases) {
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        c.Validator->setParent(edit);
        edit->setValidator(c.Validator);
        edit->setText(QString::fromLatin1(c.Text));
        MessageRecorder boxes;
        EXPECT_FALSE(CheckValidatedFields(&dialog));
        ASSERT_EQ(boxes.Seen().size(), 1) << c.Text;
        EXPECT_EQ(boxes.Seen()[0].Text, QString::fromLatin1(c.Message));
        EXPECT_EQ(boxes.Seen()[0].Caption, QStringLiteral("Invalid entry"));
    }
}
}
