#pragma once

#include "Toolbar.h"

#include <QMainWindow>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

#include <typeinfo>

class MainClient;
class Printer;
class QAction;
class QDialog;
class QMenu;
class StatusWindow;

// The main window: menu "MENU", the speedbar along one edge, the status line
// along the bottom and the MDI client in between. Every menu, accelerator
// and speedbar command comes through Command(): it is offered to the window
// with the focus and its parents (the active result window) first, then
// handled here.
class MainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainFrame(const QString &title);
    ~MainFrame() override;

    // The frame of the running program (null before it is built).
    static MainFrame *Instance();

    StatusWindow *StatusLine() const { return Status; }
    // The printer every result window prints on (owned by the frame).
    Printer *PrinterObject() const { return PrinterDevice.get(); }
    Toolbar *Speedbar() const { return Bar; }
    MainClient *Client() const { return Mdi; }

    // Runs a command as a menu choice would.
    void Command(int id);

    // Menu item and speedbar button of a command.
    void EnableCommand(int id, bool enabled);
    void UpdateChildCommands(bool enabled);
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;
    QAction *CommandAction(int id) const;
    QMenu *Popup(int position) const;

    // Whether a world map window is open (command 261 is enabled then).
    bool HasWorldMapWindow() const;

    void LayoutFrame();

    // Adds `window` as an MDI child (deleted when closed), sized from its
    // size hint, and shows it.
    QMdiSubWindow *MakeWindow(QWidget *window);
    // Runs a dialog modally; gives its result.
    int ExecDialog(QDialog &dialog);

    // The child whose class is exactly W, or null.
    template <typename W> W *FindSingle() const
    {
        for (QMdiSubWindow *window : SubWindows()) {
            QWidget *widget = window->widget();
            if (widget != nullptr && typeid(*widget) == typeid(W))
                return static_cast<W *>(widget);
        }
        return nullptr;
    }
    // Activates the child whose class is exactly W; false when there is none
    // (the caller then creates it).
    template <typename W> bool ActivateSingle()
    {
        W *window = FindSingle<W>();
        if (window)
            ActivateChild(window);
        return window != nullptr;
    }
    void ActivateChild(QWidget *window);

    bool InHelpMode() const { return HelpMode; }

    // The 30-second timer and what it does: Refresh on every real-time sky window.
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
    void RunCommand(int id);
    bool OfferToWindows(int id);
    QList<QMdiSubWindow *> SubWindows() const;

    void ShowMenuHint(QAction *action);
    void ShowPopupHint(QAction *action);
    void MenuClosed();
    void FillWindowList();
    void OnMenuF1(QMenu *menu);

    // Commands of the frame.
    void MoveSpeedbar(int id);
    void ToggleGraticule();
    void GraticuleChanged();
    void EditOptions();

    // Commands whose dialogs and windows belong to the other parts of the
    // program: one member each.
    void CmPrinterSetup();  // 202
    void CmLocationDialog(); // 204
    void CmShowLocation();   // 205
    void CmCalendar();       // 206
    void CmRiseList();       // 210
    void CmSky();            // 211
    void CmSkyMap();         // 212
    void CmRealTimeSky();    // 213
    void CmSatelliteList();  // 230
    void CmSatelliteMap();   // 231
    void CmSatelliteSky();   // 232
    void CmAbout();          // 275

    std::unique_ptr<Printer> PrinterDevice;
    StatusWindow *Status = nullptr;
    Toolbar *Bar = nullptr;
    MainClient *Mdi = nullptr;
    QWidget *Area = nullptr;
    bool HelpMode = false;
    QTimer Timer;
    QMap<int, QAction *> Actions;
    QList<QMenu *> Popups;
    QList<QAction *> WindowEntries;            // separator and entries of the open windows
    QList<QPointer<QMdiSubWindow>> WindowListed; // the windows of the entries, from 3840 on
};
