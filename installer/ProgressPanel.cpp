// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/ProgressPanel.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>

ProgressPanel::ProgressPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KVStatusWindows"));
    resize(PanelSize());
}

int ProgressPanel::LineHeight() const
{
    return QFontMetrics(font()).lineSpacing();
}

void ProgressPanel::BeginCopy()
{
    // Qt stacks override cursors: each call needs its EndCopy, or the wait cursor stays for the
    // whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ProgressPanel::ShowEntry(const QString &displayText)
{
    DisplayText = displayText;
    // Only schedules a repaint; the new text appears when events are processed or at the next
    // ProgressMessage.
    update();
}

void ProgressPanel::ShowLines(const QString &line1, const QString &line2)
{
    Line1 = line1;
    Line2 = line2;
    update();
}

void ProgressPanel::ProgressMessage(int percent)
{
    ShownPercent = percent;
    // Has to be repaint(), which paints before it returns: paintEvent reads ShownPercent, and an
    // update() would run after the reset below and draw 0 %. For the same reason Percent() gives 0
    // outside this call.
    repaint();
    ShownPercent = 0;
}

void ProgressPanel::DispatchMessages()
{
    // Lets waiting repaints and input through during the copy. Handlers of other widgets can run
    // inside this call, so callers must expect state to change across it.
    QCoreApplication::processEvents();
}

void ProgressPanel::EndCopy()
{
    QApplication::beep();
    // A local event loop keeps the windows painting during the pause, which a plain sleep would
    // not. The wait cursor is restored only after it.
    QEventLoop pause;
    QTimer::singleShot(FinalPause, &pause, &QEventLoop::quit);
    pause.exec();
    QApplication::restoreOverrideCursor();
}

void ProgressPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter, ShownPercent);
}

// Draws from percent alone, not from ShownPercent. Vertical positions are multiples of the line
// height, matching the eight lines and 10 pixels of PanelSize().
void ProgressPanel::Paint(QPainter &painter, int percent) const
{
    const int w = width();
    const int h = height();
    const int line = LineHeight();
    painter.setFont(font());
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.setPen(Qt::black);
    painter.drawRect(4, 4, w - 9, h - 9);

    painter.setPen(QPen(QColor(120, 120, 120), 2));
    painter.drawLine(5, 5, w - 5, 5);
    painter.drawLine(5, 5, 5, h - 5);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(w - 5, 5, w - 5, h - 5);
    painter.drawLine(5, h - 5, w - 5, h - 5);

    // The bar grows past the right margin when more was copied than announced
    // (beyond the panel's own width nothing more can be seen).
    const qint64 barWidth = std::min<qint64>(qint64(w - 40) * percent / 100, w);
    // With a width of 360, 50 % gives 160 pixels and 100 % gives 320, leaving 20 on either side;
    // 150 % would give 480 and is cut to 360. The 64-bit product keeps a huge percentage from
    // overflowing.
    painter.fillRect(QRect(20, 3 * line, static_cast<int>(barWidth), 2 * line + 5), QColor(0, 0, 255));

    painter.setPen(Qt::black);
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    painter.drawText(QRect(0, 5 * line + 8, w, line), centred, QStringLiteral("%1 %").arg(percent));
    painter.drawText(QRect(0, 6 * line + 8, w, line), centred, DisplayText);
    painter.drawText(QRect(20, 8, w, line), Qt::AlignLeft | Qt::AlignTop, Line1);
    painter.drawText(QRect(20, line + 8, w, line), Qt::AlignLeft | Qt::AlignTop, Line2);
}
