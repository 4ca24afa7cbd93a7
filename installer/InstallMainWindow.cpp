#include "InstallMainWindow.h"

#include "CopyFiles.h"
#include "Directories.h"
#include "DiskSpace.h"
#include "ExitPicture.h"
#include "InstallOptionsDialog.h"
#include "ProgressPanel.h"
#include "TargetPath.h"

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
    : script_(script), state_(state), places_(places), messages_(messages), exit_(new ExitPicture(this)),
      panel_(new ProgressPanel(this))
{
    setObjectName(QStringLiteral("KVInstallMain"));
    setWindowTitle(QStringLiteral("Install - %1").arg(script_.name));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    state_.bytesNeeded = script_.bytesNeeded;
    panel_->hide();
    connect(exit_, &ExitPicture::Clicked, this, &InstallMainWindow::End);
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

    painter.setFont(BackgroundFont(script_.font, script_.fontSize));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(15, 15, 0, 0), flags, script_.name);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(10, 10, 0, 0), flags, script_.name);
}

void InstallMainWindow::resizeEvent(QResizeEvent *)
{
    exit_->move(width() - exit_->width() - 48, height() - exit_->height() - 16);
    panel_->move(width() / 2 - 180, height() / 2 - 50);
}

void InstallMainWindow::RunDialogStep()
{
    panel_->hide();
    const bool menuExists = DesktopMenuExists(places_);
    state_.createGroup = menuExists;
    InstallOptionsDialog dialog(windowTitle(), script_.path, script_.groupName, menuExists,
                                menuExists ? ExistingGroups(places_) : QStringList(),
                                [this](const QString &typed) { return RunChecks(typed); }, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    state_.groupName = dialog.GroupName();
    InstallMessage outcome = MsgNotInstalled;
    if (accepted) {
        panel_->show();
        panel_->raise();
        panel_->repaint();
        outcome = RunInstallation();
    }
    messages_.Show(outcome, {script_.name});
    panel_->hide();
    emit Finished(outcome);
}

// The path check first: without a valid target neither the space nor the
// directories can be checked. Then both of these, whatever the other says.
bool InstallMainWindow::RunChecks(const QString &typedTarget)
{
    if (!ValidateTargetPath(typedTarget, state_, messages_))
        return false;
    const bool spaceOk = CheckDiskSpace(state_, messages_);
    const bool directoriesOk = CreateDirectories(script_.directories, state_, messages_);
    return spaceOk && directoriesOk;
}

// The menu items are checked before the copy, so that a script with a
// name outside the target copies nothing at all.
InstallMessage InstallMainWindow::RunInstallation()
{
    QList<GroupItem> items;
    if (state_.createGroup && !GroupItemsOf(script_.groupFiles, state_.targetDir, items, messages_))
        return MsgNotInstalled;
    if (!CopyFiles(script_.files, state_, messages_, *panel_))
        return MsgNotInstalled;
    if (!state_.createGroup)
        return MsgInstalled;
    CreateGroup(places_, state_.groupName, items);
    activateWindow();
    return MsgInstalledWithGroup;
}

void InstallMainWindow::End()
{
    panel_->close();
    exit_->close();
    close();
}
