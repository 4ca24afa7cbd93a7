// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListBox.h"

#include "platform/TabStopDelegate.h"
#include "platform/DialogBuilder.h"
#include "platform/MessageBox.h"
#include "platform/TemplateDialog.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteSelection.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>

namespace SatelliteListBox
{

// Fills a dialog's list with the satellite lines of the file and finds, restores or demands a
// selected row. Each row holds its file line as text, and a choice is compared by reading that
// text again, so Fill has to run before a row can be selected. RefuseDialog is the answer for a
// path that Fill could not read.
bool Fill(QListWidget &list, const DialogTemplate &dialogTemplate, const QString &path)
{
    const QSize base = DialogBuilder::BaseUnits(DialogBuilder::TemplateFont(dialogTemplate));
    // The list does not take ownership of a delegate set on it, so the delegate is made its child
    // to be deleted with it. The tab stop is converted with the base units of the template's font
    // and thus follows its size.
    list.setItemDelegate(new TabStopDelegate({qreal(DialogBuilder::ToPixels(TabStop, 0, 0, 0, base).x())}, &list));
    const SatelliteFile::Contents file = SatelliteFile::Read(path);
    if (file.State != SatelliteFile::Status::Read)
        return false;
    // Filling is no choice of the user's: the selection stays as it was.
    const QSignalBlocker quiet(&list);
    for (const SatelliteListLine &line : file.Lines)
        if (line.Offered())
            list.addItem(QString::fromStdString(line.Text));
    list.setCurrentRow(-1);
    return true;
}

bool SelectChoice(QListWidget &list, const SatelliteSelection &choice)
{
    if (choice.SatelliteName.isEmpty())
        return false;
    for (int row = 0; row < list.count(); ++row) {
        SatelliteSelection line;
        line.Choose(list.item(row)->text());
        // Both parts must match exactly. The row went through the same cuts of line and name as a
        // choice made by Choose, so a long name still matches, while a longitude since changed in
        // the file does not.
        if (line.SatelliteName == choice.SatelliteName && line.SatelliteLongitude == choice.SatelliteLongitude) {
            list.setCurrentRow(row);
            list.scrollToItem(list.item(row), QAbstractItemView::PositionAtCenter);
            return true;
        }
    }
    return false;
}

void SelectChoiceOrKept(QListWidget &list, const SatelliteSelection &choice, const QString &keptLine)
{
    // An empty list ends here, since below the first row is taken for granted.
    if (list.count() == 0 || SelectChoice(list, choice))
        return;
    const QList<QListWidgetItem *> kept = list.findItems(keptLine, Qt::MatchExactly);
    // Of several equal lines the first is taken; an empty kept line counts as none.
    list.setCurrentItem(kept.isEmpty() || keptLine.isEmpty() ? list.item(0) : kept.first());
    list.scrollToItem(list.currentItem(), QAbstractItemView::PositionAtCenter);
}

bool RequireChoice(TemplateDialog &dialog, QListWidget &list)
{
    if (!list.selectedItems().isEmpty())
        return true;
    ShowMessage(&dialog, QCoreApplication::translate("SatelliteListBox", "Bitte einen Satelliten aus der Liste wählen"),
                QCoreApplication::translate("SatelliteListBox", "Information"), MessageButtons::Ok,
                MessageIcon::Information);
    list.setFocus(Qt::OtherFocusReason);
    return false;
}

void RefuseDialog(TemplateDialog &dialog, const QString &path)
{
    ShowMessage(&dialog,
                QCoreApplication::translate("SatelliteListBox", "Fehler beim Lesen der Satellitendaten\n")
                    + QDir::toNativeSeparators(path),
                QCoreApplication::translate("SatelliteListBox", "Fehler"), MessageButtons::Ok, MessageIcon::Stop);
    // Ended once the dialog's own loop runs: ending it while it is being
    // shown would leave that loop waiting.
    QMetaObject::invokeMethod(&dialog, [&dialog] { dialog.done(TemplateDialog::IdCancel); }, Qt::QueuedConnection);
}

}
