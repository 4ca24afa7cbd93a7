// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallMainWindow.h"

#include "installer/CopyFiles.h"
#include "installer/Directories.h"
#include "installer/DiskSpace.h"
#include "installer/ExitPicture.h"
#include "installer/InstallOptionsDialog.h"
#include "installer/ProgressPanel.h"
#include "installer/TargetPath.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace
{
constexpr int Bands = 64;
}

QFont BackgroundFont(const QString &face, int height)
{
    QFont font(face);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    font.setStyleHint(QFont::Serif, QFont::PreferQuality);
    font.setPixelSize(height);
    // The script's height is that of the whole character cell, ascent and
    // descent together, which is more than the font's em size.
    const int cell = QFontMetrics(font).height();
    if (cell > height)
        font.setPixelSize(std::max(1, height * height / cell));
    // Rounded metrics may still leave the cell a pixel too high.
    while (font.pixelSize() > 1 && QFontMetrics(font).height() > height)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

InstallMainWindow::InstallMainWindow(const InstallScript &script, const InstallState &state, const XdgPlaces &places,
                                     MessageSink &messages)
    : Script(script), RunState(state), Places(places), Messages(messages), ExitButton(new ExitPicture(this)),
      ProgressWindow(new ProgressPanel(this))
{
    setObjectName(QStringLiteral("KVInstallMain"));
    setWindowTitle(tr("Install - %1").arg(Script.Name));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    RunState.BytesNeeded = Script.BytesNeeded;
    ProgressWindow->hide();
    connect(ExitButton, &ExitPicture::Clicked, this, &InstallMainWindow::End);
}

void InstallMainWindow::Start()
{
    // The whole screen even where no window manager maximises.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    QMetaObject::invokeMethod(this, &InstallMainWindow::RunDialogStep, Qt::QueuedConnection);
}

void InstallMainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Band i from the bottom in blue 4 i; the bands start at even steps and
    // overlap by their extra line, so that both the black and the brightest
    // band stay inside the window.
    const int bandHeight = height() / Bands + 1;
    for (int i = 0; i < Bands; ++i)
        painter.fillRect(0, height() * (Bands - 1 - i) / Bands, width(), bandHeight, QColor(0, 0, 4 * i));

    painter.setFont(BackgroundFont(Script.Font, Script.FontSize));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(15, 15, 0, 0), flags, Script.Name);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(10, 10, 0, 0), flags, Script.Name);
}

void InstallMainWindow::resizeEvent(QResizeEvent *)
{
    ExitButton->move(width() - ExitButton->width() - 48, height() - ExitButton->height() - 16);
    ProgressWindow->move(width() / 2 - 180, height() / 2 - 50);
}

void InstallMainWindow::RunDialogStep()
{
    ProgressWindow->hide();
    const bool menuExists = DesktopMenuExists(Places);
    RunState.CreateGroup = menuExists;
    InstallOptionsDialog dialog(windowTitle(), Script.Path, Script.GroupName, menuExists,
                                menuExists ? ExistingGroups(Places) : QStringList(),
                                [this](const QString &typed) { return RunChecks(typed); }, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    RunState.GroupName = dialog.GroupName();
    InstallMessage outcome = MsgNotInstalled;
    if (accepted) {
        ProgressWindow->show();
        ProgressWindow->raise();
        ProgressWindow->repaint();
        outcome = RunInstallation();
    }
    Messages.Show(outcome, {Script.Name});
    ProgressWindow->hide();
    emit Finished(outcome);
}

// The path, the space and the directories are checked whatever the others
// say; without a valid path there is no target, so the space cannot be
// asked and no directory is made. A valid target whose folder is missing is
// said at once, and another can be typed.
CheckOutcome InstallMainWindow::RunChecks(const QString &typedTarget)
{
    const bool pathOk = ValidateTargetPath(typedTarget, RunState, Messages);
    if (pathOk && !CheckTargetParent(RunState, Messages))
        return CheckOutcome::TypeAgain;
    const bool spaceOk = CheckDiskSpace(RunState, Messages);
    const bool directoriesOk = CreateDirectories(Script.Directories, RunState, Messages);
    return pathOk && spaceOk && directoriesOk ? CheckOutcome::Passed : CheckOutcome::Failed;
}

// The menu items are checked before the copy, so that a script with a
// name outside the target copies nothing at all.
InstallMessage InstallMainWindow::RunInstallation()
{
    QList<GroupItem> items;
    if (RunState.CreateGroup && !GroupItemsOf(Script.GroupFiles, RunState.TargetDir, items, Messages))
        return MsgNotInstalled;
    if (!CopyFiles(Script.Files, RunState, Messages, *ProgressWindow))
        return MsgNotInstalled;
    if (!RunState.CreateGroup)
        return MsgInstalled;
    const bool groupMade = CreateGroup(Places, RunState.GroupName, items);
    activateWindow();
    // The message says a group was made only when it was.
    return groupMade ? MsgInstalledWithGroup : MsgInstalled;
}

void InstallMainWindow::End()
{
    ProgressWindow->close();
    ExitButton->close();
    close();
}
