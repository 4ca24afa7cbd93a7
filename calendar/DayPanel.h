// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DrawingObjects.h"

#include <QString>
#include <QWidget>

// The small panel the calendar window shows while the left button is held
// on a day: blue, thinly bordered, the day's five lines in white bold
// "Courier New" of 14 points, centred line by line. It is a child of the
// main frame, not an MDI child, so that it may stand over any window.
class DayPanel : public QWidget
{
    Q_OBJECT

public:
    DayPanel(QWidget *frame, const QString &text);

    const QString &Text() const { return PanelText; }

    // "Courier New", bold, a cell height of 14 points at the screen's logical resolution.
    static Font PanelFont();
    // 23 blanks plus 6 pixels wide, `lines` lines (the day and its five
    // times, three more with the times above a profile) plus 6 pixels
    // high; the thin border lies inside this size.
    static QSize PanelSize(int lines = 6);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString PanelText;
};
