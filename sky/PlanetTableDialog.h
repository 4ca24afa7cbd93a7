// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyDialog.h"

// The planet table's moment dialog: the sky dialog's fields under its own
// caption "Planetentabelle", where a whole hour typed alone ("21", "9")
// means that hour ("21:00", "09:00").
class PlanetTableDialog : public SkyDialog
{
    Q_OBJECT

public:
    PlanetTableDialog(QWidget *parent, StatusWindow *statusLine, const QString &placeName, SkyDialogFields &fields);

    bool CanClose() override;

    // "21" and "21:" as "21:00", "9" as "09:00"; anything else as it is.
    static QString WholeHourTime(const QString &text);
};
