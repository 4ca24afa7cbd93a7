// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Help.h"
#include "app/HelpViewer.h"
#include "app/StatusWindow.h"
#include "calendar/CalendarDialog.h"
#include "calendar/CalendarWindow.h"
#include "calendar/RiseListDialog.h"
#include "calendar/RiseListWindow.h"
#include "app/Standort.h"
#include "testsupport/MessageRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractTextDocumentLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTest>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Drives the month dialog and the rise/set list dialog the way a user does: types into fields,
// presses buttons or keys, then compares the result code, the messages recorded and the request
// the dialog was built on. A dialog writes back into that request on OK, so the request has to
// outlive the dialog and its strings show whether anything was copied. FieldCase rows feed
// ExpectRefused, which leaves the dialog open and the field restored for the next row. The later
// tests follow label buddies and F1 through to the widget or help page they reach.
struct FieldCase
{
    int Id;
    const char *Text;
    const char *Message;
};

// Sets one field of an otherwise valid dialog to `text` and presses OK.
template <typename Dialog>
void ExpectRefused(Dialog &dialog, const FieldCase &c, int expectedResult = -1)
{
    // The recorder has to exist before OK is sent. Being local, it starts empty for each row, so
    // the count of one below belongs to this field alone.
    MessageRecorder messages;
    // Kept so that the field can be put back at the end; otherwise the next row would start with
    // two bad fields and the wrong one might be reported.
    const QString before = dialog.Edit(c.Id)->text();
    dialog.Edit(c.Id)->setText(QString::fromLatin1(c.Text));
    dialog.HandleCommand(TemplateDialog::IdOk);
    // Guards the index 0 used below. A failing ASSERT leaves only this helper, so the caller's
    // loop still goes on to its next row.
    ASSERT_EQ(messages.Seen().size(), 1) << c.Id << " " << c.Text;
    EXPECT_EQ(messages.Seen()[0].Text, QString::fromUtf8(c.Message)) << c.Id << " " << c.Text;
    EXPECT_EQ(messages.Seen()[0].Caption, "Validator");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Exclamation);
    // The refused field gets the focus. QWidget::focusWidget() answers for the dialog's own focus
    // chain, so this holds even when the window is not the active one.
    EXPECT_EQ(dialog.focusWidget(), dialog.Edit(c.Id)) << c.Id;
    // A QDialog has the result 0 until it is closed with a code, so 0 here means that OK did not
    // close it. The callers in this file leave the default of -1.
    EXPECT_EQ(dialog.result(), expectedResult == -1 ? 0 : expectedResult);
    dialog.Edit(c.Id)->setText(before);
}


// Where the block holding `anchor` starts in the laid-out page; -1 when absent.
int AnchorTop(QTextDocument &document, const QString &anchor)
{
    // An anchor name sits in the character format of a text fragment, so the search goes block by
    // block and fragment by fragment. The top returned is in document coordinates, which lets the
    // caller compare it with the value of the vertical scroll bar.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return qRound(document.documentLayout()->blockBoundingRect(block).top());
    return -1;
}

}

TEST(RiseListDialog, OpensWithTheFreshRequestAndCivilTwilight)
{
    // The zone field takes whole hours. -3.4 has to become -3, which rules out rounding down, as
    // that would give -4.
    const struct { double Zeitzone; const char *Zone; } cases[] = {{2.0, "2"}, {-3.4, "-3"}};
    for (const auto &c : cases) {
        RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 13), c.Zeitzone);
        // The second null stands where a status window could be passed, and the empty string where
        // the place name goes; this test needs neither.
        RiseListDialog dialog(nullptr, nullptr, QString(), request);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Auf-/Untergangszeiten");
        EXPECT_EQ(dialog.objectName(), "CALCRISE1");
        EXPECT_EQ(dialog.HelpContext(), 2001);
        EXPECT_EQ(dialog.Edit(RiseListDialog::IdYear)->text(), "1996");
        EXPECT_EQ(dialog.Edit(RiseListDialog::IdMonth)->text(), "1");
        EXPECT_EQ(dialog.Edit(RiseListDialog::IdDay)->text(), "13");
        EXPECT_EQ(dialog.Edit(RiseListDialog::IdCount)->text(), "10");
        EXPECT_EQ(dialog.Edit(RiseListDialog::IdZone)->text(), c.Zone);
        EXPECT_TRUE(dialog.Button(RiseListDialog::IdCivil)->isChecked());
        EXPECT_FALSE(dialog.Button(RiseListDialog::IdNautical)->isChecked());
        EXPECT_FALSE(dialog.Button(RiseListDialog::IdAstronomical)->isChecked());
    }
}

TEST(RiseListDialog, EveryTwilightChoiceShowsItsWholeText)
{
    RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    RiseListDialog dialog(nullptr, nullptr, QString(), request);
    dialog.show();
    // sizeHint() is the width the button needs for its mark and text in the current font and
    // style. If the real width is smaller, the end of the text is cut off.
    for (const QRadioButton *button : dialog.findChildren<QRadioButton *>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
}

// The text of each choice ends clear of the box's right border line.
TEST(RiseListDialog, EveryTwilightChoiceEndsInsideItsGroupBox)
{
    RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    RiseListDialog dialog(nullptr, nullptr, QString(), request);
    dialog.show();
    const QGroupBox *box = dialog.findChild<QGroupBox *>();
    ASSERT_NE(box, nullptr);
    for (const QRadioButton *button : dialog.findChildren<QRadioButton *>()) {
        // x() and the box's geometry() are both relative to the parent widget, so the comparison
        // relies on buttons and box having the same parent. The end is taken from the size hint,
        // because the button itself may be wider than its text.
        const int textEnd = button->x() + button->sizeHint().width();
        // QRect::right() is left + width - 1. A box at x 100 that is 80 wide gives 179, so the
        // text has to end at 177 or before.
        EXPECT_LT(textEnd, box->geometry().right() - 1) << button->text().toStdString();
    }
}

TEST(RiseListDialog, ValidatorsRefuseEachBadFieldAndKeepTheDialogOpen)
{
    RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    RiseListDialog dialog(nullptr, nullptr, QString(), request);
    dialog.show();
    // The empty text and the lone minus sign are no numbers at all; the other rows lie one step
    // outside a range, such as 0 and 13 for a month of 1 to 12. The message names the range in
    // both situations.
    const FieldCase cases[] = {
        {RiseListDialog::IdYear, "", "Wert nicht im Bereich von -999 bis 9999."},
        {RiseListDialog::IdYear, "-", "Wert nicht im Bereich von -999 bis 9999."},
        {RiseListDialog::IdMonth, "13", "Wert nicht im Bereich von 1 bis 12."},
        {RiseListDialog::IdMonth, "0", "Wert nicht im Bereich von 1 bis 12."},
        {RiseListDialog::IdDay, "32", "Wert nicht im Bereich von 1 bis 31."},
        {RiseListDialog::IdCount, "367", "Wert nicht im Bereich von 1 bis 366."},
        {RiseListDialog::IdCount, "0", "Wert nicht im Bereich von 1 bis 366."},
        {RiseListDialog::IdZone, "13", "Wert nicht im Bereich von -12 bis 12."},
        {RiseListDialog::IdZone, "-13", "Wert nicht im Bereich von -12 bis 12."},
    };
    for (const FieldCase &c : cases)
        ExpectRefused(dialog, c);
    // Nine refused attempts have gone by, with the year among the bad fields, and the request
    // still has its first year.
    EXPECT_EQ(request.Year, "1996");
}

TEST(RiseListDialog, OkCopiesTheFieldsAndTheTwilightChoice)
{
    MessageRecorder messages;
    RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    RiseListDialog dialog(nullptr, nullptr, QString(), request);
    dialog.show();
    // The values are ends of their ranges and have to be accepted. 31 with month 2 passes as well:
    // the day is checked against 1 to 31, not against the length of the month.
    dialog.Edit(RiseListDialog::IdYear)->setText("-999");
    dialog.Edit(RiseListDialog::IdDay)->setText("31");
    dialog.Edit(RiseListDialog::IdMonth)->setText("2");
    dialog.Edit(RiseListDialog::IdCount)->setText("366");
    dialog.Edit(RiseListDialog::IdZone)->setText("-12");
    QTest::mouseClick(dialog.Button(RiseListDialog::IdNautical), Qt::LeftButton);
    QTest::mouseClick(dialog.Button(TemplateDialog::IdOk), Qt::LeftButton);
    // The clicks must not have raised a message, or the result below could come from a dialog that
    // was refused first.
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_EQ(dialog.result(), TemplateDialog::IdOk);
    EXPECT_EQ(request.Year, "-999");
    EXPECT_EQ(request.Month, "2");
    EXPECT_EQ(request.Day, "31");
    EXPECT_EQ(request.Count, "366");
    EXPECT_EQ(request.Zone, "-12");
    // The kinds count from 0 for civil, so nautical is 1 and astronomical 2. The request holds the
    // choice as separate flags, which is why the old civil flag has to be back at 0 too.
    EXPECT_EQ(request.TwilightKind(), 1);
    EXPECT_EQ(request.Civil, 0);
}

TEST(RiseListDialog, StatusLineNamesThePlaceWhileTheDialogExists)
{
    // Declared outside the inner block so that it outlives the dialog, which still clears the
    // status text when it is destroyed.
    StatusWindow status(nullptr, QStringLiteral("Ortolan"));
    RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    {
        RiseListDialog dialog(nullptr, &status, QStringLiteral("Wien"), request);
        EXPECT_EQ(status.Text(), QStringLiteral("Liste wird für Wien berechnet"));
        dialog.show();
        dialog.Edit(RiseListDialog::IdYear)->setText("2000");
        QTest::mouseClick(dialog.Button(TemplateDialog::IdCancel), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), TemplateDialog::IdCancel);
    }
    // Read after the closing brace has destroyed the dialog. Text() is then empty, while
    // ShownText() falls back to the name given to the constructor.
    EXPECT_EQ(status.Text(), QString());
    EXPECT_EQ(status.ShownText(), "Ortolan");
    // The year 2000 typed before Cancel has not reached the request.
    EXPECT_EQ(request.Year, "1996");
}

TEST(CalendarDialog, OpensOnTheRequestAndChecksMonthAndYear)
{
    CalendarRequest request = FreshCalendarRequest(QDate(2024, 9, 17));
    CalendarDialog dialog(nullptr, request);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Kalender");
    EXPECT_EQ(dialog.objectName(), "KALENDERDLG");
    EXPECT_EQ(dialog.HelpContext(), 2003);
    EXPECT_EQ(dialog.Edit(CalendarDialog::IdMonth)->text(), "9");
    EXPECT_EQ(dialog.Edit(CalendarDialog::IdYear)->text(), "2024");
    const FieldCase cases[] = {
        {CalendarDialog::IdMonth, "13", "Wert nicht im Bereich von 1 bis 12."},
        {CalendarDialog::IdMonth, "", "Wert nicht im Bereich von 1 bis 12."},
        {CalendarDialog::IdYear, "-", "Wert nicht im Bereich von -999 bis 9999."},
    };
    // The refusals leave this dialog open with its fields restored, so the same dialog can be
    // accepted further down.
    for (const FieldCase &c : cases)
        ExpectRefused(dialog, c);

    // Made after the loop, since ExpectRefused uses recorders of its own. This one has to stay
    // empty: 12 and 9999 are the upper ends of their ranges and still valid.
    MessageRecorder messages;
    dialog.Edit(CalendarDialog::IdMonth)->setText("12");
    dialog.Edit(CalendarDialog::IdYear)->setText("9999");
    dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_EQ(dialog.result(), TemplateDialog::IdOk);
    EXPECT_EQ(request.Month, "12");
    EXPECT_EQ(request.Year, "9999");
}

TEST(CalendarDialog, CancelCopiesNothing)
{
    CalendarRequest request = FreshCalendarRequest(QDate(2024, 9, 17));
    CalendarDialog dialog(nullptr, request);
    dialog.show();
    dialog.Edit(CalendarDialog::IdMonth)->setText("3");
    dialog.HandleCommand(TemplateDialog::IdCancel);
    EXPECT_EQ(dialog.result(), TemplateDialog::IdCancel);
    // The month of the request date, not the 3 typed before Cancel.
    EXPECT_EQ(request.Month, "9");
}

namespace {

// The edit whose label carries `text`, or null.
QWidget *BuddyOf(const QDialog &dialog, const char *text)
{
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // QLabel::text() keeps the ampersand, so the text searched for has to include it. The
        // first match wins, and a match without a buddy gives null just as a missing label does.
        if (label->text() == QString::fromUtf8(text))
            return label->buddy();
    }
    return nullptr;
}

}

TEST(FieldLabels, EachLabelLetterLeadsToTheFieldUnderIt)
{
    RiseListRequest riseRequest = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    RiseListDialog rise(nullptr, nullptr, QString(), riseRequest);
    CalendarRequest calendarRequest = FreshCalendarRequest(QDate(1996, 1, 13));
    CalendarDialog calendar(nullptr, calendarRequest);
    // "&Monat" and "&Jahr" occur in both dialogs, so each row names its dialog and the search
    // stays inside it.
    const struct { const TemplateDialog *Dialog; const char *Label; int Edit; } cases[] = {
        {&rise, "&Jahr", RiseListDialog::IdYear},
        {&rise, "&Monat", RiseListDialog::IdMonth},
        {&rise, "&Tag", RiseListDialog::IdDay},
        {&rise, "&Zeitzone", RiseListDialog::IdZone},
        {&rise, "&Berechnungen", RiseListDialog::IdCount},
        {&calendar, "&Monat", CalendarDialog::IdMonth},
        {&calendar, "&Jahr", CalendarDialog::IdYear},
    };
    // Compares pointers: the buddy must be the very edit with that id, since Qt moves the focus to
    // the buddy when the label's letter is pressed with Alt.
    for (const auto &c : cases)
        EXPECT_EQ(BuddyOf(*c.Dialog, c.Label), c.Dialog->Edit(c.Edit))
            << c.Dialog->objectName().toStdString() << " " << c.Label;
}

namespace {
// F1 with the focus in a field of the open dialog.
void PressF1In(BaseDialog &dialog, int field)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The focus set below takes effect only in an active window, and activation may arrive later
    // through the event loop, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Edit(field)->setFocus();
    // The key goes to the edit rather than to the dialog, so the way from the field to the
    // dialog's help request is covered too.
    QTest::keyClick(dialog.Edit(field), Qt::Key_F1);
    // Hidden again so that the dialog of a later case can become the active window.
    dialog.hide();
}
}

// F3 in January, "2", Return: the typed month replaces the one proposed.
TEST(CalendarDialog, TheFirstKeyTypedReplacesTheProposedMonth)
{
    CalendarRequest request = FreshCalendarRequest(QDate(2027, 1, 13));
    CalendarDialog dialog(nullptr, request);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // No setFocus() has been called, so this also fixes that the dialog opens with the focus in
    // the month field.
    ASSERT_EQ(QApplication::focusWidget(), dialog.Edit(CalendarDialog::IdMonth));
    // The proposed month is "1". If typing added to it instead of replacing it, the field could
    // read "12", which is a valid month and would pass the validator unnoticed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    // Return goes to the edit and not to a button; the dialog itself has to treat it as OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), TemplateDialog::IdOk);
    EXPECT_EQ(request.Month, "2");
    EXPECT_EQ(request.Year, "2027");
}

TEST(CalendarHelp, HelpButtonsAndF1OpenTheirTopics)
{
    // The help book as the frame that runs the dialogs and holds the
    // windows shows the topics they ask for.
    const QString indexFile = QStringLiteral(ORTOLAN_HELP_DIR "/index.html");
    HelpBook help(indexFile);
    // Holds the help book by reference. The book is declared before the dialogs and windows, so it
    // is destroyed after them and the connections cannot outlive it.
    const auto show = [&help](int context) { help.ShowTopic(context); };
    const Standort place;
    RiseListRequest riseRequest = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    CalendarRequest calendarRequest = FreshCalendarRequest(QDate(1996, 1, 13));
    RiseListDialog riseDialog(nullptr, nullptr, QString(), riseRequest);
    CalendarDialog calendarDialog(nullptr, calendarRequest);
    RiseListWindow list(nullptr, QStringLiteral("Liste"), nullptr, riseRequest, place);
    CalendarWindow calendar(nullptr, QStringLiteral("Kalender"), nullptr, nullptr, calendarRequest, place);
    QObject::connect(&riseDialog, &BaseDialog::HelpRequested, show);
    QObject::connect(&calendarDialog, &BaseDialog::HelpRequested, show);
    QObject::connect(&list, &ResultWindow::HelpRequested, show);
    QObject::connect(&calendar, &ResultWindow::HelpRequested, show);
    // Each dialog is asked twice, through its help command and through F1 in a field, and both
    // ways have to reach the same anchor. The two windows get F1 directly.
    const struct { const char *Name; std::function<void()> Ask; const char *Anchor; } cases[] = {
        {"CALCRISE1", [&] { riseDialog.HandleCommand(BaseDialog::IdHelp); }, "liste-dialog"},
        {"KALENDERDLG", [&] { calendarDialog.HandleCommand(BaseDialog::IdHelp); }, "kalender-dialog"},
        {"CALCRISE1 F1", [&] { PressF1In(riseDialog, RiseListDialog::IdDay); }, "liste-dialog"},
        {"KALENDERDLG F1", [&] { PressF1In(calendarDialog, CalendarDialog::IdYear); }, "kalender-dialog"},
        {"OXRISEWINDOW", [&] { QTest::keyClick(&list, Qt::Key_F1); }, "liste-fenster"},
        {"OXKALENDERWIN", [&] { QTest::keyClick(&calendar, Qt::Key_F1); }, "kalender-fenster"},
    };
    for (const auto &c : cases) {
        // Back to the index first, so that a request which does nothing is noticed instead of
        // passing on the page left by the case before. There may be no viewer yet in the first
        // round.
        if (HelpViewer *viewer = help.Viewer())
            viewer->Open(QStringLiteral("index.html"));
        c.Ask();
        ASSERT_NE(help.Viewer(), nullptr) << c.Name;
        const QUrl page = help.Viewer()->CurrentPage();
        EXPECT_EQ(page.fileName(), "kalender.html") << c.Name;
        EXPECT_EQ(page.fragment(), c.Anchor) << c.Name;
        // The topic starts at the top of the window, even near the end of its page.
        QTextBrowser *browser = help.Viewer()->Browser();
        const int top = AnchorTop(*browser->document(), QString::fromLatin1(c.Anchor));
        // Refuses the -1 of a missing anchor, and also 0, which a window that never scrolled would
        // match below.
        ASSERT_GT(top, 0) << c.Name;
        // Document position and scroll value are both in pixels; a few pixels of difference are
        // allowed.
        EXPECT_NEAR(browser->verticalScrollBar()->value(), top, 4) << c.Name;
    }
    help.Show(HelpCommand::Quit);
}
