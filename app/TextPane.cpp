// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextPane.h"

#include "platform/DeviceContext.h"
#include "platform/ScreenContext.h"
#include "platform/Scroller.h"

#include <QPainter>

// Holds a list of text lines and draws those in view at the position of its scroller. AddLine only
// appends: it neither repaints nor changes the scroll range, so the range has to be set once the
// lines are in. The font is measured here on the screen and again in each paintEvent, which keeps
// scroll units and line spacing equal on the device painted on.
TextPane::TextPane(QWidget *parent, Printer *printer, TitelWindow *header)
    : QWidget(parent), PrinterDevice(printer), HeaderWindow(header), ListScroller(new Scroller(this, 10, 17, 80, 10))
{
    setObjectName("TextPane");
    setFocusPolicy(Qt::NoFocus);
    LineList.reserve(10);
    // The units are the list font's character size; set here already so the
    // scroll range is right before the first paint.
    ScreenContext screen;
    screen.DC().SelectObject(Font::AnsiFixed());
    const TextMetrics metrics = screen.DC().GetTextMetrics();
    ListScroller->SetUnits(metrics.tmAveCharWidth, metrics.tmHeight);
}

void TextPane::AddLine(const QString &text)
{
    LineList.append(text);
}

void TextPane::ClearLines()
{
    LineList.clear();
    update();
}

void TextPane::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setClipRect(ListScroller->ClientRect());
    DeviceContext dc(painter, DeviceInfo::ForDisplay(*this));
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SelectObject(Font::AnsiFixed());
    const TextMetrics metrics = dc.GetTextMetrics();
    ListScroller->SetUnits(metrics.tmAveCharWidth, metrics.tmHeight);
    // With the origin moved, line i is drawn at i times the line height wherever the list is
    // scrolled to.
    dc.SetWindowOrg(ListScroller->Origin().x(), ListScroller->Origin().y());
    // Reaches past the full page so that a partly visible bottom line is drawn too: position 5 and
    // page 20 give 26 as the last index.
    const int lastVisible = ListScroller->YPos() + ListScroller->YPage() + 1;
    for (int i = 0; i < LineList.size() && i <= lastVisible; ++i)
        dc.TextOut(2, i * metrics.tmHeight, LineList[i]);
}
