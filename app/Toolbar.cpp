// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Toolbar.h"

#include "app/StatusWindow.h"
#include "app/StringTable.h"
#include "app/ToolButton.h"
#include "app/ToolGap.h"

#include <QFile>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace
{
// Loads the speedbar's tools from a resource, places them in a row or column, and turns mouse
// events into commands. LoadTools and SetPosition both walk the tools with Advance, which moves
// the next position and collects the bar's thickness in W or H; Layout then stretches the bar
// along its edge of the frame. Tools work in client coordinates, one pixel inside the widget, so
// points and rectangles are shifted by one on the way in and out. CapturedTool links a press to
// its moves and release.
constexpr int InvalidChildWindow = -4;

quint16 Word(const QByteArray &data, qsizetype offset)
{
    const auto low = static_cast<unsigned char>(data[offset]);
    const auto high = static_cast<unsigned char>(data[offset + 1]);
    return static_cast<quint16>(low | (high << 8));
}
} // namespace

Toolbar::Toolbar(QWidget *parent, StatusWindow *statusLine, const QString &resourceName,
                 Position position)
    : QWidget(parent), StatusLine{statusLine}, Place{position}
{
    setGeometry(-1, -1, 5, 5);
    LoadTools(resourceName);
    resize(W, H);
}

Toolbar::~Toolbar() = default;

void Toolbar::LoadTools(const QString &resourceName)
{
    QFile resource(QStringLiteral(":/shell/ToolBarData/") + resourceName);
    const QByteArray data = resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    // A resource too short for its count word gives -1 and fails the same check as one with too
    // few records; two tools need 2 + 4 * 2 = 10 bytes.
    const qsizetype count = data.size() >= 2 ? Word(data, 0) : -1;
    if (count < 0 || data.size() < 2 + 4 * count) {
        LoadStatus = InvalidChildWindow;
        return;
    }
    int x = 2, y = 2;
    for (qsizetype k = 0; k < count; ++k) {
        const quint16 bitmapId = Word(data, 2 + 4 * k);
        const quint16 value = Word(data, 4 + 4 * k);
        std::unique_ptr<Tool> tool;
        if (bitmapId != 0) {
            const QImage bitmap(QStringLiteral(":/shell/bitmaps/%1.bmp").arg(bitmapId));
            if (bitmap.isNull()) {
                // One missing picture discards the tools already loaded, so a failed bar is empty
                // rather than partly filled.
                Tools.clear();
                LoadStatus = InvalidChildWindow;
                return;
            }
            tool = std::make_unique<ToolButton>(bitmap, value, x, y);
        } else {
            tool = std::make_unique<ToolGap>(value);
            tool->SetPosition(x, y);
        }
        Advance(*tool, x, y);
        Tools.push_back(std::move(tool));
    }
    // Room for the border and margins: 24-pixel buttons in a top bar give a height of 24 + 8 = 32.
    W += 8;
    H += 8;
}

void Toolbar::Advance(const Tool &tool, int &x, int &y)
{
    if (Place == Top) {
        x += tool.Width();
        // Gaps count here too, so one larger than the buttons would thicken the bar.
        H = std::max(H, tool.Height());
    } else {
        y += tool.Height();
        W = std::max(W, tool.Width());
    }
}

void Toolbar::SetPosition(Position position)
{
    Place = position;
    // Advance only ever raises the thickness, so without this reset the length from the old
    // orientation would survive as thickness in the new one.
    W = 5;
    H = 5;
    int x = 2, y = 2;
    for (const auto &tool : Tools) {
        tool->SetPosition(x, y);
        Advance(*tool, x, y);
    }
    W += 8;
    H += 8;
    // This sets just the basic size; Layout has to follow to stretch the bar along its edge.
    setGeometry(-1, -1, W, H);
}

void Toolbar::Layout(FrameRect &area)
{
    const QRect s = geometry();
    const int sLeft = s.x(), sRight = s.x() + s.width(), sBottom = s.y() + s.height();
    if (Place == Top) {
        // One pixel of the bar lies outside the area on either side, which hides the border there:
        // with left -1 and area.Right 640 the width becomes 642.
        if (sRight != area.Right)
            resize(area.Right - sLeft + 1, s.height());
        area.Top = std::max(area.Top, sBottom);
        return;
    }
    const int width = sRight - sLeft;
    // For a 32-pixel bar on the right of an area ending at 640, x0 is 610, the bar starts at 609
    // and its border column 640 falls outside; area.Right then becomes 609.
    const int x0 = Place == Left ? area.Left : area.Right - width + 2;
    const int left = x0 - 1, top = area.Top - 1, right = x0 - 1 + width;
    setGeometry(left, top, width, area.Bottom - top + 1);
    if (Place == Left)
        area.Left = std::max(area.Left, right);
    else
        area.Right = std::min(area.Right, left);
}

void Toolbar::EnableButton(int command, bool enabled)
{
    for (const auto &tool : Tools) {
        if (!tool->HasCommand(command))
            continue;
        if (tool->Enable(enabled))
            RepaintTool(*tool);
        return;
    }
}

bool Toolbar::IsButtonEnabled(int command) const
{
    for (const auto &tool : Tools) {
        // The cast holds because gaps answer false to HasCommand.
        if (tool->HasCommand(command))
            return static_cast<const ToolButton &>(*tool).IsEnabled();
    }
    return false;
}

QRect Toolbar::ButtonRect(int command) const
{
    for (const auto &tool : Tools) {
        // Width and Height leave out the shared frame line that Area includes, so neighbouring
        // rectangles do not overlap.
        if (tool->HasCommand(command))
            return QRect(tool->Area().topLeft() + QPoint(1, 1),
                         QSize(tool->Width(), tool->Height()));
    }
    return QRect();
}

void Toolbar::RepaintTool(const Tool &tool)
{
    update(tool.Area().translated(1, 1));
}

QPoint Toolbar::ClientPoint(const QMouseEvent *event) const
{
    return event->position().toPoint() - QPoint(1, 1);
}

void Toolbar::paintEvent(QPaintEvent *)
{
    // The client area lies inside a one-pixel black border.
    QImage client(std::max(1, width() - 2), std::max(1, height() - 2), QImage::Format_RGB32);
    client.fill(QColor(192, 192, 192));
    for (int x = 0; x < client.width() && x < W + 1; ++x)
        client.setPixel(x, 0, qRgb(255, 255, 255));
    for (const auto &tool : Tools)
        tool->Paint(client);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(1, 1, client);
}

Tool *Toolbar::ToolAt(QPoint point) const
{
    const auto hit = std::find_if(Tools.begin(), Tools.end(),
                                  [&](const auto &tool) { return tool->HitTest(point); });
    return hit == Tools.end() ? nullptr : hit->get();
}

QString Toolbar::Hint(const Tool &button)
{
    // The command id doubles as the id of the hint text in the string table.
    return LoadString(static_cast<const ToolButton &>(button).CommandId()).left(MaxHintLength);
}

bool Toolbar::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const Tool *button = ToolAt(help->pos() - QPoint(1, 1));
    const QString hint = button != nullptr ? Hint(*button).trimmed() : QString();
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Qt hides the tip once the mouse leaves the rectangle given here, so the next button can show
    // its own.
    QToolTip::showText(help->globalPos(), hint, this, button->Area().translated(1, 1));
    return true;
}

void Toolbar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || CapturedTool)
        return;
    const QPoint point = ClientPoint(event);
    // A disabled button is captured as well: it stays raised, but its hint still appears.
    CapturedTool = ToolAt(point);
    if (!CapturedTool)
        return;
    if (CapturedTool->LeftDown(point))
        RepaintTool(*CapturedTool);
    if (StatusLine)
        StatusLine->SetStatusText(Hint(*CapturedTool));
}

void Toolbar::mouseMoveEvent(QMouseEvent *event)
{
    if (CapturedTool && CapturedTool->MouseMove(ClientPoint(event)))
        RepaintTool(*CapturedTool);
}

void Toolbar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !CapturedTool)
        return;
    Tool *tool = CapturedTool;
    CapturedTool = nullptr;
    const bool counts = tool->LeftUp(ClientPoint(event));
    // LeftUp answers whether the click counts, not whether the look changed, so the tool is
    // repainted in either case.
    RepaintTool(*tool);
    if (StatusLine)
        StatusLine->SetStatusText(QString());
    // Sent last, so a slot that opens a dialog finds the capture released and the hint cleared.
    if (counts)
        emit CommandChosen(static_cast<const ToolButton *>(tool)->CommandId());
}
