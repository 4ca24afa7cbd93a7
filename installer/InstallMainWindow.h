// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/DesktopMenu.h"
#include "installer/InstallMessages.h"
#include "installer/InstallOptionsDialog.h"
#include "installer/InstallScript.h"
#include "installer/InstallState.h"

#include <QFont>
#include <QWidget>

class ExitPicture;
class ProgressPanel;

// The font of the application's name on the background: face, bold italic,
// its character cell height pixels high.
QFont BackgroundFont(const QString &face, int height);

// The installer's background window "Install - <name>": a blue gradient with
// the application's name, the exit picture and the progress panel. Once it
// is up it runs the dialog step, then the copy and the menu group, and
// reports the outcome; it stays until the exit picture is clicked.
class InstallMainWindow : public QWidget
{
    Q_OBJECT

public:
    InstallMainWindow(const InstallScript &script, const InstallState &state, const XdgPlaces &places,
                      MessageSink &messages);

    // Shows the window maximised; the dialog step follows from the event loop.
    void Start();

    ProgressPanel &Panel() const { return *ProgressWindow; }
    ExitPicture &Exit() const { return *ExitButton; }
    const InstallState &State() const { return RunState; }

signals:
    void Finished(InstallMessage outcome);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void RunDialogStep();
    CheckOutcome RunChecks(const QString &typedTarget);
    InstallMessage RunInstallation();
    void End();

    InstallScript Script;
    InstallState RunState;
    XdgPlaces Places;
    MessageSink &Messages;
    ExitPicture *ExitButton;
    ProgressPanel *ProgressWindow;
};
