// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FieldLabels.h"

#include "platform/TemplateDialog.h"

#include <QLabel>
#include <QLineEdit>

// Pairs labels and fields purely by position, so the list must follow the order of the dialog's
// labels; the overload for edit ids looks up the widgets and passes them on in the given order.
void ConnectFieldLabels(TemplateDialog &dialog, const QList<QWidget *> &fields)
{
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // Surplus labels or fields stay unpaired.
    for (qsizetype i = 0; i < labels.size() && i < fields.size(); ++i)
        labels[i]->setBuddy(fields[i]);
}

void ConnectFieldLabels(TemplateDialog &dialog, std::initializer_list<int> editIds)
{
    QList<QWidget *> edits;
    for (int id : editIds)
        edits.append(dialog.Edit(id));
    ConnectFieldLabels(dialog, edits);
}
