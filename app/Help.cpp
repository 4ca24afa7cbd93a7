// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Help.h"

#include "app/HelpContextTable.h"
#include "app/HelpViewer.h"
#include "app/ProgramPaths.h"

#include <QFileInfo>

namespace
{
bool Used = false;

const QString HelpOnHelpPage = QStringLiteral("hilfe.html");
const QString ContextTableFile = QStringLiteral("kontexte.txt");

bool OpenTarget(const QString &target)
{
    const qsizetype hash = target.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return HelpViewer::Instance()->Open(target);
    return HelpViewer::Instance()->Open(target.left(hash), target.mid(hash + 1));
}

QString IndexPage()
{
    return QFileInfo(HelpFile).fileName();
}

QString ContextTarget(int context)
{
    const QString table = QFileInfo(HelpFile).absolutePath() + QLatin1Char('/') + ContextTableFile;
    const QString target = HelpContextTable::Load(table).Target(context);
    return target.isEmpty() ? IndexPage() : target;
}
} // namespace

bool ShowHelp(HelpCommand command, int context)
{
    if (command == HelpCommand::Quit) {
        if (HelpViewer *viewer = HelpViewer::Existing())
            viewer->close();
        return true;
    }
    if (!QFileInfo(HelpFile).isFile())
        return false;
    bool shown = false;
    switch (command) {
    case HelpCommand::Context:
        // A line whose page is missing from the book leads to the index too.
        shown = OpenTarget(ContextTarget(context)) || OpenTarget(IndexPage());
        break;
    case HelpCommand::Index: shown = OpenTarget(IndexPage()); break;
    case HelpCommand::HelpOnHelp: shown = OpenTarget(HelpOnHelpPage); break;
    case HelpCommand::Quit: break;
    }
    if (shown)
        Used = true;
    return shown;
}

bool HelpUsed()
{
    return Used;
}
