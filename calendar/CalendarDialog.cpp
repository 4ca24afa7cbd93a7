// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarDialog.h"

#include "app/FieldLabels.h"
#include "app/RangeValidator.h"

// The template is built on the first call and then shared by every dialog. The constructor passes
// it to BaseDialog, so it must not depend on any member of this class.
const DialogTemplate &CalendarDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    // QT_TRANSLATE_NOOP only marks a text for translation under the context "KALENDERDLG"; the
    // template itself keeps the German source text.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("KALENDERDLG"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("KALENDERDLG", "Kalender")),
        .X = 18, .Y = 38, .Width = 142, .Height = 67,
        .FontName = QStringLiteral("HELV"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("KALENDERDLG", "&Monat")), 34, 8, 40, 8},
            {IdMonth, K::Edit, QString(), 34, 18, 28, 12, None, 2},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("KALENDERDLG", "&Jahr")), 80, 8, 30, 8},
            {IdYear, K::Edit, QString(), 80, 18, 26, 12, None, 4},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("KALENDERDLG", "&Ok")), 98, 45, 30, 14, DefaultButton},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("KALENDERDLG", "&Hilfe")), 60, 45, 32, 14},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("KALENDERDLG", "&Abbruch")), 18, 45, 34, 14},
        },
    };
    return dialog;
}

// The edits are bound to the strings of the caller's request by address, so the request must
// outlive the dialog.
CalendarDialog::CalendarDialog(QWidget *parent, CalendarRequest &request)
    : BaseDialog(parent, Template(), HelpContextNumber)
{
    SetValidator(IdMonth, new RangeValidator(1, 12));
    // Both ends fit the year edit's limit of 4 characters: "-999" and "9999".
    SetValidator(IdYear, new RangeValidator(-999, 9999));
    BindText(IdMonth, &request.Month);
    BindText(IdYear, &request.Year);
    ConnectFieldLabels(*this, {IdMonth, IdYear});
}

// The dialog closes only if the range validators set in the constructor accept both month and
// year.
bool CalendarDialog::CanClose()
{
    return CheckValidatedFields(this);
}
