// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TitelWindow.h"

#include "platform/DeviceContext.h"
#include "platform/ScreenContext.h"
#include "platform/Scroller.h"

#include <QPainter>

// Draws a fixed block of header lines that moves sideways but not up or down. SetLine fills the
// slots and SetLineCount separately decides how many of them are drawn and how high the block is,
// so a line shows only when both have been called for it. The scroller has no bars of its own: the
// owner copies the list's horizontal position into it and calls update, and paintEvent then draws
// from the new origin.
TitelWindow::TitelWindow(QWidget *parent)
    : QWidget(parent), SidewaysScroller(new Scroller(this, 0, 0, 0, 0, Scroller::NoBars))
{
    setObjectName("TitelWindow");
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    // Every slot exists from the start, so SetLine and GetLine can index anything below MaxLines.
    for (int i = 0; i < MaxLines; ++i)
        Lines.append(QString());
    ScreenContext screen;
    FontHeight = screen.DC().GetTextMetrics().tmHeight;
}

void TitelWindow::SetLineCount(int count)
{
    LineCount = std::clamp(count, 0, MaxLines);
    // With a font height of 16, three lines give 3 * 16 + 7 = 55. No lines give 0 rather than the
    // bare 7, so an unused header takes up no room.
    Height = LineCount > 0 ? LineCount * FontHeight + 7 : 0;
}

void TitelWindow::SetLine(int index, const QString &text)
{
    // An index out of range is ignored; a text at or beyond LineCount is kept but not drawn.
    if (index >= 0 && index < MaxLines)
        Lines[index] = text;
}

QString TitelWindow::GetLine(int index) const
{
    return index >= 0 && index < MaxLines ? Lines[index] : QString();
}

QStringList TitelWindow::LinesInUse() const
{
    QStringList lines;
    for (int i = 0; i < GetLineCount(); ++i)
        lines << GetLine(i);
    return lines;
}

void TitelWindow::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    DeviceContext dc(painter, DeviceInfo::ForDisplay(*this));
    // The border lies outside the header's client area.
    dc.SetViewportOrg(1, 1);
    // Only the horizontal origin is taken over, with 0 for the vertical one.
    dc.SetWindowOrg(SidewaysScroller->Origin().x(), 0);
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SelectObject(Font::AnsiFixed());
    for (int i = 0; i < LineCount; ++i)
        dc.TextOut(0, i * FontHeight + 5, Lines[i]);
}
