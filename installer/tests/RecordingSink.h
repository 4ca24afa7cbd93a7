// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/CopyProgress.h"
#include "installer/InstallMessages.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Keeps every message the steps show, as (id, text).
class RecordingSink : public MessageSink
{
public:
    void Show(InstallMessage id, const QStringList &arguments = {}) override
    {
        Ids.append(id);
        Texts.append(MessageText(id, arguments));
    }
    QList<int> Ids;
    QStringList Texts;
};

// Keeps what the copy step shows on the progress panel.
class RecordingObserver : public CopyObserver
{
public:
    void BeginCopy() override { ++Begun; }
    void ShowEntry(const QString &displayText) override { Entries.append(displayText); }
    void ShowLines(const QString &line1, const QString &line2) override { Lines.append({line1, line2}); }
    void ProgressMessage(int percent) override { Percents.append(percent); }
    void EndCopy() override { ++Ended; }

    int Begun = 0;
    int Ended = 0;
    QStringList Entries;
    QList<QPair<QString, QString>> Lines;
    QList<int> Percents;
};
