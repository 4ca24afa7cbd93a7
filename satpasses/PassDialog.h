// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "orbits/ElementSet.h"

#include <optional>

struct PassDialogFields;

// The dialog "UEBERFLUGDLG" ("Überflüge berechnen"): the satellites of the
// element store (a search field narrows the list; several may be chosen;
// first chosen: ISS (ZARYA) and the bright objects, later the ones chosen
// last), the days (1-30), the minimum altitude (0-89 degrees) and "nur
// sichtbare". Without a store it says how to get one, and OK refuses.
class PassDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdStore = 2090,
        IdSearch = 2091,
        IdSatellites = 2092,
        IdDays = 2093,
        IdMinimumAltitude = 2094,
        IdVisibleOnly = 2095,
    };
    static constexpr int HelpContextNumber = 2010;

    // `store` is the element store's content, none when there is none.
    PassDialog(QWidget *parent, const std::optional<ElementSetList> &store, PassDialogFields &fields);

    static const DialogTemplate &Template();

    // The sets of the satellites chosen (after OK).
    std::vector<ElementSet> ChosenSets() const;

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void Narrow(const QString &text);

    std::vector<ElementSet> Sets; // one per name, the newest
    PassDialogFields &Fields;
    bool HasStore;
};
