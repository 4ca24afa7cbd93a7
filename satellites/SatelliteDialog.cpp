// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteDialog.h"

#include "app/FieldLabels.h"
#include "satellites/SatelliteListBox.h"
#include "sky/SkyMomentBinding.h"

#include <QLineEdit>
#include <QListWidget>

// Asks for a satellite and a moment. Template lays out the controls, the constructor ties the
// edits to the shared moment fields and the list to Choose, and SetupWindow then fills the list
// from the satellite file and marks the earlier choice. From there each change of the selection
// goes through Choose into the caller's selection at once, without waiting for OK.
DialogTemplate SatelliteDialog::Template()
{
    DialogTemplate t;
    t.Name = QStringLiteral("CALCSATHIMMEL");
    // The macro only marks the German text for the translation catalogue and leaves it unchanged;
    // its context is the same word as the template's name.
    t.Caption = QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "Satellit am Himmel zeigen"));
    t.X = 20;
    t.Y = 30;
    t.Width = 248;
    t.Height = 120;
    using namespace ControlStyle;
    using K = ControlKind;
    // The captions share the id -1, as nothing here looks them up; the list and the edits carry
    // the ids the constructor passes to ListBox and Edit.
    t.Controls = {
        {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "&Satellit")), 8, 6, 60, 8},
        {IdSatellite, K::ListBox, QString(), 8, 16, 148, 98, Notify | UseTabStops},
        {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "&Jahr")), 166, 6, 26, 8},
        {IdYear, K::Edit, QString(), 166, 16, 24, 12, None, 4},
        {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "&Monat")), 194, 6, 26, 8},
        {IdMonth, K::Edit, QString(), 194, 16, 18, 12, None, 2},
        {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "&Tag")), 222, 6, 20, 8},
        {IdDay, K::Edit, QString(), 222, 16, 18, 12, None, 2},
        {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "&Zeit")), 166, 34, 30, 8},
        {IdTime, K::Edit, QString(), 166, 44, 28, 12, None, 5},
        {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "Z&eitzone")), 202, 34, 38, 8},
        {IdZone, K::Edit, QString(), 202, 44, 22, 12, None, 3},
        {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "&Ok")), 206, 100, 34, 14, DefaultButton},
        {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "&Abbruch")), 166, 100, 36, 14},
        {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCSATHIMMEL", "&Hilfe")), 206, 80, 34, 14},
    };
    return t;
}

SatelliteDialog::SatelliteDialog(QWidget *parent, StatusWindow *statusLine, const QString &ort,
                                 const QString &satelliteFile, SkyDialogFields &fields, SatelliteSelection &selection)
    : BaseDialog(parent, Template(), HelpContextNumber),
      PlaceNote(statusLine, tr("Himmel über %1 wird angezeigt").arg(ort)),
      SatelliteFilePath(satelliteFile), Selection(selection)
{
    BindSkyMomentFields(*this, {IdYear, IdMonth, IdDay, IdTime, IdZone}, fields);
    // The fields are listed in the order their captions take in the template, from satellite to
    // time zone.
    ConnectFieldLabels(*this, {ListBox(IdSatellite), Edit(IdYear), Edit(IdMonth), Edit(IdDay), Edit(IdTime),
                               Edit(IdZone)});
    // Only a selection counts as a choice: the list's current row also
    // moves when it merely gets the focus.
    QListWidget *list = ListBox(IdSatellite);
    // Connected before SetupWindow fills the list, so a row selected there by SelectChoice also
    // passes through Choose.
    connect(list, &QListWidget::itemSelectionChanged, this, &SatelliteDialog::Choose);
}

void SatelliteDialog::SetupWindow()
{
    // If the list cannot be filled, the dialog is refused and the function returns before
    // SelectChoice, which needs the filled rows.
    if (!SatelliteListBox::Fill(*ListBox(IdSatellite), Template(), SatelliteFilePath)) {
        SatelliteListBox::RefuseDialog(*this, SatelliteFilePath);
        return;
    }
    // The choice OK would use is the one the list shows selected.
    SatelliteListBox::SelectChoice(*ListBox(IdSatellite), Selection);
}

void SatelliteDialog::Choose()
{
    // The selection can be empty, as when the list is cleared; first() must not be called then,
    // and the previous choice stays in place.
    const QList<QListWidgetItem *> chosen = ListBox(IdSatellite)->selectedItems();
    if (!chosen.isEmpty())
        Selection.Choose(chosen.first()->text());
}
