// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandHandlers.h"
#include "app/Toolbar.h"
#include "app/Workspace.h"

#include <QMainWindow>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class MainClient;
class Printer;
class QAction;
class QDialog;
class QMenu;
class StatusWindow;
struct ProgramState;

// The main window: menu "MENU", the speedbar along one edge, the status line
// along the bottom and the MDI client in between. Every menu, accelerator
// and speedbar command comes through Command(): it is offered to the window
// with the focus and its parents (the active result window) first, then
// given to the handler a feature registered for it (Handlers()), and last
// handled here.
class MainFrame : public QMainWindow, public Workspace
{
    Q_OBJECT

public:
    // `state` lives longer than the frame.
    MainFrame(ProgramState &state, const QString &title);
    ~MainFrame() override;

    // The workspace the features' commands use.
    ProgramState &State() override { return Records; }
    QWidget *FrameWindow() override { return this; }
    StatusWindow *StatusLine() const override { return Status; }
    Printer *PrinterObject() const override { return PrinterDevice.get(); }
    int ExecDialog(QDialog &dialog) override;
    QMdiSubWindow *OpenChild(QWidget *window) override;
    using Workspace::FindChild;
    QWidget *FindChild(const QMetaObject &type) const override;
    void Activate(QWidget *window) override;
    QList<QWidget *> ChildWindows() const override;
    void SetCommandChecked(int id, bool checked) override;

    // The handlers of the features' commands and the window classes the
    // 30-second timer refreshes.
    CommandHandlers &Handlers() { return FeatureHandlers; }

    // The speedbar.
    ::Toolbar *Toolbar() const { return Bar; }
    MainClient *Client() const { return Mdi; }

    // Runs a command as a menu choice would.
    void Command(int id);

    // Menu item and speedbar button of a command.
    void EnableCommand(int id, bool enabled);
    // Enables or grays the commands that need an MDI child or a world map
    // window, as the open windows are now.
    void UpdateCommandStates();
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;
    QAction *CommandAction(int id) const;
    QMenu *Popup(int position) const;

    // Whether a world map window is open (command 261 is enabled then).
    bool HasWorldMapWindow() const;

    void LayoutFrame();

    bool InHelpMode() const { return HelpMode; }

    // The 30-second timer and what it does: Refresh on every open window of
    // a class registered with Handlers().AddRefreshClass.
    const QTimer &RefreshTimer() const { return Timer; }
    void RefreshRealTimeWindows();

signals:
    // The frame was closed: the run ends.
    void Closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    void StartTimer();
    void PlaceStatusLine();
    void RouteCommand(int id);
    void RunCommand(int id);
    bool OfferToWindows(int id);
    QList<QMdiSubWindow *> SubWindows() const;

    void ShowMenuHint(QAction *action);
    void ShowPopupHint(QAction *action);
    void MenuClosed();
    void FillWindowList();
    // "&Weitere Fenster...": every open window in a list, the one picked active.
    void ChooseWindow();
    void OnMenuF1(QMenu *menu);

    // Commands of the frame.
    void MoveSpeedbar(int id);
    void ToggleGraticule();
    void GraticuleChanged();
    void EditOptions();
    // A settings file that cannot be written is said once a run.
    void NoteSettingsSaved(bool saved);

    ProgramState &Records;
    CommandHandlers FeatureHandlers;
    std::unique_ptr<Printer> PrinterDevice;
    StatusWindow *Status = nullptr;
    ::Toolbar *Bar = nullptr;
    MainClient *Mdi = nullptr;
    QWidget *Area = nullptr;
    bool HelpMode = false;
    bool SettingsFailureSaid = false;
    QTimer Timer;
    QTimer MenuClose;         // the menu's closing, handled once its events are done
    int RunningCommands = 0;  // commands running, counting those inside another's dialog
    QMap<int, QAction *> Actions;
    QList<QMenu *> Popups;
    QList<QAction *> WindowEntries;            // separator and entries of the open windows
    QList<QPointer<QMdiSubWindow>> WindowListed; // the windows of the entries, from 3840 on
};
