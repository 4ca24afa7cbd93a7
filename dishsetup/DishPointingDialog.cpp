// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/DishPointingDialog.h"

#include "app/FieldLabels.h"
#include "app/RangeValidator.h"
#include "dish/DishBeam.h"
#include "dish/DishPointing.h"
#include "dish/OffsetDish.h"
#include "app/NumberFields.h"
#include "satellites/SatelliteListBox.h"
#include "satellites/SatelliteSelection.h"
#include "app/DecimalRangeValidator.h"
#include "dishsetup/DishPointingFields.h"

#include <QLineEdit>
#include <QListWidget>

// Collects a satellite, dish size, frequency and offset angle for a pointing. Template lays out
// the controls, the constructor ties the edits to the caller's record and sets their limits, and
// SetupWindow fills the list and has a line selected. After that signals drive the dialog: a
// selection in the list goes straight into the record, while a measured width or height is turned
// into text for the offset edit. CanClose decides whether an OK is accepted. The record and the
// choice are held by reference, so both must outlive the dialog.
const DialogTemplate &DishPointingDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    static const DialogTemplate dialog{
        .Name = QStringLiteral("ANTENNENDLG"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "Antennenausrichtung")),
        .X = 20, .Y = 30, .Width = 330, .Height = 124,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "&Satellit")), 8, 6, 60, 8},
            {IdSatellite, K::ListBox, QString(), 8, 16, 148, 102, Notify | UseTabStops},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "&Durchmesser (cm)")), 166, 6, 76, 8},
            {IdDiameter, K::Edit, QString(), 166, 16, 24, 12, None, 3},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "&Frequenz (GHz)")), 166, 32, 76, 8},
            {IdFrequency, K::Edit, QString(), 166, 42, 28, 12, None, 5},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "&Offsetwinkel (°)")), 166, 58, 76, 8},
            {IdOffset, K::Edit, QString(), 166, 68, 28, 12, None, 4},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "&Hilfe")), 206, 86, 34, 14},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "Schüssel ausmessen:")), 250, 6, 76, 16},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "&Breite (cm)")), 250, 24, 76, 8},
            {IdDishWidth, K::Edit, QString(), 250, 34, 28, 12, None, 5},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "Hö&he (cm)")), 250, 50, 76, 8},
            {IdDishHeight, K::Edit, QString(), 250, 60, 28, 12, None, 5},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "&Abbruch")), 166, 104, 36, 14},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("ANTENNENDLG", "&Ok")), 206, 104, 34, 14, DefaultButton},
        },
    };
    return dialog;
}

DishPointingDialog::DishPointingDialog(QWidget *parent, StatusWindow *statusLine, DishPointingFields &fields,
                                       const QString &placeName, const QString &satelliteFile,
                                       const SatelliteSelection &choice)
    : BaseDialog(parent, Template(), HelpContextNumber),
      PlaceNote(statusLine, tr("Antennenausrichtung für %1").arg(placeName)),
      Fields(fields), SatelliteFilePath(satelliteFile), Choice(choice)
{
    // The diameter is checked against whole numbers, hence the limits converted to int; frequency
    // and offset may have decimals.
    SetValidator(IdDiameter, new RangeValidator(int(DishBeam::MinimumDiameter), int(DishBeam::MaximumDiameter)));
    SetValidator(IdFrequency, new DecimalRangeValidator(DishBeam::MinimumFrequency, DishBeam::MaximumFrequency));
    SetValidator(IdOffset, new DecimalRangeValidator(0, DishPointingRequest::MaximumOffset));
    // Only these three edits are bound to the record. The rim's width and height have neither
    // binding nor validator: they serve MeasureOffset alone and are not kept after the dialog.
    BindText(IdDiameter, &fields.Diameter);
    BindText(IdFrequency, &fields.Frequency);
    BindText(IdOffset, &fields.Offset);
    ConnectFieldLabels(*this, {ListBox(IdSatellite), Edit(IdDiameter), Edit(IdFrequency), Edit(IdOffset),
                               Edit(IdDishWidth), Edit(IdDishHeight)});
    // Connected before SetupWindow fills the list, so that a selection made there can reach Choose
    // just as a click does.
    connect(ListBox(IdSatellite), &QListWidget::itemSelectionChanged, this, &DishPointingDialog::Choose);
    // textEdited reports typing by the user but not setText, so text set by the program does not
    // start a calculation.
    for (const int id : {IdDishWidth, IdDishHeight})
        connect(Edit(id), &QLineEdit::textEdited, this, &DishPointingDialog::MeasureOffset);
}

void DishPointingDialog::SetupWindow()
{
    // Without a list there is nothing to select, so the dialog is refused and the selection below
    // is skipped.
    if (!SatelliteListBox::Fill(*ListBox(IdSatellite), Template(), SatelliteFilePath)) {
        SatelliteListBox::RefuseDialog(*this, SatelliteFilePath);
        return;
    }
    SatelliteListBox::SelectChoiceOrKept(*ListBox(IdSatellite), Choice, Fields.SatelliteLine);
}

// Writes to the caller's record at each change of the selection, not at OK, so the line stays
// there after a cancel as well.
void DishPointingDialog::Choose()
{
    const QList<QListWidgetItem *> chosen = ListBox(IdSatellite)->selectedItems();
    // A cleared selection is signalled too and keeps the line stored before; CanClose then asks
    // for a choice.
    if (!chosen.isEmpty())
        Fields.SatelliteLine = chosen.first()->text();
}

// Width and height of an offset dish's rim give its offset angle, written
// into the offset field with one decimal.
void DishPointingDialog::MeasureOffset()
{
    QString width = Edit(IdDishWidth)->text(), height = Edit(IdDishHeight)->text();
    const RealField across = ParseRealField(width), along = ParseRealField(height);
    // This runs at each edit, when the other number may still be unfinished; an error in either
    // one leaves the offset text untouched.
    if (across.Error || along.Error)
        return;
    const double offset = OffsetAngle(across.Value, along.Value);
    // An angle outside 0 to MaximumOffset is dropped, and so is NaN, for which both comparisons
    // are false. An angle of 24.62 is written as "24.6", with a point in whatever locale.
    if (offset >= 0 && offset <= DishPointingRequest::MaximumOffset)
        Edit(IdOffset)->setText(QString::number(offset, 'f', 1));
}

bool DishPointingDialog::CanClose()
{
    // The list is asked only once the base class has accepted the fields, so a bad number is dealt
    // with before a missing satellite.
    return BaseDialog::CanClose() && SatelliteListBox::RequireChoice(*this, *ListBox(IdSatellite));
}
