// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyDialog.h"

#include "app/FieldLabels.h"
#include "app/FieldValidator.h"
#include "sky/SkyMomentBinding.h"

// Defines the layout of the moment dialog and ties its five edit fields to the caller's record.
// The constructor hands the template to the base class, then binds the fields and their labels by
// control id. Closing is left to the validators of the fields.
const DialogTemplate &SkyDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    // Built on the first call and shared by every later dialog. The last number of an edit row is
    // its text limit and matches the lengths noted in SkyDialogFields: 4 for the year, 2 for month
    // and day, 5 for "hh:mm", 3 for the zone.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("CALCHIMMEL"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "Himmel grafisch darstellen")),
        .X = 24, .Y = 40, .Width = 212, .Height = 64,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "&Jahr")), 14, 8, 28, 8},
            {IdYear, K::Edit, QString(), 14, 18, 26, 12, None, 4},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "&Monat")), 52, 8, 30, 8},
            {IdMonth, K::Edit, QString(), 52, 18, 22, 12, None, 2},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "&Tag")), 88, 8, 24, 8},
            {IdDay, K::Edit, QString(), 88, 18, 22, 12, None, 2},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "&Zeit")), 124, 8, 28, 8},
            {IdTime, K::Edit, QString(), 124, 18, 28, 12, None, 5},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "Z&eitzone")), 164, 8, 40, 8},
            {IdZone, K::Edit, QString(), 164, 18, 24, 12, None, 3},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "&Ok")), 168, 42, 32, 14, DefaultButton},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "&Abbruch")), 122, 42, 38, 14},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCHIMMEL", "&Hilfe")), 14, 42, 32, 14},
        },
    };
    return dialog;
}

SkyDialog::SkyDialog(QWidget *parent, StatusWindow *statusLine, const QString &placeName, SkyDialogFields &fields)
    : BaseDialog(parent, Template(), HelpContextNumber),
      PlaceNote(statusLine, tr("Himmel über %1 wird angezeigt").arg(placeName))
{
    // The ids go in the order year, month, day, time, zone, which is also the order of the texts
    // in SkyDialogFields.
    BindSkyMomentFields(*this, {IdYear, IdMonth, IdDay, IdTime, IdZone}, fields);
    ConnectFieldLabels(*this, {IdYear, IdMonth, IdDay, IdTime, IdZone});
}

bool SkyDialog::CanClose()
{
    return CheckValidatedFields(this);
}
