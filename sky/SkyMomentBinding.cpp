// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyMomentBinding.h"

#include "app/RangeValidator.h"
#include "app/TimeValidator.h"
#include "platform/TemplateDialog.h"
#include "sky/SkyDialogFields.h"

// Ties five edits of a dialog to their validators and to the text members of one fields object.
// Each validator sees its own edit alone.
void BindSkyMomentFields(TemplateDialog &dialog, const SkyMomentIds &ids, SkyDialogFields &fields)
{
    dialog.SetValidator(ids.Year, new RangeValidator(-999, 9999));
    dialog.SetValidator(ids.Month, new RangeValidator(1, 12));
    // The range knows no month, so day 31 with month 2 lies within it.
    dialog.SetValidator(ids.Day, new RangeValidator(1, 31));
    dialog.SetValidator(ids.Time, new TimeValidator());
    dialog.SetValidator(ids.Zone, new RangeValidator(-12, 12));
    // Addresses are handed over, so the fields must outlive the dialog's use of them.
    dialog.BindText(ids.Year, &fields.YearField);
    dialog.BindText(ids.Month, &fields.MonthField);
    dialog.BindText(ids.Day, &fields.DayField);
    dialog.BindText(ids.Time, &fields.TimeField);
    dialog.BindText(ids.Zone, &fields.ZoneField);
}
