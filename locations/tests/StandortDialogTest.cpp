// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/ListDirectory.h"
#include "testsupport/MessageRecorder.h"

#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramOptions.h"
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "locations/LocationCommands.h"
#include "locations/ShowLocationWindow.h"
#include "app/Standort.h"
#include "locations/StandortDialog.h"
#include "platform/DialogBuilder.h"
#include "clock/ClockZone.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Out of order and with a comment line, so that a rewrite by the program shows as different bytes.
// Sorted, the rows are Aachen 0, Frankfurt 1, New York 2 and Wien 3, the numbers the tests pass to
// setCurrentRow. East longitudes are negative: Wien has -16.37, New York 74.01.
const QByteArray ListFile = "# Testliste\r\n"
                            "Wien\t48.21\t-16.37\t1\r\n"
                            "Frankfurt am Main\t50.11\t-8.68\t1\r\n"
                            "Aachen\t50.78\t-6.08\t1\r\n"
                            "New York\t40.71\t74.01\t-5\r\n";

// The Dialog on a list file of its own in a fresh current Directory, for a
// program state of its own, with the message boxes set aside.
class StandortDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Directory.Entered());
        WriteList(ListFile);
    }
    // Ends the dialog while State and status, which it was given, still exist.
    void TearDown() override { Dialog.reset(); }

    // Call it before Open, because the dialog reads the file at set-up. A failed ASSERT leaves
    // just this helper; a test body that called it runs on.
    void WriteList(const QByteArray &bytes) { ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), bytes)); }

    // Set State and the list file first: the dialog takes its selection, summer time box and
    // entries from them at set-up. A second call gives a new dialog that reads the file again; it
    // is built before the assignment destroys the old one, and references to the old one are then
    // dangling.
    StandortDialog &Open(Workspace *workspace = nullptr)
    {
        Dialog = std::make_unique<StandortDialog>(nullptr, State, workspace, &status);
        Dialog->show();
        QApplication::processEvents();
        return *Dialog;
    }

    // Reads the widget and not the dialog's StandortList, so it checks what the user sees. A row's
    // text is the whole entry, tabs included.
    QStringList Rows() const
    {
        QStringList rows;
        QListWidget *list = Dialog->ListBox(StandortDialog::IdListe);
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows;
    }
    QString SelectedRow() const
    {
        const QListWidgetItem *item = Dialog->ListBox(StandortDialog::IdListe)->currentItem();
        return item ? item->text() : QString();
    }
    // setText obeys the field's maxLength, so while that limit stands a seven-character longitude
    // such as "-179.99" arrives as "-179.9".
    void Type(const QString &ort, const QString &breite, const QString &laenge, const QString &zone)
    {
        Dialog->Edit(StandortDialog::IdOrt)->setText(ort);
        Dialog->Edit(StandortDialog::IdBreite)->setText(breite);
        Dialog->Edit(StandortDialog::IdLaenge)->setText(laenge);
        Dialog->Edit(StandortDialog::IdZeitzone)->setText(zone);
    }
    void Click(int id) { Dialog->Button(id)->click(); }
    QComboBox *RegionField() const { return Dialog->ComboBox(StandortDialog::IdRegion); }
    // Types a region into the field, as the user does.
    void ChooseRegion(const QString &text)
    {
        QLineEdit *edit = RegionField()->lineEdit();
        // With everything selected, the first key replaces the old region instead of being added
        // to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        RegionField()->setCurrentText(text); // the completer may have offered more
    }
    QCheckBox *SommerzeitBox() const { return qobject_cast<QCheckBox *>(Dialog->Control(StandortDialog::IdSommerzeit)); }
    QString EditText(int id) const { return Dialog->Edit(id)->text(); }

    ListDirectory Directory;
    ProgramState State;
    StatusWindow status{nullptr, QStringLiteral("Bereit")};
    std::unique_ptr<StandortDialog> Dialog;
};

TEST_F(StandortDialogTest, TemplateAndSetup)
{
    // Lower case on purpose: the entry "Wien" must be found all the same. It is the last row, so
    // it can't be mistaken for the fallback to the first one.
    State.CurrentStandort.Ort = QStringLiteral("wien");
    State.CurrentStandort.Sommerzeit = 1;
    MessageRecorder boxes;
    StandortDialog &d = Open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Standort aus Liste w\u00E4hlen"));
    EXPECT_EQ(d.HelpContext(), 2005);
    // Sorted by text, and the "# Testliste" line is no entry.
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Aachen\t50.78\t-6.08\t1"),
                          QStringLiteral("Frankfurt am Main\t50.11\t-8.68\t1"),
                          QStringLiteral("New York\t40.71\t74.01\t-5"), QStringLiteral("Wien\t48.21\t-16.37\t1")}));
    EXPECT_EQ(SelectedRow(), QStringLiteral("Wien\t48.21\t-16.37\t1"));
    EXPECT_TRUE(EditText(StandortDialog::IdOrt).isEmpty()) << "selecting at set-up fills no edit";
    EXPECT_TRUE(qobject_cast<QCheckBox *>(d.Control(StandortDialog::IdSommerzeit))->isChecked());
    EXPECT_EQ(d.Edit(StandortDialog::IdOrt)->maxLength(), 34);
    EXPECT_EQ(d.Edit(StandortDialog::IdBreite)->maxLength(), 6);
    EXPECT_EQ(d.Edit(StandortDialog::IdLaenge)->maxLength(), 6);
    EXPECT_EQ(d.Edit(StandortDialog::IdZeitzone)->maxLength(), 4);
    EXPECT_TRUE(boxes.Seen().isEmpty());
}

TEST_F(StandortDialogTest, UnknownCurrentPlaceSelectsTheFirstEntry)
{
    // The name a default Standort carries. No entry begins with it, so the selection falls back to
    // row 0.
    State.CurrentStandort.Ort = QStringLiteral("Standartvorgabe");
    Open();
    EXPECT_EQ(SelectedRow(), QStringLiteral("Aachen\t50.78\t-6.08\t1"));
    EXPECT_FALSE(qobject_cast<QCheckBox *>(Dialog->Control(StandortDialog::IdSommerzeit))->isChecked());
}

TEST_F(StandortDialogTest, MissingListEndsTheDialogAsCancelled)
{
    QFile::remove(QStringLiteral("STAEDTE.DAT"));
    MessageRecorder boxes;
    const Standort before = State.CurrentStandort;
    StandortDialog &d = Open();
    // Open has already run the events once; another round lets a close that was merely queued
    // during the first one take effect before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), StandortDialog::IdCancel);
    ASSERT_EQ(boxes.Seen().size(), 1);
    EXPECT_EQ(boxes.Seen()[0].Text, QStringLiteral("Fehler beim Lesen der Daten\nSTAEDTE.DAT"));
    EXPECT_EQ(boxes.Seen()[0].Caption, QStringLiteral("Fehler"));
    EXPECT_EQ(State.CurrentStandort.Ort, before.Ort);
}

TEST_F(StandortDialogTest, SelectingAnEntryFillsTheEdits)
{
    Open();
    // New York has a blank in its name, which shows that the entry is split at its tabs and not at
    // blanks.
    Dialog->ListBox(StandortDialog::IdListe)->setCurrentRow(2);
    EXPECT_EQ(EditText(StandortDialog::IdOrt), QStringLiteral("New York"));
    EXPECT_EQ(EditText(StandortDialog::IdBreite), QStringLiteral("40.71"));
    EXPECT_EQ(EditText(StandortDialog::IdLaenge), QStringLiteral("74.01"));
    EXPECT_EQ(EditText(StandortDialog::IdZeitzone), QStringLiteral("-5"));
}

TEST_F(StandortDialogTest, ClickOnTheSelectedEntryFillsTheEdits)
{
    // Wien is preselected, so the click below doesn't change the current row. The edits must
    // therefore be filled by the click itself, not just by a change of selection.
    State.CurrentStandort.Ort = QStringLiteral("Wien");
    Open();
    QListWidget *list = Dialog->ListBox(StandortDialog::IdListe);
    ASSERT_EQ(SelectedRow(), QStringLiteral("Wien\t48.21\t-16.37\t1"));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->currentItem()).center());
    EXPECT_EQ(EditText(StandortDialog::IdOrt), QStringLiteral("Wien"));
    EXPECT_EQ(EditText(StandortDialog::IdLaenge), QStringLiteral("-16.37"));
}

TEST_F(StandortDialogTest, EditsShowLongFieldsWholeButTakeTheTypedLength)
{
    // "-139.69" has seven characters, one more than the longitude field lets the user type.
    WriteList("Aachen\t50.78\t-6.08\t1\r\nTokio\t35.68\t-139.69\t9\r\n");
    Open();
    Dialog->ListBox(StandortDialog::IdListe)->setCurrentRow(1);
    QLineEdit *laenge = Dialog->Edit(StandortDialog::IdLaenge);
    EXPECT_EQ(laenge->text(), QStringLiteral("-139.69")) << "the entry's text, unchanged";

    // A new name is needed, as Tokio would be refused as existing. The other three fields keep
    // what the selection put there, and the insertion reads six characters of the longitude:
    // "-139.69" becomes "-139.6".
    Dialog->Edit(StandortDialog::IdOrt)->setText(QStringLiteral("Yokohama"));
    Click(StandortDialog::IdEinfuegen);
    EXPECT_EQ(SelectedRow(), QStringLiteral("Yokohama\t35.68\t-139.6\t9")) << "six characters are read";

    // Backspace at the end turns "-139.69" into "-139.6", which fills the six characters, so
    // neither 9 gets in. The result also shows that the insertion left the long text in the field:
    // from "-139.6" the same keys would give "-139.9".
    laenge->setFocus();
    laenge->end(false);
    QTest::keyClick(laenge, Qt::Key_Backspace);
    QTest::keyClicks(laenge, QStringLiteral("99"));
    EXPECT_EQ(laenge->text(), QStringLiteral("-139.6")) << "typing is limited again once the text fits";
}

// The degree limits are exclusive: 89.99 is refused and 89.98 taken, likewise 179.99 and 179.98.
// The zone limit is inclusive: 12 and -12 pass, 12.5 and -13 don't. No case has -179.99, because
// the field would cut it to -179.9, which is valid.
TEST_F(StandortDialogTest, InsertChecksEachBound)
{
    struct Case
    {
        const char *Breite, *Laenge, *Zone;
        const char *Refused; // the field text named in the message, or null
    } cases[] = {
        {"89.99", "0", "0", "89.99"},
        {"-89.99", "0", "0", "-89.99"},
        {"89.98", "0", "0", nullptr},
        {"-89.98", "0", "0", nullptr},
        {"0", "179.99", "0", "179.99"},
        {"0", "179.98", "0", nullptr},
        {"0", "-179.9", "0", nullptr}, // six characters: all the field takes
        {"0", "0", "12", nullptr},
        {"0", "0", "-12", nullptr},
        {"0", "0", "12.5", "12.5"},
        {"0", "0", "-13", "-13"},
    };
    Open();
    int number = 0;
    for (const Case &c : cases) {
        // Two digits give "Testort 00" to "Testort 10", which differ in the ninth or tenth
        // character. That is early enough for the check for existing names, which can refuse a
        // name for sharing just its beginning with an entry.
        const QString name = QStringLiteral("Testort %1").arg(number++, 2, 10, QLatin1Char('0'));
        const int before = Rows().size();
        MessageRecorder boxes;
        Type(name, QString::fromLatin1(c.Breite), QString::fromLatin1(c.Laenge), QString::fromLatin1(c.Zone));
        Click(StandortDialog::IdEinfuegen);
        if (c.Refused) {
            EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("Fehlerhafte Eingabe: ") + QString::fromLatin1(c.Refused)}))
                << name.toStdString();
            EXPECT_EQ(Rows().size(), before) << name.toStdString();
        } else {
            EXPECT_TRUE(boxes.Seen().isEmpty()) << name.toStdString();
            const QString entry = name + QStringLiteral("\t%1\t%2\t%3").arg(QString::fromLatin1(c.Breite),
                                             QString::fromLatin1(c.Laenge), QString::fromLatin1(c.Zone));
            // A successful insertion also selects the new entry, so the selected row shows the
            // texts as they were stored.
            EXPECT_EQ(SelectedRow(), entry) << name.toStdString();
        }
    }
}

TEST_F(StandortDialogTest, InsertStoresCleanedTextsAndReportsEveryBadField)
{
    Open();
    {
        MessageRecorder boxes;
        // Blanks are dropped even inside a number and a decimal comma becomes a point: "4 7,5" is
        // stored as "47.5" and " 1 " as "1".
        Type(QStringLiteral("Bregenz"), QStringLiteral("4 7,5"), QStringLiteral("-9,75"), QStringLiteral(" 1 "));
        Click(StandortDialog::IdEinfuegen);
        EXPECT_TRUE(boxes.Seen().isEmpty());
        EXPECT_EQ(SelectedRow(), QStringLiteral("Bregenz\t47.5\t-9.75\t1"));
        EXPECT_EQ(Rows().indexOf(SelectedRow()), 1) << "sorted in";
    }
    MessageRecorder boxes;
    // Three faults in one click: "9 9" is read as 99 and lies out of range, "x" is no number and
    // the zone is empty. Each gets its own box, so checking goes on after the first bad field. The
    // boxes quote the cleaned text, while the edit keeps "9 9".
    Type(QStringLiteral("Nirgendwo"), QStringLiteral("9 9"), QStringLiteral("x"), QStringLiteral(""));
    Click(StandortDialog::IdEinfuegen);
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("Fehlerhafte Eingabe: 99"), QStringLiteral("Fehlerhafte Eingabe: x"),
                                 QStringLiteral("Fehlerhafte Eingabe: ")}));
    for (const MessageRequest &box : boxes.Seen()) {
        EXPECT_EQ(box.Caption, QStringLiteral("Fehler"));
        EXPECT_EQ(box.Icon, MessageIcon::Stop);
    }
    // The four entries of the file and Bregenz; Nirgendwo was not added.
    EXPECT_EQ(Rows().size(), 5);
    EXPECT_EQ(EditText(StandortDialog::IdBreite), QStringLiteral("9 9")) << "the edits keep their text";
}

TEST_F(StandortDialogTest, InsertRefusesNamesThatExist)
{
    Open();
    // A shared beginning is enough to count as existing: "Frankfurt an der Oder" differs from
    // "Frankfurt am Main" from the twelfth character on and is still refused. Case doesn't matter,
    // and an empty name is the beginning of any entry, so it gets the same message.
    for (const char *name : {"Frankfurt an der Oder", "FRANKFURT", "wien", ""}) {
        MessageRecorder boxes;
        Type(QString::fromUtf8(name), QStringLiteral("52.35"), QStringLiteral("-14.55"), QStringLiteral("1"));
        Click(StandortDialog::IdEinfuegen);
        ASSERT_EQ(boxes.Seen().size(), 1) << name;
        EXPECT_EQ(boxes.Seen()[0].Text, QStringLiteral("Eintrag existiert bereits")) << name;
        EXPECT_EQ(boxes.Seen()[0].Caption, QStringLiteral("Information"));
        EXPECT_EQ(boxes.Seen()[0].Icon, MessageIcon::Information);
        EXPECT_EQ(Rows().size(), 4) << name;
    }
}

TEST_F(StandortDialogTest, ExistingNameIsScrolledToTheTopWithoutSelectingIt)
{
    QByteArray many;
    // Two digits make the sorted order follow the numbers, so "Ort 15" is row 14. The entries
    // after it are needed too: a list can't scroll a row to the top unless the rows below it fill
    // the view.
    for (int number = 1; number <= 30; ++number)
        many += QStringLiteral("Ort %1\t1\t2\t3\r\n").arg(number, 2, 10, QLatin1Char('0')).toLatin1();
    WriteList(many);
    Open();
    QListWidget *list = Dialog->ListBox(StandortDialog::IdListe);
    ASSERT_EQ(list->currentRow(), 0);
    MessageRecorder boxes;
    Type(QStringLiteral("Ort 15"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    Click(StandortDialog::IdEinfuegen);
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("Eintrag existiert bereits")}));
    // The point just inside the upper left corner of the viewport, so this is the topmost visible
    // row.
    EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 14);
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(StandortDialogTest, EmptyNameIntoAnEmptyListIsRefused)
{
    // A file with nothing but comments is read without an error and gives an empty list. With no
    // entry to match, the empty name isn't reported as existing and fails the input check instead,
    // so the message ends after the colon.
    WriteList("# nichts\r\n");
    Open();
    MessageRecorder boxes;
    Type(QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    Click(StandortDialog::IdEinfuegen);
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("Fehlerhafte Eingabe: ")}));
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(StandortDialogTest, NamesTheListFileCannotHoldAreRefused)
{
    Open();
    // None of these would come back from the list file as the same name: a tab separates fields, a
    // line beginning with a blank or "#" is a comment, and the last name has letters outside code
    // page 1252. Its literal is split because the "d" would otherwise be read as part of the hex
    // escape before it.
    const char *names[] = {"Tab im\tNamen", " Blank vorn", "#Raute vorn", "\xC5\x81\xC3\xB3" "d\xC5\xBA ohne Codepage"};
    for (const char *name : names) {
        MessageRecorder boxes;
        Type(QString::fromUtf8(name), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
        Click(StandortDialog::IdEinfuegen);
        EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("Fehlerhafte Eingabe: ") + QString::fromUtf8(name)}))
            << name;
        EXPECT_EQ(Rows().size(), 4) << name;
    }
}

TEST_F(StandortDialogTest, ChangesAreSavedOnlyWithTheOption)
{
    Open();
    Type(QStringLiteral("Graz"), QStringLiteral("47.07"), QStringLiteral("-15.44"), QStringLiteral("1"));
    Click(StandortDialog::IdEinfuegen);
    // Byte for byte the old file, comment line and order included, so nothing was written.
    EXPECT_EQ(ReadAll(QStringLiteral("STAEDTE.DAT")), ListFile);
    Open();
    EXPECT_EQ(Rows().size(), 4) << "the insertion is gone without the option";

    // Set while the dialog is already open: the option counts at the moment of the change, not at
    // opening.
    State.ProgramOptions.StandortlisteSichern = 1;
    Type(QStringLiteral("Graz"), QStringLiteral("47.07"), QStringLiteral("-15.44"), QStringLiteral("1"));
    Click(StandortDialog::IdEinfuegen);
    // The rewritten file holds the entries in list order; the "# Testliste" line is lost, since
    // the list doesn't keep comments.
    EXPECT_EQ(ReadAll(QStringLiteral("STAEDTE.DAT")),
        QByteArray("Aachen\t50.78\t-6.08\t1\r\nFrankfurt am Main\t50.11\t-8.68\t1\r\nGraz\t47.07\t-15.44\t1\r\n"
                   "New York\t40.71\t74.01\t-5\r\nWien\t48.21\t-16.37\t1\r\n"));
}

TEST_F(StandortDialogTest, DeleteAsksFirst)
{
    State.ProgramOptions.StandortlisteSichern = 1;
    Open();
    // The beginning of the name is enough to find "Frankfurt am Main", and the question quotes the
    // typed text, not the entry. The numbers don't match the entry and play no part.
    Type(QStringLiteral("Frankfurt"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    {
        // In a block of its own, so that this recorder is gone before the one that answers Yes
        // takes over.
        MessageRecorder no(MessageAnswer::No);
        Click(StandortDialog::IdLoeschen);
        ASSERT_EQ(no.Seen().size(), 1);
        EXPECT_EQ(no.Seen()[0].Text, QStringLiteral("Frankfurt  l\u00F6schen?"));
        EXPECT_EQ(no.Seen()[0].Caption, QStringLiteral("Achtung"));
        EXPECT_EQ(no.Seen()[0].Buttons, MessageButtons::YesNo);
        EXPECT_EQ(no.Seen()[0].Icon, MessageIcon::Stop);
        EXPECT_EQ(Rows().size(), 4);
    }
    MessageRecorder yes(MessageAnswer::Yes);
    Click(StandortDialog::IdLoeschen);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Aachen\t50.78\t-6.08\t1"), QStringLiteral("New York\t40.71\t74.01\t-5"),
                          QStringLiteral("Wien\t48.21\t-16.37\t1")}));
    for (int id : {StandortDialog::IdOrt, StandortDialog::IdBreite, StandortDialog::IdLaenge, StandortDialog::IdZeitzone})
        EXPECT_TRUE(EditText(id).isEmpty()) << id;
    // The first entry is selected after a deletion, yet the edits above are empty: this selection
    // doesn't fill them as the user's does.
    EXPECT_EQ(SelectedRow(), QStringLiteral("Aachen\t50.78\t-6.08\t1"));
    EXPECT_FALSE(ReadAll(QStringLiteral("STAEDTE.DAT")).contains("Frankfurt"));
}

TEST_F(StandortDialogTest, DeleteWithoutMatchOrNameDoesNothing)
{
    Open();
    // The empty name needs its own rule, since as a prefix it would fit any entry. The Yes answer
    // makes a deletion that should not happen show in the row count as well.
    for (const char *name : {"Paris", ""}) {
        MessageRecorder boxes(MessageAnswer::Yes);
        Type(QString::fromLatin1(name), QString(), QString(), QString());
        Click(StandortDialog::IdLoeschen);
        EXPECT_TRUE(boxes.Seen().isEmpty()) << name;
        EXPECT_EQ(Rows().size(), 4) << name;
    }
}

TEST_F(StandortDialogTest, ChooseTakesTheSelectedEntryAndTheSummerTimeBox)
{
    StandortDialog &d = Open();
    auto *box = qobject_cast<QCheckBox *>(d.Control(StandortDialog::IdSommerzeit));
    d.ListBox(StandortDialog::IdListe)->setCurrentRow(3);
    // After the selection, because selecting an entry sets the region field itself.
    ChooseRegion(QStringLiteral("keine")); // a fixed offset, with the box
    // Typed over the edits to show that choosing takes the selected entry, Wien, and not these
    // texts.
    Type(QStringLiteral("Anderswo"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(State.CurrentStandort.Sommerzeit, 0) << "the box alone changes nothing";

    Click(StandortDialog::IdWaehlen);
    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Wien"));
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Breite, 48.21);
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Laenge, -16.37);
    // Without a region, a checked box adds one hour to the entry's zone: 1 + 1 = 2.
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Zeitzone, 2.0);
    EXPECT_EQ(State.CurrentStandort.Sommerzeit, 1);
    EXPECT_TRUE(State.CurrentStandort.Zeitzonenregion.isEmpty());
    EXPECT_EQ(status.Text(), QStringLiteral(" Gew\u00E4hlter Ort: Wien"));
    EXPECT_TRUE(d.isVisible());

    box->click();
    Click(StandortDialog::IdWaehlen);
    // Worked out afresh from the entry, so choosing again without the box gives 1 and the earlier
    // hour doesn't stay in.
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Zeitzone, 1.0);
    EXPECT_EQ(State.CurrentStandort.Sommerzeit, 0);

    Dialog.reset();
    EXPECT_TRUE(status.Text().isEmpty()) << "the chosen-place text goes with the Dialog";
}

TEST_F(StandortDialogTest, OkClosesWithoutSaving)
{
    // Saving is switched on, so the unchanged file shows that OK alone doesn't write when the list
    // wasn't changed.
    State.ProgramOptions.StandortlisteSichern = 1;
    StandortDialog &d = Open();
    Click(StandortDialog::IdOk);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ReadAll(QStringLiteral("STAEDTE.DAT")), ListFile);
}

TEST_F(StandortDialogTest, ShowOpensTheMapAndClosesTheDialog)
{
    MessageRecorder boxes;
    MainFrame frame(State, QStringLiteral("Ortolan"));
    frame.show();
    const Standort before = State.CurrentStandort;
    StandortDialog &d = Open(&frame);
    d.ListBox(StandortDialog::IdListe)->setCurrentRow(2);
    // As with choosing, these texts must be ignored: the map shows New York, the selected row.
    Type(QStringLiteral("Anderswo"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    Click(StandortDialog::IdZeigen);

    EXPECT_FALSE(d.isVisible());
    // The result is the button's id, which tells a caller this ending from OK and Cancel.
    EXPECT_EQ(d.result(), StandortDialog::IdZeigen);
    const QList<QMdiSubWindow *> children = frame.Client()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto *window = qobject_cast<ShowLocationWindow *>(children[0]->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->MarkPosition(), QPoint(1060, 490));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Ort:  New York "))) << window->windowTitle().toStdString();
    // Showing a place on the map doesn't make it the current one.
    EXPECT_EQ(State.CurrentStandort.Ort, before.Ort);
}

// Left edges of the runs of dark pixels in one row band, runs closer than
// `gap` pixels joined: the starts of the words of a line.
QList<int> WordStarts(const QImage &picture, const QRect &band, int gap)
{
    QList<int> starts;
    // Far enough left that the first dark column counts as a start even at the edge of the band.
    int lastDark = -1000;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool dark = false;
        for (int y = band.top(); y <= band.bottom() && !dark; ++y)
            dark = qGray(picture.pixel(x, y)) < 128;
        if (!dark)
            continue;
        // The distance runs from the last dark column, not from the start of the word. With a gap
        // of 8 and dark columns 10 to 14, 18 to 20 and 40, the starts are 10 and 40: 18 - 14 = 4
        // is joined, 40 - 20 = 20 is not.
        if (x - lastDark > gap)
            starts << x;
        lastDark = x;
    }
    return starts;
}

TEST_F(StandortDialogTest, ListColumnsStandAtTheTabStops)
{
    // Puts the selection on the last row, so that "Aachen" is drawn without the highlight, whose
    // background could count as dark pixels.
    State.CurrentStandort.Ort = QStringLiteral("Wien");
    StandortDialog &d = Open();
    QListWidget *list = d.ListBox(StandortDialog::IdListe);
    const QRect row = list->visualItemRect(list->item(0)); // "Aachen", not selected
    const QImage picture = list->viewport()->grab().toImage();
    // The intersection keeps the band inside the picture, since QImage::pixel must not be asked
    // for points outside it. A gap of 8 joins the characters of one field while the four columns
    // stay apart.
    const QList<int> starts = WordStarts(picture, row.intersected(picture.rect()), 8);
    ASSERT_EQ(starts.size(), 4);
    const int base = DialogBuilder::BaseUnits(DialogBuilder::TemplateFont(StandortDialog::Template())).width();
    // A horizontal dialog unit is a quarter of the font's base width, so with a base of 8 pixels
    // the 40 units are 80 pixels. The tolerance allows for rounding and for the blank edge that
    // differs from glyph to glyph.
    EXPECT_NEAR(starts[2] - starts[1], 40 * base / 4.0, 2.0);
    EXPECT_NEAR(starts[3] - starts[2], 30 * base / 4.0, 2.0);
    EXPECT_NEAR(starts[1] - starts[0], 120 * base / 4.0, 3.0);
}

// The name has 34 characters, the most the name field takes, so this is about the widest entry a
// user can make.
TEST_F(StandortDialogTest, ListNeedsNoSidewaysScrolling)
{
    // Longer than the list is wide, as a list box without a sideways
    // scroll bar may hold.
    WriteList("Frankfurt an der Oder Ost und West\t-52.34\t-14.55\t-10\r\n" + ListFile);
    StandortDialog &d = Open();
    QListWidget *list = d.ListBox(StandortDialog::IdListe);
    // Makes sure that the entry really is wider than the view; otherwise a hidden scroll bar would
    // prove nothing.
    ASSERT_GT(list->sizeHintForColumn(0), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(StandortDialogTest, CommandRunsTheDialogOnTheListFile)
{
    MessageRecorder boxes;
    MainFrame frame(State, QStringLiteral("Ortolan"));
    RegisterLocationCommands(frame.Handlers(), frame);
    frame.show();
    QStringList shown;
    // Queued before the command, which doesn't return until the modal dialog closes. The timer
    // fires in the dialog's own event loop, copies the entries and presses OK. If no such dialog
    // is running, `shown` stays empty and the count below fails.
    QTimer::singleShot(0, [&shown] {
        auto *running = qobject_cast<StandortDialog *>(QApplication::activeModalWidget());
        if (running == nullptr)
            return;
        shown = running->Liste().Entries();
        running->Button(StandortDialog::IdOk)->click();
    });
    frame.Command(204);
    EXPECT_EQ(shown.size(), 4);
    EXPECT_TRUE(boxes.Seen().isEmpty());
}
TEST_F(StandortDialogTest, TheRegionFollowsTheSelectionAndTurnsTheSummerTimeBoxAutomatic)
{
    State.CurrentStandort.Sommerzeit = 0;
    Open();
    // Opening selects Aachen, but the region field keeps to the current place; it follows the list
    // once the user selects an entry.
    EXPECT_EQ(RegionField()->currentText(), QStringLiteral("keine")) << "the current place has none";
    EXPECT_TRUE(SommerzeitBox()->isEnabled());

    const struct
    {
        int Row;
        const char *Region;
    } rows[] = {{2, "America/New_York"}, {3, "Europe/Vienna"}};
    for (const auto &row : rows) {
        // The entries hold no region. The proposal depends on the zone tables: without them the
        // field stays at "keine", as the last test shows.
        Dialog->ListBox(StandortDialog::IdListe)->setCurrentRow(row.Row);
        EXPECT_EQ(RegionField()->currentText(), QString::fromLatin1(row.Region)) << row.Row;
    }
    // With a region, the check mark stands for automatic summer time and the user can't change it.
    // It doesn't say that summer time is in force now; the chosen place gets 0 or 1 according to
    // the date.
    EXPECT_TRUE(SommerzeitBox()->isChecked());
    EXPECT_FALSE(SommerzeitBox()->isEnabled());
    EXPECT_EQ(qobject_cast<QLabel *>(Dialog->Control(StandortDialog::IdRegionNote))->text(),
        QStringLiteral("Sommerzeit automatisch: Uhrzeit nach den Regeln von Europe/Vienna"));

    ChooseRegion(QStringLiteral("keine"));
    EXPECT_TRUE(SommerzeitBox()->isEnabled());
    EXPECT_FALSE(SommerzeitBox()->isChecked()) << "the user's own state again";
    EXPECT_TRUE(qobject_cast<QLabel *>(Dialog->Control(StandortDialog::IdRegionNote))->text().isEmpty());
}

TEST_F(StandortDialogTest, ChooseWithARegionTakesItsClock)
{
    Open();
    Dialog->ListBox(StandortDialog::IdListe)->setCurrentRow(3);
    Click(StandortDialog::IdWaehlen);
    // Taken right after the click, so both sides ask about practically the same moment. The
    // expected values come from ClockZone, because Vienna is at 1 in winter and 2 in summer and a
    // fixed number would fail for part of the year.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Wien"));
    EXPECT_EQ(State.CurrentStandort.Zeitzonenregion, QStringLiteral("Europe/Vienna"));
    const ClockZone vienna = *ClockZone::Region(QStringLiteral("Europe/Vienna"));
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Zeitzone, vienna.OffsetHours(now)) << "the offset of now";
    EXPECT_EQ(State.CurrentStandort.Sommerzeit, vienna.IsSummerTime(now) ? 1 : 0);

    // Another region typed in any case, or one that is none.
    ChooseRegion(QStringLiteral("america/new_york"));
    Click(StandortDialog::IdWaehlen);
    // The region is stored in its proper spelling, not as typed.
    EXPECT_EQ(State.CurrentStandort.Zeitzonenregion, QStringLiteral("America/New_York"));
    MessageRecorder boxes;
    // A name that is no region refuses the whole choice, and the place keeps the region chosen
    // before.
    ChooseRegion(QStringLiteral("Mars/Olympus"));
    Click(StandortDialog::IdWaehlen);
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("Fehlerhafte Eingabe: Mars/Olympus")}));
    EXPECT_EQ(State.CurrentStandort.Zeitzonenregion, QStringLiteral("America/New_York")) << "nothing chosen";
}

TEST_F(StandortDialogTest, OkChoosesWhatWasChangedAndAbbruchKeepsTheOldPlace)
{
    // In the first case Aachen is selected from the opening on, but the user changed nothing, so
    // OK leaves the current place alone. With a selection made, OK chooses it and Abbruch drops
    // it.
    const struct
    {
        const char *Name;
        int Row;        // selected by the user, or -1
        int Button;
        const char *Ort; // the current place afterwards
    } cases[] = {
        {"Ok ohne Auswahl", -1, StandortDialog::IdOk, "Standartvorgabe"},
        {"Ok nach Auswahl", 3, StandortDialog::IdOk, "Wien"},
        {"Abbruch nach Auswahl", 3, StandortDialog::IdCancel, "Standartvorgabe"},
    };
    for (const auto &c : cases) {
        // The case before may have chosen Wien, so each one starts from the default place.
        State.CurrentStandort = Standort();
        StandortDialog &d = Open();
        if (c.Row >= 0)
            d.ListBox(StandortDialog::IdListe)->setCurrentRow(c.Row);
        Click(c.Button);
        EXPECT_FALSE(d.isVisible()) << c.Name;
        EXPECT_EQ(d.result(), c.Button) << c.Name;
        EXPECT_EQ(State.CurrentStandort.Ort, QString::fromLatin1(c.Ort)) << c.Name;
    }
    EXPECT_EQ(State.CurrentStandort.Zeitzonenregion, QString()) << "Abbruch";

    State.CurrentStandort = Standort();
    Open();
    Dialog->ListBox(StandortDialog::IdListe)->setCurrentRow(3);
    QTest::keyClick(Dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Standartvorgabe")) << "Escape is Abbruch";

    Open();
    Dialog->ListBox(StandortDialog::IdListe)->setCurrentRow(3);
    // After the selection, which would otherwise replace the typed text with Europe/Vienna.
    ChooseRegion(QStringLiteral("Mars/Olympus"));
    MessageRecorder boxes;
    Click(StandortDialog::IdOk);
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("Fehlerhafte Eingabe: Mars/Olympus")}));
    EXPECT_TRUE(Dialog->isVisible()) << "a region that is none keeps the dialog open";
}

TEST_F(StandortDialogTest, TheChoiceSurvivesARestart)
{
    MessageRecorder boxes;
    QTemporaryDir settings;
    // A path in an empty temporary folder: the first run finds no settings, and the user's own are
    // not touched.
    State.Paths.SettingsFile = settings.filePath(QStringLiteral("ortolanx.ini"));
    for (int run = 0; run < 2; ++run) {
        // Each run has its own state and frame; apart from the paths, just the settings file
        // carries anything from the first to the second.
        ProgramState state;
        state.Paths = State.Paths;
        state.ProgramOptions = LoadOptions(state.Paths.SettingsFile);
        MainFrame frame(state, QStringLiteral("Ortolan"));
        RegisterLocationCommands(frame.Handlers(), frame);
        frame.show();
        if (run == 0) {
            EXPECT_EQ(state.CurrentStandort.Ort, QStringLiteral("Standartvorgabe")) << "no settings file at first";
            QTimer::singleShot(0, [] {
                auto *running = qobject_cast<StandortDialog *>(QApplication::activeModalWidget());
                if (running == nullptr)
                    return;
                running->ListBox(StandortDialog::IdListe)->setCurrentRow(3);
                running->Button(StandortDialog::IdOk)->click();
            });
            frame.Command(204);
        } else {
            // The test doesn't set the current place in this run, so it must have come from the
            // settings file while the frame was set up.
            EXPECT_EQ(state.CurrentStandort.Ort, QStringLiteral("Wien"));
            EXPECT_DOUBLE_EQ(state.CurrentStandort.Laenge, -16.37);
            EXPECT_EQ(state.CurrentStandort.Zeitzonenregion, QStringLiteral("Europe/Vienna"));
        }
    }
    EXPECT_TRUE(boxes.Seen().isEmpty());
}

TEST_F(StandortDialogTest, WithoutTheZoneTablesOnlyNoneAndTypedRegionsAreLeft)
{
    // Replaces the table paths with one in the fresh directory, where no such file exists.
    State.Paths.ZoneTables = {QDir::current().filePath(QStringLiteral("zone1970.tab"))};
    MessageRecorder boxes;
    Open();
    ASSERT_EQ(boxes.Seen().size(), 1);
    EXPECT_TRUE(boxes.Seen()[0].Text.contains(QStringLiteral("zone1970.tab"))) << boxes.Seen()[0].Text.toStdString();
    // Just "keine" is left to pick from.
    EXPECT_EQ(RegionField()->count(), 1);
    Dialog->ListBox(StandortDialog::IdListe)->setCurrentRow(3);
    // Wien would propose Europe/Vienna, but without the tables no region can be found for it.
    EXPECT_EQ(RegionField()->currentText(), QStringLiteral("keine"));
    // A typed region is still accepted, so checking a name doesn't depend on the zone tables.
    ChooseRegion(QStringLiteral("Europe/Vienna"));
    Click(StandortDialog::IdWaehlen);
    EXPECT_EQ(State.CurrentStandort.Zeitzonenregion, QStringLiteral("Europe/Vienna"));
}
}
