// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/SunOutageDialog.h"

#include "app/FieldLabels.h"
#include "app/RangeValidator.h"
#include "dish/DishBeam.h"
#include "satellites/SatelliteListBox.h"
#include "app/DecimalRangeValidator.h"
#include "dishsetup/SunOutageFields.h"

#include <QLineEdit>
#include <QListWidget>

// Lets the user choose a satellite, a year and a dish for a sun-outage search and writes the
// entries to the caller's SunOutageFields. The edit fields are bound to their texts, while the
// list goes another way: each change of its selection runs Choose, which stores the line.
// SetupWindow fills the list and selects a line, and CanClose holds the dialog open until the
// fields pass and a satellite is chosen.
const DialogTemplate &SunOutageDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    // Built once and shared by all calls. The list and the lowest buttons end on the same line (16
    // + 102 and 104 + 14 are both 118), so a change in height concerns both.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("SONNENSTOERDLG"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("SONNENSTOERDLG", "Sonnenstörungen berechnen")),
        .X = 20, .Y = 30, .Width = 248, .Height = 124,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("SONNENSTOERDLG", "&Satellit")), 8, 6, 60, 8},
            {IdSatellite, K::ListBox, QString(), 8, 16, 148, 102, Notify | UseTabStops},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("SONNENSTOERDLG", "&Jahr")), 166, 6, 40, 8},
            {IdYear, K::Edit, QString(), 166, 16, 24, 12, None, 4},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("SONNENSTOERDLG", "&Durchmesser (cm)")), 166, 34, 76, 8},
            {IdDiameter, K::Edit, QString(), 166, 44, 24, 12, None, 3},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("SONNENSTOERDLG", "&Frequenz (GHz)")), 166, 62, 76, 8},
            {IdFrequency, K::Edit, QString(), 166, 72, 28, 12, None, 5},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("SONNENSTOERDLG", "&Hilfe")), 206, 86, 34, 14},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("SONNENSTOERDLG", "&Abbruch")), 166, 104, 36, 14},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("SONNENSTOERDLG", "&Ok")), 206, 104, 34, 14, DefaultButton},
        },
    };
    return dialog;
}

// `fields` and `choice` are held by reference and must outlive the dialog; the path of the
// satellite file is copied for SetupWindow.
SunOutageDialog::SunOutageDialog(QWidget *parent, StatusWindow *statusLine, const QString &ort,
                                 const QString &satelliteFile, SunOutageFields &fields,
                                 const SatelliteSelection &choice)
    : BaseDialog(parent, Template(), HelpContextNumber),
      PlaceNote(statusLine, tr("Sonnenstörungen werden für %1 berechnet").arg(ort)),
      SatelliteFilePath(satelliteFile), Fields(fields), Choice(choice)
{
    SetValidator(IdYear, new RangeValidator(FirstYear, LastYear));
    // The limits are those of DishBeam, cut to whole numbers for the diameter, so the dialog
    // follows if the beam's range changes.
    SetValidator(IdDiameter, new RangeValidator(int(DishBeam::MinimumDiameter), int(DishBeam::MaximumDiameter)));
    SetValidator(IdFrequency, new DecimalRangeValidator(DishBeam::MinimumFrequency, DishBeam::MaximumFrequency));
    BindText(IdYear, &fields.Year);
    BindText(IdDiameter, &fields.Diameter);
    BindText(IdFrequency, &fields.Frequency);
    ConnectFieldLabels(*this, {ListBox(IdSatellite), Edit(IdYear), Edit(IdDiameter), Edit(IdFrequency)});
    // Connected here, before the list is filled, so that the line selected by SetupWindow is
    // stored too, even if the user never touches the list.
    connect(ListBox(IdSatellite), &QListWidget::itemSelectionChanged, this, &SunOutageDialog::Choose);
}

void SunOutageDialog::SetupWindow()
{
    // Without a filled list there is nothing to select, so the dialog is refused and the setup
    // ends.
    if (!SatelliteListBox::Fill(*ListBox(IdSatellite), Template(), SatelliteFilePath)) {
        SatelliteListBox::RefuseDialog(*this, SatelliteFilePath);
        return;
    }
    // The program's current choice comes first, and the line kept from the last dialog is the
    // second resort.
    SatelliteListBox::SelectChoiceOrKept(*ListBox(IdSatellite), Choice, Fields.SatelliteLine);
}

void SunOutageDialog::Choose()
{
    const QList<QListWidgetItem *> chosen = ListBox(IdSatellite)->selectedItems();
    // With nothing selected the last line stays, so a cleared selection does not wipe the kept
    // satellite. CanClose therefore asks the list itself and not the stored line.
    if (!chosen.isEmpty())
        Fields.SatelliteLine = chosen.first()->text();
}

bool SunOutageDialog::CanClose()
{
    // The fields are checked first; the question for a satellite comes only once they are in
    // order.
    return BaseDialog::CanClose() && SatelliteListBox::RequireChoice(*this, *ListBox(IdSatellite));
}
