// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/RiseListDialog.h"

#include "app/FieldLabels.h"
#include "app/RangeValidator.h"
#include "app/Standort.h"

#include <QCoreApplication>

// Describes the dialog as a static template and ties its fields to a request record. The
// constructor hands the template to BaseDialog first, so the controls' ids are known before
// validators and bindings refer to them. PlaceNote is a member, so the status line note lasts
// exactly as long as the dialog. CanClose then asks the validators whether the entries may be
// accepted.
const DialogTemplate &RiseListDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    // Built on the first call and shared by every later one. It therefore holds the German source
    // texts, only marked for translation under the context "CALCRISE1"; a translated text stored
    // here would stay in the language of that first call. The letters behind & are all different,
    // which a new control should respect, and each edit field directly follows its label.
    static const DialogTemplate dialog{
        .Name = QStringLiteral("CALCRISE1"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "Auf-/Untergangszeiten")),
        .X = 22, .Y = 41, .Width = 178, .Height = 92,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Jahr")), 12, 8, 32, 8},
            {IdYear, K::Edit, QString(), 12, 18, 22, 12, None, 4},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Monat")), 46, 8, 28, 8},
            {IdMonth, K::Edit, QString(), 46, 18, 22, 12, None, 2},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Tag")), 76, 8, 28, 8},
            {IdDay, K::Edit, QString(), 76, 18, 22, 12, None, 2},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Zeitzone")), 106, 8, 40, 8},
            {IdZone, K::Edit, QString(), 106, 18, 24, 12, None, 3},
            {-1, K::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Dämmerung")), 7, 36, 69, 50},
            {IdCivil, K::RadioButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "Bür&gerlich")), 11, 46, 62, 12, Automatic | Group},
            {IdNautical, K::RadioButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Nautisch")), 11, 58, 62, 12, Automatic},
            {IdAstronomical, K::RadioButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "A&stronomisch")), 11, 70, 62, 12, Automatic},
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Berechnungen")), 78, 36, 56, 8},
            {IdCount, K::Edit, QString(), 78, 46, 22, 12, None, 3},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Ok")), 136, 71, 30, 14, DefaultButton},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Abbruch")), 94, 71, 36, 14},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("CALCRISE1", "&Hilfe")), 136, 51, 30, 14},
        },
    };
    return dialog;
}

RiseListDialog::RiseListDialog(QWidget *parent, StatusWindow *statusLine, const QString &ort,
                               RiseListRequest &request)
    : BaseDialog(parent, Template(), HelpContextNumber),
      PlaceNote(statusLine, QCoreApplication::translate("RiseListDialog", "Liste wird für %1 berechnet").arg(ort))
{
    // Each range applies to its own field alone: the limit of 31 for the day does not depend on
    // the month. A count of 366 covers a whole leap year.
    SetValidator(IdYear, new RangeValidator(-999, 9999));
    SetValidator(IdMonth, new RangeValidator(1, 12));
    SetValidator(IdDay, new RangeValidator(1, 31));
    SetValidator(IdCount, new RangeValidator(1, 366));
    SetValidator(IdZone, new RangeValidator(-12, 12));
    // The bindings take addresses inside the caller's record, so `request` must outlive the
    // dialog. The twilight choice is held as three separate flags, one for each radio button.
    BindText(IdYear, &request.Year);
    BindText(IdMonth, &request.Month);
    BindText(IdDay, &request.Day);
    BindText(IdCount, &request.Count);
    BindCheck(IdCivil, &request.Civil);
    BindCheck(IdNautical, &request.Nautical);
    BindCheck(IdAstronomical, &request.Astronomical);
    BindText(IdZone, &request.Zone);
    ConnectFieldLabels(*this, {IdYear, IdMonth, IdDay, IdZone, IdCount});
}

bool RiseListDialog::CanClose()
{
    // RiseListContent turns a text it cannot parse into 0, so bad entries have to be stopped here.
    return CheckValidatedFields(this);
}
