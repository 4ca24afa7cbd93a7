// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandTarget.h"

#include <QWidget>

class DeviceContext;
class Scroller;

// Base of every window that shows a result of the program (an MDI child
// of the main frame). It paints through a device context whose window
// origin follows the window's scroller, scrolls with the keyboard (Page
// Up/Down, Home/End with and without Ctrl, arrows), and asks on F1 for its
// help topic (the help index when HelpContext is 0), which the frame that
// holds it shows. It is set up once,
// just before it is first shown.
class SaveFolder;

class ResultWindow : public QWidget, public CommandTarget
{
    Q_OBJECT

public:
    ResultWindow(QWidget *parent, const QString &title);

    // Help context number of this kind of window; 0 = none.
    qint32 HelpContext = 0;

    // Periodic update hook; does nothing here.
    virtual void Refresh() {}

    bool HandleCommand(int id) override;
    QSize sizeHint() const override;

    // The window without its scroll bars.
    QRect ClientRect() const;

    // The save dialog starts in `folder`'s choice and tells it the folder
    // saved to; without one it starts in a fresh choice each time.
    void UseSaveFolder(SaveFolder &folder) { Saves = &folder; }

signals:
    void HelpRequested(int context);

protected:
    // Called once, before the window is first shown; derived windows call
    // the inherited set-up first.
    virtual void SetupWindow() {}
    // Draws the window's contents; logical units are pixels shifted by the
    // scroll position.
    virtual void Paint(DeviceContext &dc);
    // The scroller the scrolling keys act on (none: the keys do nothing).
    virtual Scroller *KeyScroller() const { return WindowScroller; }
    virtual void KeyScrolled() {}
    // The save dialog ("Datei speichern unter") for a proposed name or a
    // pattern such as "*.txt"; a name typed without a suffix gets the one of
    // the chosen type, and replacing a file is confirmed first. A proposal
    // without a folder starts in SaveFolder's folder. An empty
    // result is a cancel. A window that saves in more than one form lists
    // them in SaveTypes ("*.txt", "CSV-Datei (*.csv)"); the dialog offers
    // them, the one of the proposal's suffix first picked, and leaves the
    // type chosen in PickedSaveType.
    virtual QString AskSaveFileName(const QString &proposal);
    QStringList SaveTypes;
    QString PickedSaveType;
    // "Fehler beim speichern aufgetreten!" with the system's reason on a
    // second line.
    void ShowSaveFailure(const QString &reason) const;
    // Owner of this window's message boxes: the main frame.
    QWidget *Frame() const { return window(); }

    void CreateScroller(int xUnit, int yUnit, int xRange, int yRange);
    Scroller *WindowScroller = nullptr;

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool ScrollKey(int key, bool control);
    bool SetUp = false;
    SaveFolder *Saves = nullptr;
};
