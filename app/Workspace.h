// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaObject>

class Printer;
struct ProgramState;
class QDialog;
class QMdiSubWindow;
class QWidget;
class StatusWindow;

// What a command of a feature may use of the main frame. The frame
// implements it; a feature's commands get it passed at registration and
// never reach the frame itself.
class Workspace
{
public:
    virtual ~Workspace() = default;

    // The records of the run: current location, options, paths, world
    // picture and help book.
    virtual ProgramState &State() = 0;

    // The frame window: the parent of the feature's dialogs.
    virtual QWidget *FrameWindow() = 0;
    // The printer every result window prints on (owned by the frame).
    virtual Printer *PrinterObject() const = 0;
    // The status line along the bottom of the frame.
    virtual StatusWindow *StatusLine() const = 0;

    // Runs `dialog` modally; gives its result.
    virtual int ExecDialog(QDialog &dialog) = 0;

    // Adds `window` as an MDI child (the child and its frame are deleted
    // when closed), sized from its size hint but never larger than the
    // client area, with the window's own icon on its frame when it has
    // one, and shows it.
    virtual QMdiSubWindow *OpenChild(QWidget *window) = 0;

    // The open child whose class is exactly `type` (not derived from it),
    // or null.
    virtual QWidget *FindChild(const QMetaObject &type) const = 0;
    template <typename W> W *FindChild() const { return static_cast<W *>(FindChild(W::staticMetaObject)); }

    // Makes `window`, an open child, the active one.
    virtual void Activate(QWidget *window) = 0;

    // Every open child, in the order they were opened.
    virtual QList<QWidget *> ChildWindows() const = 0;
    // Sets the check mark of the checkable menu item of command `id`.
    virtual void SetCommandChecked(int id, bool checked) = 0;
};
