// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/tests/DialogDriver.h"
#include "installer/ExitPicture.h"
#include "installer/tests/GzipFixture.h"
#include "installer/InstallMainWindow.h"
#include "installer/ProgressPanel.h"
#include "installer/tests/RecordingSink.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>

namespace
{
// The caller owns the dialog; the tests put it into a unique_ptr at once. Without checks of its
// own a test gets a check that passes whatever is typed.
InstallOptionsDialog *MakeDialog(bool menuExists, std::function<CheckOutcome(const QString &)> checks = nullptr)
{
    if (!checks)
        checks = [](const QString &) { return CheckOutcome::Passed; };
    return new InstallOptionsDialog("Install - Ortolan", "~/Ortolan", "Ortolan", menuExists,
                                    {"Astronomie", "Zubehör"}, checks);
}

// Sets up a small source folder, a matching script and menu places below one temporary folder,
// then lets Run() take the installer through them. Tests change Script, Places or the source
// before Run() and look at Sink, Window and the files afterwards. gtest builds a new fixture for
// each test, so changes do not carry over.
class InstallRunTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Temp.isValid());
        // Ends in a slash because file names are appended to it directly.
        Source = Temp.path() + "/quelle/";
        QDir().mkpath(Source);
        WriteBytes(Source + "prog", "#!/bin/sh\n");
        // The executable bit is set here so that a test can look for it on the installed copy.
        QFile::setPermissions(Source + "prog", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The stored name differs from the file name, so an installed DATEN.DAT shows that the
        // name came from the gzip header.
        WriteBytes(Source + "daten.gz", GzipOf(QByteArray(5000, 'd'), "DATEN.DAT"));
        Script.Name = "Ortolan";
        Script.Path = "~/Ortolan";
        Script.GroupName = "Ortolan";
        // The expanded sizes: 10 bytes of prog and 5000 of DATEN.DAT.
        Script.BytesNeeded = 5010;
        Script.Directories = {"hilfe"};
        // The first field picks the folder: 0 is the target itself, 1 the first entry of
        // Directories, so DATEN.DAT ends up in hilfe.
        Script.Files = {{"prog", "0,Programm,N,J"}, {"daten.gz", "1,Daten,J,J"}};
        Script.GroupFiles = {{"prog", "Ortolan"}};
        // Menu files go below the temporary folder too, which keeps the tests out of the account's
        // real menu.
        Places.DataHome = Temp.path() + "/data";
        Places.ConfigHome = Temp.path() + "/config";
        // A named desktop makes the installer expect a menu; the test without a menu clears it.
        Places.CurrentDesktop = "Test";
        Target = Temp.path() + "/ziel";
    }

    // Runs the whole installer flow with the dialog answered by act/button.
    InstallMessage Run(std::function<void(InstallOptionsDialog &)> act, int button)
    {
        InstallState state = InstallState::ForUser(Source);
        // The window stays after Run() returns so that a test can inspect it; the next Run()
        // replaces it.
        Window = std::make_unique<InstallMainWindow>(Script, state, Places, Sink);
        Window->Panel().SetFinalPause(0);
        // The spy has to be connected before Start(), or an early signal would be lost.
        QSignalSpy finished(Window.get(), &InstallMainWindow::Finished);
        // The answer is arranged first, since the dialog comes up only once the flow has started.
        AnswerDialog(act, button);
        Window->Start();
        // wait() counts signals that arrive while it waits, up to 10 seconds, so Finished has to
        // be emitted after Start() has returned.
        EXPECT_TRUE(finished.wait(10000));
        // Without a signal the result is MsgNoScript, an outcome none of these tests expects, so
        // the comparison in the test fails too.
        return finished.isEmpty() ? MsgNoScript : finished.first().first().value<InstallMessage>();
    }

    // Declared first and so destroyed last: the folder is removed after the window is gone.
    QTemporaryDir Temp;
    QString Source;
    QString Target;
    InstallScript Script;
    XdgPlaces Places;
    RecordingSink Sink;
    // Declared last and so destroyed first, while the sink it was given still exists.
    std::unique_ptr<InstallMainWindow> Window;
};
} // namespace

TEST(InstallOptionsDialog, GroupControlsFollowTheMenu)
{
    std::unique_ptr<InstallOptionsDialog> dialog(MakeDialog(true));
    dialog->show();
    auto *list = qobject_cast<QComboBox *>(dialog->Control(InstallOptionsDialog::IdGroupList));
    auto *existing = qobject_cast<QRadioButton *>(dialog->Control(InstallOptionsDialog::IdExistingGroup));
    EXPECT_EQ(qobject_cast<QLineEdit *>(dialog->Control(InstallOptionsDialog::IdTarget))->text(), "~/Ortolan");
    // Longer input is cut by the line edit itself.
    EXPECT_EQ(qobject_cast<QLineEdit *>(dialog->Control(InstallOptionsDialog::IdTarget))->maxLength(), 78);
    EXPECT_TRUE(existing->isChecked());
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(dialog->GroupName(), "Astronomie"); // the entry the list shows

    Click(*dialog, InstallOptionsDialog::IdNewGroup);
    // With a new group the list disappears, and the name is the proposed one instead of the list's
    // entry.
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(dialog->GroupName(), "Ortolan");
    // Changed while the list is hidden; the choice has to be in effect when the list comes back.
    list->setCurrentIndex(1);
    Click(*dialog, InstallOptionsDialog::IdExistingGroup);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(dialog->GroupName(), QString::fromUtf8("Zubehör"));

    std::unique_ptr<InstallOptionsDialog> noMenu(MakeDialog(false));
    noMenu->show();
    // Without a menu neither kind of group can be chosen, even though group names were handed in.
    EXPECT_FALSE(noMenu->Control(InstallOptionsDialog::IdNewGroup)->isEnabled());
    EXPECT_FALSE(noMenu->Control(InstallOptionsDialog::IdExistingGroup)->isEnabled());
    EXPECT_FALSE(noMenu->Control(InstallOptionsDialog::IdGroupList)->isVisible());
}

TEST(InstallOptionsDialog, APathTypedAtOnceReplacesTheProposedOne)
{
    std::unique_ptr<InstallOptionsDialog> dialog(MakeDialog(true));
    dialog->show();
    // A widget gets the keyboard focus only in an active window, so the window is activated and
    // waited for before the focus is checked.
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto *target = qobject_cast<QLineEdit *>(dialog->Control(InstallOptionsDialog::IdTarget));
    ASSERT_EQ(QApplication::focusWidget(), target);
    // No click and no selecting beforehand: the proposed path has to be selected already, or the
    // typed text would be added to it.
    QTest::keyClicks(target, "/opt/neu");
    EXPECT_EQ(target->text(), "/opt/neu");
}

TEST(InstallOptionsDialog, TheChoiceIsWhatTheDialogShows)
{
    // With no groups the new group is chosen and the other button disabled. If the script's own
    // group exists it is preselected, though it is second in the list; otherwise the first entry
    // is shown.
    const struct
    {
        const char *Name;
        QStringList Groups;
        bool NewGroup;
        QString Chosen;
    } cases[] = {
        {"keine Gruppe im Menü", {}, true, "Ortolan"},
        {"Gruppe der früheren Installation", {"Astronomie", "Ortolan", "Zubehör"}, false, "Ortolan"},
        {"andere Gruppen", {"Astronomie", "Zubehör"}, false, "Astronomie"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        InstallOptionsDialog dialog("Install - Ortolan", "~/Ortolan", "Ortolan", true, c.Groups,
                                    [](const QString &) { return CheckOutcome::Passed; });
        dialog.show();
        EXPECT_EQ(qobject_cast<QRadioButton *>(dialog.Control(InstallOptionsDialog::IdNewGroup))->isChecked(),
                  c.NewGroup);
        EXPECT_EQ(dialog.Control(InstallOptionsDialog::IdGroupList)->isVisible(), !c.NewGroup);
        EXPECT_EQ(dialog.Control(InstallOptionsDialog::IdExistingGroup)->isEnabled(), !c.Groups.isEmpty());
        EXPECT_EQ(dialog.GroupName(), c.Chosen);
        // The name the dialog reports and the one the user sees in the list must not differ.
        if (!c.NewGroup) {
            EXPECT_EQ(qobject_cast<QComboBox *>(dialog.Control(InstallOptionsDialog::IdGroupList))->currentText(),
                      c.Chosen);
        }
    }
}

TEST(InstallOptionsDialog, EveryCaptionFitsItsControl)
{
    std::unique_ptr<InstallOptionsDialog> dialog(MakeDialog(true));
    dialog->show();
    // 1 and 2 are the ids of the OK and Cancel buttons, the same numbers AnswerDialog takes. The
    // casts give the list a single element type.
    for (const int id : {int(InstallOptionsDialog::IdNewGroup), int(InstallOptionsDialog::IdExistingGroup), 1, 2}) {
        const QWidget *control = dialog->Control(id);
        ASSERT_NE(control, nullptr) << id;
        // The width a control asks for depends on its caption and font; if it exceeds the real
        // width, the caption is cut.
        EXPECT_LE(control->sizeHint().width(), control->width()) << id;
    }
    const QRect existing = dialog->Control(InstallOptionsDialog::IdExistingGroup)->geometry();
    const QRect list = dialog->Control(InstallOptionsDialog::IdGroupList)->geometry();
    // The radio button has to end left of the list, or the two would overlap.
    EXPECT_LT(existing.right(), list.left());
    EXPECT_TRUE(dialog->rect().contains(list));
}

TEST(InstallOptionsDialog, OkEndsWithSuccessOnlyWhenTheChecksPass)
{
    for (const bool pass : {true, false}) {
        // Filled by the check, which shows that the text typed in the dialog is what gets checked.
        QString typed;
        std::unique_ptr<InstallOptionsDialog> dialog(MakeDialog(true, [&](const QString &t) {
            typed = t;
            return pass ? CheckOutcome::Passed : CheckOutcome::Failed;
        }));
        // Has to be arranged before exec(), which does not return until the dialog is closed.
        AnswerDialog([](InstallOptionsDialog &d) { TypeTarget(d, "/opt/x"); }, 1);
        // A failed check closes the dialog as well, with Rejected, and does not leave it open for
        // another try.
        EXPECT_EQ(dialog->exec(), pass ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(typed, "/opt/x");
    }
}

TEST(InstallMainWindow, TheNameIsWrittenInACellOfTheScriptsHeight)
{
    for (const int height : {20, 60, 120}) {
        const QFont font = BackgroundFont("Arial", height);
        EXPECT_TRUE(font.bold() && font.italic()) << height;
        const int cell = QFontMetrics(font).height();
        EXPECT_LE(cell, height) << height;
        // The division drops the remainder, so a cell may be 17 to 20 pixels high for 20, 53 to 60
        // for 60 and 107 to 120 for 120.
        EXPECT_GE(cell, height - height / 10 - 1) << height;
    }
}

TEST(ProgressPanel, PaintsTheBarAtThePercentage)
{
    QWidget parent;
    ProgressPanel panel(&parent);
    const int line = panel.LineHeight();
    ASSERT_EQ(panel.size(), QSize(360, 8 * line + 10));
    // Paints into an image without showing the panel. The red ground is none of the expected
    // colours, so a spot left unpainted fails the comparison.
    const auto paint = [&](int percent) {
        QImage image(panel.size(), QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        panel.Paint(painter, percent);
        return image;
    };
    const int y = 4 * line;
    const QImage half = paint(50);
    EXPECT_EQ(half.pixelColor(20, y), QColor(0, 0, 255));
    // The full bar is 360 - 2 * 20 = 320 pixels wide. Half of it is 160, so it ends at x = 180:
    // 178 is still blue, 182 is grey again.
    EXPECT_EQ(half.pixelColor(20 + 160 - 2, y), QColor(0, 0, 255));
    EXPECT_EQ(half.pixelColor(20 + 160 + 2, y), QColor(192, 192, 192));
    // Left and right edge, each 5 pixels in from the side: dark on the left and white on the
    // right, as on a sunken frame.
    EXPECT_EQ(half.pixelColor(5, 20), QColor(120, 120, 120));
    EXPECT_EQ(half.pixelColor(354, 20), QColor(255, 255, 255));
    EXPECT_EQ(paint(0).pixelColor(20, y), QColor(192, 192, 192)); // no bar at all at 0 %
    // More copied than announced: the bar runs over the right margin.
    EXPECT_EQ(paint(150).pixelColor(352, y), QColor(0, 0, 255));
    // 320 * percent / 100 would be far beyond an int here; the bar must still reach the margin and
    // not vanish or turn negative.
    EXPECT_EQ(paint(std::numeric_limits<int>::max()).pixelColor(352, y), QColor(0, 0, 255));

    // This panel was neither shown nor told that copying began, and a percentage sent to it in
    // that state is not taken over.
    panel.ProgressMessage(70);
    EXPECT_EQ(panel.Percent(), 0);
}

TEST_F(InstallRunTest, InstallsFilesAndGroupThenEndsOnTheExitPicture)
{
    const InstallMessage outcome = Run(
        [&](InstallOptionsDialog &d) {
            TypeTarget(d, Target);
            // Picks the new group explicitly, so this test does not depend on which choice the
            // dialog preselects.
            Click(d, InstallOptionsDialog::IdNewGroup);
        },
        1);
    EXPECT_EQ(outcome, MsgInstalledWithGroup);
    // A successful run shows a single message, the final one.
    EXPECT_EQ(Sink.Ids, QList<int>({MsgInstalledWithGroup}));
    EXPECT_EQ(Sink.Texts.last(), "'Ortolan' wurde erfolgreich installiert und eine Programmgruppe angelegt.");
    EXPECT_TRUE(QFile::permissions(Target + "/prog") & QFile::ExeOwner);
    // Found under the name from the gzip header, in the folder with number 1, and at its expanded
    // size.
    EXPECT_EQ(QFileInfo(Target + "/hilfe/DATEN.DAT").size(), 5000);
    // The file name is built from the group and the key of the item.
    EXPECT_TRUE(QFile::exists(Places.DataHome + "/applications/install-Ortolan-prog.desktop"));
    EXPECT_EQ(Window->windowTitle(), "Install - Ortolan");
    EXPECT_FALSE(Window->Panel().isVisible());

    // The background: black at the bottom, blue 252 at the top.
    const QImage background = Window->grab().toImage();
    EXPECT_EQ(background.pixelColor(background.width() / 2, background.height() - 1), QColor(0, 0, 0));
    EXPECT_EQ(background.pixelColor(background.width() - 1, 0), QColor(0, 0, 252));
    // The exit picture keeps 48 pixels from the right edge and 16 from the bottom, whatever size
    // the window has.
    const QPoint exitAt = Window->Exit().pos();
    EXPECT_EQ(exitAt, QPoint(Window->width() - Window->Exit().width() - 48,
                             Window->height() - Window->Exit().height() - 16));

    // A click on the picture closes the window; nothing else is left to do at this point.
    QTest::mouseClick(&Window->Exit(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(InstallRunTest, EveryFailedOrCancelledRunEndsWithMessage250)
{
    struct Case
    {
        const char *Name;
        QString Typed;
        int Button;
        QList<int> Messages;
    };
    // All cases share one source folder, and the last one deletes prog from it, so it has to stay
    // last. With a relative path the space check reports as well, because there is no target to
    // measure.
    const QList<Case> cases = {
        {"cancelled", Target, 2, {MsgNotInstalled}},
        {"relative path", "ziel", 1, {MsgInvalidPath, MsgSpaceUnavailable, MsgNotInstalled}},
        {"menu item outside the Target", Target, 1, {MsgForbiddenEntry, MsgNotInstalled}},
        {"missing Source", Target, 1, {MsgOpenInput, MsgNotInstalled}},
    };
    for (const Case &c : cases) {
        // Ids is compared as a whole and starts afresh for each case; of Texts just the last entry
        // is looked at, so it may grow.
        Sink.Ids.clear();
        const bool hostileItem = QString(c.Name) == "menu item outside the Target";
        // "../prog" would point the menu item at a file outside the target folder.
        Script.GroupFiles = {{hostileItem ? "../prog" : "prog", "Ortolan"}};
        if (QString(c.Name) == "missing Source")
            QFile::remove(Source + "prog");
        const QString typed = c.Typed;
        EXPECT_EQ(Run([typed](InstallOptionsDialog &d) { TypeTarget(d, typed); }, c.Button), MsgNotInstalled)
            << c.Name;
        EXPECT_EQ(Sink.Ids, c.Messages) << c.Name;
        EXPECT_EQ(Sink.Texts.last(), "'Ortolan' konnte nicht installiert werden.") << c.Name;
        // The bad menu item has to be noticed before copying, or prog would be there already.
        EXPECT_FALSE(QFile::exists(Target + "/prog")) << c.Name;
    }
}

// A target in a folder that does not exist is named at once; the dialog
// stays for another path, and nothing was made at the first one.
TEST_F(InstallRunTest, AMissingFolderIsNamedAndAnotherPathCanBeTyped)
{
    const QString missing = Temp.path() + "/fehlt/Ortolan";
    const InstallMessage outcome = Run(
        [&](InstallOptionsDialog &d) {
            TypeTarget(d, missing);
            // Presses OK from inside the answer, while the dialog is open. The check refuses the
            // folder and the dialog stays, so a second path can be typed, and button 1 then
            // accepts that one.
            d.accept();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(Sink.Ids, QList<int>({MsgMissingFolder}));
            TypeTarget(d, Target);
        },
        1);
    EXPECT_EQ(outcome, MsgInstalledWithGroup);
    // The first try leaves its one message and the second adds just the final one.
    EXPECT_EQ(Sink.Ids, QList<int>({MsgMissingFolder, MsgInstalledWithGroup}));
    EXPECT_TRUE(Sink.Texts.first().contains(Temp.path() + "/fehlt")) << Sink.Texts.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Temp.path() + "/fehlt"));
    EXPECT_TRUE(QFile::exists(Target + "/prog"));
}

// OK at once on a fresh account makes the script's group, and a second
// installation OK'd at once goes into it again and replaces its item.
TEST_F(InstallRunTest, OkAtOnceMakesTheGroupAndAReinstallReplacesItsItem)
{
    // Leaves the group controls alone, so the dialog's own preselection decides: a new group in
    // the first run, the existing Ortolan in the second.
    const auto okAtOnce = [&](InstallOptionsDialog &d) { TypeTarget(d, Target); };
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Sink.Ids.clear();
        EXPECT_EQ(Run(okAtOnce, 1), MsgInstalledWithGroup);
        EXPECT_EQ(Sink.Texts.last(), "'Ortolan' wurde erfolgreich installiert und eine Programmgruppe angelegt.");
        // The second run writes the same file name again, so there is still one item and not two.
        EXPECT_EQ(QDir(Places.DataHome + "/applications").entryList(QDir::Files),
                  QStringList({"install-Ortolan-prog.desktop"}));
        EXPECT_EQ(ExistingGroups(Places), QStringList({"Ortolan"}));
    }
}

// An earlier installation whose item stands on its own (no group) is
// replaced by the item in the group.
TEST_F(InstallRunTest, AnItemOfAnEarlierInstallationIsReplacedNotDoubled)
{
    QList<GroupItem> items;
    ASSERT_TRUE(GroupItemsOf(Script.GroupFiles, WithSlash(Target), items, Sink));
    // An empty group name makes an item that stands on its own, with no group part in its file
    // name.
    CreateGroup(Places, QString(), items);
    // A neighbour with another key and another path. It belongs to a different program and has to
    // survive the installation.
    GroupItem other = items.first();
    other.Key = "anderes";
    other.Path = WithSlash(Target) + "anderes";
    CreateGroup(Places, QString(), {other});
    // Makes sure that both items exist beforehand; otherwise the comparison at the end would prove
    // little.
    ASSERT_EQ(QDir(Places.DataHome + "/applications").entryList(QDir::Files).size(), 2);
    EXPECT_EQ(Run([&](InstallOptionsDialog &d) { TypeTarget(d, Target); }, 1), MsgInstalledWithGroup);
    // QDir sorts by name and ignores case, which puts anderes before Ortolan.
    EXPECT_EQ(QDir(Places.DataHome + "/applications").entryList(QDir::Files),
              QStringList({"install-anderes.desktop", "install-Ortolan-prog.desktop"}));
}

// The path check fails: the space and the folder checks run all the same
// and make nothing without a target.
TEST_F(InstallRunTest, AfterAnInvalidPathTheOtherChecksRunToo)
{
    // No size given and one folder outside the target, so that the space check and the folder
    // check each have something to report after the path check.
    Script.BytesNeeded = 0;
    Script.Directories = {"hilfe", "../draussen"};
    EXPECT_EQ(Run([](InstallOptionsDialog &d) { TypeTarget(d, "ziel"); }, 1), MsgNotInstalled);
    EXPECT_EQ(Sink.Ids, QList<int>({MsgInvalidPath, MsgNoSpaceGiven, MsgForbiddenEntry, MsgNotInstalled}));
    // "hilfe" is a valid entry that comes before the bad one. Joined to an empty target it would
    // be a relative path and end up in the current directory.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("hilfe")));
    EXPECT_FALSE(QFileInfo::exists(Target));
}

// The menu's folders cannot be written: the program is installed, and the
// message does not claim a group.
TEST_F(InstallRunTest, AGroupThatCannotBeWrittenIsNotClaimed)
{
    // A plain file takes the place of the config folder, so nothing can be created below it.
    ASSERT_TRUE(WriteBytes(Places.ConfigHome, "kein Verzeichnis"));
    // The group's failure does not undo the installation: the outcome is MsgInstalled, and prog is
    // in place.
    EXPECT_EQ(Run([&](InstallOptionsDialog &d) { TypeTarget(d, Target); }, 1), MsgInstalled);
    EXPECT_EQ(Sink.Texts.last(), "'Ortolan' wurde erfolgreich installiert.");
    EXPECT_TRUE(QFile::exists(Target + "/prog"));
}

TEST_F(InstallRunTest, WithoutADesktopMenuNoGroupIsMade)
{
    Places.CurrentDesktop.clear();
    // Nothing that reads a menu: no desktop, no applications folder possible.
    ASSERT_TRUE(WriteBytes(Places.DataHome, "kein Verzeichnis"));
    // The dialog still opens and OK still installs; just the group is left out.
    EXPECT_EQ(Run([&](InstallOptionsDialog &d) { TypeTarget(d, Target); }, 1), MsgInstalled);
    EXPECT_EQ(Sink.Texts.last(), "'Ortolan' wurde erfolgreich installiert.");
    EXPECT_TRUE(QFile::exists(Target + "/prog"));
    EXPECT_FALSE(QDir(Places.DataHome + "/applications").exists());
}

TEST(InstallProgram, WithoutADisplayItSaysSoAndFails)
{
    struct Case
    {
        const char *Name;
        const char *Display; // nullptr: no display variable at all
    };
    // No X server is expected to answer at number 4711, so a display is named but opening it
    // fails.
    const Case cases[] = {{"no display named", nullptr}, {"display that cannot be opened", ":4711"}};
    for (const Case &c : cases) {
        QProcess install;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each of the three could let Qt find a platform, including an offscreen one set for the
        // test run itself, so they are removed before a case adds its own.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (c.Display != nullptr)
            environment.insert("DISPLAY", c.Display);
        install.setProcessEnvironment(environment);
        // The installer is expected next to the test program.
        install.start(QCoreApplication::applicationDirPath() + "/install");
        ASSERT_TRUE(install.waitForFinished(10000)) << c.Name;
        // The program has to end by itself with an error code; an abort inside Qt would show up as
        // CrashExit.
        EXPECT_EQ(install.exitStatus(), QProcess::NormalExit) << c.Name;
        EXPECT_NE(install.exitCode(), 0) << c.Name;
        const QString error = QString::fromUtf8(install.readAllStandardError());
        EXPECT_TRUE(error.contains("FEHLER: Keine grafische")) << c.Name << error.toStdString();
    }
}

// Return presses the default button "&OK" wherever the focus is, as in the
// program's dialogs, a radio button included.
TEST(InstallOptionsDialog, ReturnPressesOkFromEveryControl)
{
    // Each control gets its own dialog, because Return closes it. The second radio button can take
    // the focus since MakeDialog hands in two groups.
    for (const int id : {int(InstallOptionsDialog::IdTarget), int(InstallOptionsDialog::IdNewGroup),
                         int(InstallOptionsDialog::IdExistingGroup)}) {
        int checked = 0;
        std::unique_ptr<InstallOptionsDialog> dialog(MakeDialog(true, [&](const QString &) {
            ++checked;
            return CheckOutcome::Passed;
        }));
        dialog->show();
        dialog->activateWindow();
        // Without an active window setFocus() would not make the control the application's focus
        // widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QWidget *control = dialog->Control(id);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control) << id;
        // Through the window, as a key typed by the user travels.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        // Exactly once: the key must not be handled by the control and then a second time by the
        // dialog.
        EXPECT_EQ(checked, 1) << id;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << id;
    }
}
