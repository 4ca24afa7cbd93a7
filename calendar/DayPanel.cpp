// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/DayPanel.h"

#include "platform/DeviceContext.h"
#include "platform/ScreenContext.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Paints the text it is given, centred on blue, in a panel that gets its size in the constructor.
// The number of line feeds sets the height and the width of a blank sets the width, so measuring
// and painting have to use the same font; both take it from PanelFont.
constexpr int PanelPoints = 14;
constexpr int PanelColumns = 23;
constexpr int PanelMargin = 6;
constexpr int Border = 1; // the thin border around the client area

int ScreenDotsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? int(screen->logicalDotsPerInchY()) : 96;
}

}

DayPanel::DayPanel(QWidget *frame, const QString &text)
    : QWidget(frame), PanelText(text)
{
    // Mouse events pass through the panel to the widgets beneath it, although it may lie close to
    // the pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(PanelSize(int(text.count(QLatin1Char('\n'))) + 1));
}

Font DayPanel::PanelFont()
{
    Font font;
    font.FaceName = QStringLiteral("Courier New");
    font.Weight = 700;
    // Multiplying first keeps the precision: 96 * 14 / 72 gives 18, whereas 14 / 72 alone would be
    // 0 in integers.
    font.Height = ScreenDotsPerInch() * PanelPoints / 72;
    return font;
}

QSize DayPanel::PanelSize(int lines)
{
    ScreenContext screen;
    screen.DC().SelectObject(PanelFont());
    const QSize blank = screen.DC().GetTextExtent(QStringLiteral(" "));
    return QSize(PanelColumns * blank.width() + PanelMargin, lines * blank.height() + PanelMargin);
}

void DayPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the width and height given, hence the - 1.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.translate(Border, Border);
    DeviceContext dc(painter, DeviceInfo::ForDisplay(*this));
    const QRect client(0, 0, width() - 2 * Border, height() - 2 * Border);
    dc.SelectObject(Brush::Solid(QColor(0, 0, 255)));
    dc.Rectangle(client.left(), client.top(), client.right() + 1, client.bottom() + 1);
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SetTextColor(QColor(255, 255, 255));
    dc.SelectObject(PanelFont());
    dc.DrawText(PanelText, client, TextFormat::Center);
}
