// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class Printer;
class Scroller;
class TitelWindow;

// The scrolled list of a text window: its lines in the fixed-pitch font,
// with both scroll bars; one scroll unit is one character across and one
// line down.
class TextPane : public QWidget
{
    Q_OBJECT

public:
    TextPane(QWidget *parent, Printer *printer, TitelWindow *header);

    // Appends a copy of `text` as the last line.
    void AddLine(const QString &text);
    // No lines left (before the list is filled again).
    void ClearLines();

    const QStringList &Lines() const { return LineList; }
    // The frame's printer, which prints the lines (null in some tests).
    Printer *PrinterObject() const { return PrinterDevice; }
    // The sibling header kept in horizontal step with the pane.
    TitelWindow *Header() const { return HeaderWindow; }
    Scroller *PaneScroller() const { return ListScroller; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList LineList;
    Printer *PrinterDevice;
    TitelWindow *HeaderWindow;
    Scroller *ListScroller;
};
