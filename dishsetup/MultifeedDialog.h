// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "app/StatusLineNote.h"

class QListWidget;
class StatusWindow;
struct MultifeedFields;
struct SatelliteSelection;

// The dialog "MULTIFEEDDLG" ("Multifeed"): the satellite in the dish's
// focus, a second and optionally a third from the satellite file, the
// dish's diameter and frequency and its focal length (0: 0.6 of the
// diameter, as on a common offset dish). The focus list starts at the
// satellite chosen last in any satellite dialog; the others keep the last
// OK's lines. While the dialog exists the status line names the place.
class MultifeedDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdMain = 2091,
        IdSecond = 2092,
        IdThird = 2093,
        IdDiameter = 2094,
        IdFrequency = 2095,
        IdFocalLength = 2096,
    };
    static constexpr int HelpContextNumber = 2012;

    MultifeedDialog(QWidget *parent, StatusWindow *statusLine, MultifeedFields &fields, const QString &placeName,
                    const QString &satelliteFile, const SatelliteSelection &choice);

    static const DialogTemplate &Template();

    // The fields' checks, then that the focus and the second satellite are
    // chosen and differ.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void Choose();
    bool Refuse(const QString &text, QListWidget *list);

    StatusLineNote PlaceNote;
    MultifeedFields &Fields;
    QString SatelliteFilePath;
    const SatelliteSelection &Choice;
};
