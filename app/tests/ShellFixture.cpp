// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/ShellFixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

// Gives a shell test its own settings path inside a temporary folder, shuts the help down
// afterwards, and offers raw access to the settings bytes and a timed run of the event loop. SetUp
// has to come first, because the settings helpers take their path from State.
void ShellTest::SetUp()
{
    State.Paths = ProgramPathsFor(Folder.filePath(QStringLiteral("ortolanx")), Folder.path());
    State.Paths.HelpFile = QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.html");
}

void ShellTest::TearDown()
{
    State.Help.Show(HelpCommand::Quit);
}

void ShellTest::WriteSettings(const QByteArray &bytes)
{
    // ASSERT_TRUE leaves only this helper; the calling test records the failure and goes on.
    QFile file(State.Paths.SettingsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ShellTest::ReadSettings() const
{
    // A file that cannot be opened reads as empty bytes, so callers see no difference between an
    // absent and an empty file.
    QFile file(State.Paths.SettingsFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ShellTest::RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
