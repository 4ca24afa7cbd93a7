// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyInputMap.h"

#include "app/StatusWindow.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "sky/SkyDialog.h"
#include "sky/SkyDialogFields.h"
#include "sky/SkyWindow.h"

#include <QDate>
#include <QIcon>
#include <QMouseEvent>

SkyInputMap::SkyInputMap(Workspace &workspace, SkyDialogFields &fields, const ChartLayers &layers,
                         const QString &title)
    : WorldMapWindow(nullptr, title, workspace.PrinterObject(), workspace.StatusLine(), workspace.State()),
      Host(workspace), Fields(fields), Layers(layers)
{
    setObjectName(QStringLiteral("OXHIMMELINPUTMAPWIN"));
    setWindowIcon(QIcon(QStringLiteral(":/locations/WORLDMAPICON.xpm")));
    HelpContext = HelpContextNumber;
}

void SkyInputMap::mouseReleaseEvent(QMouseEvent *event)
{
    // Runs before the base class handles the release, so the pick rests on the state the drag
    // left.
    if (event->button() == Qt::LeftButton && Dragging())
        OpenSkyOfThePick();
    WorldMapWindow::mouseReleaseEvent(event);
}

void SkyInputMap::OpenSkyOfThePick()
{
    PresetSkyDialogFields(Fields, QDate::currentDate(), SuggestedZeitzone());
    int answer = TemplateDialog::IdCancel;
    {
        SkyDialog dialog(Host.FrameWindow(), StatusLine, QString(), Fields);
        // A picked point has no place name to show while the dialog is open.
        if (StatusLine)
            StatusLine->SetStatusText(QString());
        answer = Host.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    const SkyRequest request =
        SkyRequestFromFields(Fields, PickedLongitude(), PickedLatitude(), QString());
    auto *window = new SkyWindow(nullptr, tr("Himmelsanzeige"), PrinterObject, request);
    window->SetLayers(Layers);
    Host.OpenChild(window);
}
