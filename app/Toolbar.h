// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class StatusWindow;
class Tool;

// A rectangle with exclusive right and bottom edges, in the frame's client
// coordinates: what the frame hands the speedbar to lay itself out in.
struct FrameRect
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The speedbar: a row or column of picture buttons along the top, left or
// right edge of the frame, loaded from a "ToolBarData" resource (a count N,
// then N pairs of little-endian words: bitmap id and command, or 0 and a
// gap size). A click on an enabled button sends its command through
// CommandChosen; while a button is held the status line shows its hint.
class Toolbar : public QWidget
{
    Q_OBJECT

public:
    enum Position { Top = 1, Left = 2, Right = 4 };

    Toolbar(QWidget *parent, StatusWindow *statusLine, const QString &resourceName,
            Position position);
    ~Toolbar() override;

    // 0, or -4 (invalid child window) when the resource could not be loaded.
    int Status() const { return LoadStatus; }

    Position GetPosition() const { return Place; }
    void SetPosition(Position position);

    // The first button with that command; repainted when its state changes.
    void EnableButton(int command, bool enabled);
    bool IsButtonEnabled(int command) const;
    // The button's rectangle in widget coordinates (empty when none).
    QRect ButtonRect(int command) const;
    int ToolCount() const { return static_cast<int>(Tools.size()); }

    // Places the speedbar along its edge of `area` and cuts its own part
    // off the area.
    void Layout(FrameRect &area);

signals:
    void CommandChosen(int command);

protected:
    // A button's hint shows as its tooltip, too.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void LoadTools(const QString &resourceName);
    void Advance(const Tool &tool, int &x, int &y);
    QPoint ClientPoint(const QMouseEvent *event) const;
    // The button at a client point, or null (gaps and the empty end).
    Tool *ToolAt(QPoint point) const;
    static QString Hint(const Tool &button);
    void RepaintTool(const Tool &tool);

    StatusWindow *StatusLine;
    std::vector<std::unique_ptr<Tool>> Tools;
    Tool *CapturedTool = nullptr;
    Position Place;
    int W = 5, H = 5;
    int LoadStatus = 0;
};
