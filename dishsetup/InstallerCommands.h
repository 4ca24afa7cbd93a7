// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class QString;
class Workspace;
struct MotorFields;
struct MultifeedFields;
struct SatelliteSelection;
struct Standort;

// The installer's commands beside the dish pointing, run in `workspace`:
// "&Motoranlage..." and "&Multifeed..." at the end of the menu
// "&Satelliten". The dialogs keep their texts in `motorFields` and
// `multifeedFields`; the multifeed dialog proposes the satellite chosen
// last in `selection`. All live for the run.
void RegisterInstallerCommands(CommandHandlers &handlers, Workspace &workspace, MotorFields &motorFields,
                               MultifeedFields &multifeedFields, SatelliteSelection &selection);

// The motor dialog for `place`, then on OK a new motor window listing the
// satellites of the list file `satelliteFile`; a list that cannot be read
// is named in a message and opens no window.
void RunMotorCommand(Workspace &workspace, MotorFields &fields, const Standort &place, const QString &satelliteFile);

// The multifeed dialog for `place` on the list file `satelliteFile`, then
// on OK a new multifeed window; the satellite in the focus becomes
// `selection`.
void RunMultifeedCommand(Workspace &workspace, MultifeedFields &fields, SatelliteSelection &selection,
                         const Standort &place, const QString &satelliteFile);
