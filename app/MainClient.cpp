// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainClient.h"

#include <QMdiSubWindow>

#include <algorithm>

// Arranges the child windows of the MDI area: tiling, lining up icons, minimising or restoring
// all, and moving a child into view. Tile relies on ArrangeIcons to gather the minimised windows
// at the bottom edge, and then shares out the space above them.
MainClient::MainClient(QWidget *parent) : QMdiArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MainClient::Tile(bool vertical)
{
    QList<QMdiSubWindow *> windows;
    int iconHeight = 0;
    for (QMdiSubWindow *window : subWindowList(QMdiArea::StackingOrder)) {
        // The tallest icon sets the height of the strip kept free, which is a single row even if
        // the icons need more.
        if (window->isMinimized())
            iconHeight = qMax(iconHeight, window->height());
        else if (window->isVisible())
            windows.prepend(window); // the top window first
    }
    if (windows.isEmpty())
        return;
    ArrangeIcons();
    const QRect area = viewport()->rect().adjusted(0, 0, 0, -iconHeight);
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        if (vertical) {
            // Both edges come from the same formula, so neighbours meet without gaps and the
            // rounding is spread: three windows in a width of 100 get edges 0, 33, 66 and 100.
            const int left = area.left() + area.width() * i / count;
            const int right = area.left() + area.width() * (i + 1) / count;
            window->setGeometry(left, area.top(), right - left, area.height());
        } else {
            const int top = area.top() + area.height() * i / count;
            const int bottom = area.top() + area.height() * (i + 1) / count;
            window->setGeometry(area.left(), top, area.width(), bottom - top);
        }
    }
}

void MainClient::ArrangeIcons()
{
    const QRect area = viewport()->rect();
    int x = area.left();
    // The lower edge of the current row; the 1 is added because QRect::bottom() is the last row
    // inside.
    int y = area.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow *window : subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // In a width of 300, icons 120 wide fit twice; the third would end at 360 and starts a row
        // above. The first icon of a row is placed even if it is too wide.
        if (x > area.left() && x + size.width() > area.right() + 1) {
            x = area.left();
            y -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = qMax(rowHeight, size.height());
        window->move(x, y - size.height());
        x += size.width();
    }
}

void MainClient::MinimizeAll()
{
    for (QMdiSubWindow *window : subWindowList())
        window->showMinimized();
}

void MainClient::RestoreAll()
{
    for (QMdiSubWindow *window : subWindowList())
        window->showNormal();
    // The active window lost the keyboard when it became an icon.
    if (QMdiSubWindow *active = activeSubWindow(); active && active->widget())
        active->widget()->setFocus();
}

void MainClient::FitIntoView(QMdiSubWindow *child) const
{
    // A client not shown yet has no size of its own to fit into.
    if (!viewport()->isVisible())
        return;
    const QRect view = viewport()->rect();
    QRect place = child->geometry();
    // The minimum size is applied last and wins over the view's size.
    place.setSize(place.size().boundedTo(view.size()).expandedTo(child->minimumSize()));
    // In a view 300 wide, a child 100 wide at 250 moves to 200. One wider than the view is set to
    // the left edge, because the outer max wins.
    place.moveLeft(std::max(view.left(), std::min(place.left(), view.right() + 1 - place.width())));
    place.moveTop(std::max(view.top(), std::min(place.top(), view.bottom() + 1 - place.height())));
    child->setGeometry(place);
}
