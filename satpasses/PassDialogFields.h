// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the pass dialog shows again the next time in a run.
struct PassDialogFields
{
    QStringList Chosen; // the names chosen last; empty: the bright ones
    QString Days = QStringLiteral("10");
    QString MinimumAltitude = QStringLiteral("10");
    quint16 VisibleOnly = 0;
};
