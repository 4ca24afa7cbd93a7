// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the copy step shows while it works (the progress panel in the
// program).
class CopyObserver
{
public:
    virtual ~CopyObserver() = default;
    virtual void BeginCopy() {}
    virtual void ShowEntry(const QString &displayText) = 0;
    virtual void ShowLines(const QString &line1, const QString &line2) = 0;
    virtual void ProgressMessage(int percent) = 0;
    virtual void DispatchMessages() {}
    virtual void EndCopy() {}
};

// copied / (needed / 100) in whole percent; it may pass 100 when the files
// are larger than the script said. Below 100 bytes needed every file counts
// as the whole run (100 %).
int ProgressPercent(quint64 copied, quint64 needed);
