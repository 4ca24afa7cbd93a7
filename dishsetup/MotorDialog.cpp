// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/MotorDialog.h"

#include "app/DecimalRangeValidator.h"
#include "app/FieldLabels.h"
#include "dishsetup/InstallerFields.h"

// Lays out the motor dialog as a static template and ties its one edit field to the caller's
// MotorFields. The constructor gives the template to the base class, then addresses the field by
// IdLimit, so the id must stay the same in both places.
const DialogTemplate &MotorDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    // QT_TRANSLATE_NOOP only marks the German texts for translation; it does not translate them
    // here.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("MOTORDLG"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("MOTORDLG", "Motoranlage")),
        .X = 20, .Y = 30, .Width = 200, .Height = 70,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("MOTORDLG", "&Grenze des Motors (° beiderseits des Meridians)")), 8, 6, 184, 8},
            {IdLimit, K::Edit, QString(), 8, 16, 28, 12, None, 4},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("MOTORDLG", "Gezeigt werden alle Satelliten der Satellitenliste.")), 8, 34, 184, 8},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("MOTORDLG", "&Hilfe")), 78, 50, 34, 14},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("MOTORDLG", "&Abbruch")), 118, 50, 36, 14},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("MOTORDLG", "&Ok")), 158, 50, 34, 14, DefaultButton},
        },
    };
    return dialog;
}

MotorDialog::MotorDialog(QWidget *parent, StatusWindow *statusLine, MotorFields &fields, const QString &placeName)
    : BaseDialog(parent, Template(), HelpContextNumber), PlaceNote(statusLine, tr("Motoranlage für %1").arg(placeName))
{
    SetValidator(IdLimit, new DecimalRangeValidator(1, 90));
    // Takes the address of the caller's text, so `fields` must outlive the dialog.
    BindText(IdLimit, &fields.Limit);
    ConnectFieldLabels(*this, {IdLimit});
}
