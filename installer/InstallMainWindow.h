#pragma once

#include "DesktopMenu.h"
#include "InstallMessages.h"
#include "InstallScript.h"
#include "InstallState.h"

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

    ProgressPanel &Panel() const { return *panel_; }
    ExitPicture &Exit() const { return *exit_; }
    const InstallState &State() const { return state_; }

signals:
    void Finished(InstallMessage outcome);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void RunDialogStep();
    bool RunChecks(const QString &typedTarget);
    InstallMessage RunInstallation();
    void End();

    InstallScript script_;
    InstallState state_;
    XdgPlaces places_;
    MessageSink &messages_;
    ExitPicture *exit_;
    ProgressPanel *panel_;
};
