// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/HorizonCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/PlaceHorizon.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "horizonsetup/HorizonDialog.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>

void RegisterHorizonCommands(CommandHandlers &handlers, Workspace &workspace)
{
    handlers.Add(Cmd::HorizonDialog, [&workspace] { RunHorizonCommand(workspace); });
}

void RunHorizonCommand(Workspace &workspace)
{
    ProgramState &state = workspace.State();
    const QString path = HorizonFileOf(state.Paths.DataFiles, state.CurrentStandort.Ort);
    const HorizonFileRead read = ReadHorizonFile(path);
    const QString caption = QCoreApplication::translate("HorizonCommands", "Horizont");
    // A file that cannot be read is named, and kept until the user saves another.
    if (!read.Profile)
        ShowMessage(workspace.FrameWindow(), read.Message, caption, MessageButtons::Ok, MessageIcon::Exclamation);
    HorizonProfile profile = read.Profile.value_or(HorizonProfile());
    HorizonDialog dialog(workspace.FrameWindow(), state.CurrentStandort.Ort, profile, state.SaveDialogFolder);
    if (workspace.ExecDialog(dialog) != TemplateDialog::IdOk)
        return;
    QString reason;
    if (!WriteHorizonFile(path, profile, &reason)) {
        ShowMessage(workspace.FrameWindow(),
                    QCoreApplication::translate("HorizonCommands", "Der Horizont kann nicht in %1 gesichert werden: %2").arg(path, reason),
                    caption, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    SetCurrentHorizon(state, profile);
}
