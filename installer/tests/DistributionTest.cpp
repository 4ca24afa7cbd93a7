// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/tests/DialogDriver.h"
#include "installer/InstallMainWindow.h"
#include "installer/ProgressPanel.h"
#include "installer/tests/RecordingSink.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds up the sizes of the files in all levels below dir. Hidden files are not listed without
// QDir::Hidden and so are not counted.
quint64 SizeOfTree(const QString &dir)
{
    quint64 total = 0;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += static_cast<quint64>(QFileInfo(it.next()).size());
    return total;
}

// The program of an Exec line that holds one quoted path.
QString ExecProgram(const QString &exec)
{
    QString program = exec;
    // Undoes the two layers in reverse: first the key file's doubled backslashes, then the outer
    // quotes. Escapes inside the quotes stay, so it suits only paths without characters that need
    // them.
    program.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    if (program.startsWith(u'"') && program.endsWith(u'"'))
        program = program.mid(1, program.size() - 2);
    return program;
}
} // namespace

// The distribution of this build installed into a temporary home, then the
// installed program started the way its menu item starts it.
TEST(Distribution, InstallsAWorkingOrtolan)
{
    const QString dist = QStringLiteral(ORTOLAN_DIST_DIR);
    ProfileFile profile;
    // A fatal check, since the script and all that follows are built from this profile.
    ASSERT_EQ(ProfileFile::Load(dist + "/INSTALL.INI", profile), OutsideFileStatus::Read);
    const InstallScript script = InstallScript::FromProfile(profile);
    EXPECT_EQ(script.Name, "Ortolan");
    EXPECT_EQ(script.GroupName, "Ortolan");
    EXPECT_TRUE(QFile::exists(dist + "/install"));
    // The program is shipped compressed, so the installation has to expand it and still leave it
    // executable.
    EXPECT_TRUE(QFile::exists(dist + "/ortolanx.gz"));

    QTemporaryDir temp;
    XdgPlaces places;
    // Entries and menu files go below the temporary directory and not into the user's real menu.
    places.DataHome = temp.path() + "/data";
    places.ConfigHome = temp.path() + "/config";
    // A named desktop counts as a menu, which the choice of a new group in the dialog relies on.
    places.CurrentDesktop = "Test";
    const QString target = temp.path() + "/Ortolan";
    RecordingSink sink;
    InstallMainWindow window(script, InstallState::ForUser(dist), places, sink);
    // Without the pause at the end the test does not have to wait for it.
    window.Panel().SetFinalPause(0);
    // Connected before the start so that it sees every signal of the run.
    QSignalSpy finished(&window, &InstallMainWindow::Finished);
    // Has to be set up before Start: a timer waits for the modal dialog, fills it in and accepts
    // it, while Start itself may be held up by that dialog.
    AnswerDialog(
        [&](InstallOptionsDialog &d) {
            TypeTarget(d, target);
            Click(d, InstallOptionsDialog::IdNewGroup);
        },
        1);
    window.Start();
    // wait() returns true only for a signal that arrives while it waits, so Finished has to be
    // emitted from the event loop after Start has returned.
    ASSERT_TRUE(finished.wait(60000));
    // Exactly one message, the success with a group; on failure the collected texts show what went
    // wrong.
    ASSERT_EQ(sink.Ids, QList<int>({MsgInstalledWithGroup})) << sink.Texts.join(" | ").toStdString();

    // The size declared in the script must match the installed files to the byte, as the disk
    // check and the progress are both computed from it.
    EXPECT_EQ(SizeOfTree(target), script.BytesNeeded);
    // Compares with the data the distribution was made from, so packing and expanding together
    // must not change a byte.
    EXPECT_EQ(ReadAll(target + "/WORLD.BMP"), ReadAll(QStringLiteral(ORTOLAN_SOURCE_DATA "/WORLD.BMP")));
    EXPECT_TRUE(QFileInfo(target + "/ortolanx").isExecutable());

    ProfileFile item;
    ASSERT_EQ(ProfileFile::Load(places.DataHome + "/applications/install-Ortolan-ortolanx.desktop", item), OutsideFileStatus::Read);
    const QString program = ExecProgram(item.Value("Desktop Entry", "Exec"));
    const QString workingDir = item.Value("Desktop Entry", "Path");
    EXPECT_EQ(program, target + "/ortolanx");
    EXPECT_EQ(workingDir, target);
    EXPECT_EQ(item.Value("Desktop Entry", "Icon"), target + "/ortolan.png");

    QProcess ortolan;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With this variable gone the engine cannot be picked up from a build directory by way of it;
    // the installed program must find its own copy.
    environment.remove("LD_LIBRARY_PATH");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Whatever the program stores below the home directory stays in the temporary one.
    environment.insert("HOME", temp.path());
    ortolan.setProcessEnvironment(environment);
    ortolan.setWorkingDirectory(workingDir);
    ortolan.start(program, {});
    ASSERT_TRUE(ortolan.waitForStarted(10000));
    // Still running after a moment, with the engine loaded from beside it.
    EXPECT_FALSE(ortolan.waitForFinished(3000)) << ortolan.readAllStandardError().constData();
    // On Linux this lists the files mapped into the process. It exists only while the process
    // does, so it is read before the kill.
    const QByteArray maps = ReadAll(QStringLiteral("/proc/%1/maps").arg(ortolan.processId()));
    EXPECT_TRUE(maps.contains(QFile::encodeName(target + "/libkosmolib.so")));
    ortolan.kill();
    // Waits for the end of the process, so that it is gone before the temporary directory with its
    // files is removed.
    ortolan.waitForFinished(10000);
}
