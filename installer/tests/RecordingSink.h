#pragma once

#include "CopyProgress.h"
#include "InstallMessages.h"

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
        ids.append(id);
        texts.append(MessageText(id, arguments));
    }
    QList<int> ids;
    QStringList texts;
};

// Keeps what the copy step shows on the progress panel.
class RecordingObserver : public CopyObserver
{
public:
    void BeginCopy() override { ++begun; }
    void ShowEntry(const QString &displayText) override { entries.append(displayText); }
    void ShowLines(const QString &line1, const QString &line2) override { lines.append({line1, line2}); }
    void ProgressMessage(int percent) override { percents.append(percent); }
    void EndCopy() override { ++ended; }

    int begun = 0;
    int ended = 0;
    QStringList entries;
    QList<QPair<QString, QString>> lines;
    QList<int> percents;
};
