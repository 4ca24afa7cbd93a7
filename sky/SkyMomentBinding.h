// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct SkyDialogFields;
class TemplateDialog;

// The edit ids of a moment dialog's date, time and zone fields.
struct SkyMomentIds
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Time = 0;
    int Zone = 0;
};

// Gives the moment edits of `dialog` their validators (year -999 to 9999,
// month, day, "hh:mm", zone -12 to 12) and binds them to `fields`.
void BindSkyMomentFields(TemplateDialog &dialog, const SkyMomentIds &ids, SkyDialogFields &fields);
