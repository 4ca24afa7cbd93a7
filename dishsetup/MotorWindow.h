// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/MotorReport.h"
#include "dishsetup/InstallerWindow.h"

// The window "OXMOTORWIN", titled "Motoranlage in <place>": the polar
// mount's axis elevation and declination offset, then every satellite of
// the list with its motor angle, the mount's error and whether the motor
// reaches it; the CSV has one row a satellite.
class MotorWindow : public InstallerWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2565;

    MotorWindow(QWidget *parent, Printer *printer, const MotorReport &report);
};
