// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>

// The open MDI children of `area` whose window is a W (or derived from it),
// in the area's order.
template <typename W> QList<W *> OpenChildren(const QMdiArea &area)
{
    QList<W *> found;
    for (QMdiSubWindow *child : area.subWindowList())
        if (auto *window = qobject_cast<W *>(child->widget()))
            found << window;
    return found;
}
