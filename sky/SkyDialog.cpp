#include "sky/SkyDialog.h"

#include "app/StatusWindow.h"
#include "calendar/FieldLabels.h"
#include "locations/RangeValidator.h"
#include "locations/TimeValidator.h"

DialogTemplate SkyDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    return {
        .Name = QStringLiteral("CALCHIMMEL"),
        .Caption = QStringLiteral("Himmel grafisch darstellen"),
        .X = 24,
        .Y = 40,
        .Width = 178,
        .Height = 64,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {.Kind = K::Label, .Text = QStringLiteral("&Jahr"), .X = 12, .Y = 8, .Width = 28, .Height = 8},
            {.Id = IdYear, .Kind = K::Edit, .Text = QString(), .X = 12, .Y = 18, .Width = 24, .Height = 12, .MaxLength = 4},
            {.Kind = K::Label, .Text = QStringLiteral("&Monat"), .X = 44, .Y = 8, .Width = 28, .Height = 8},
            {.Id = IdMonth, .Kind = K::Edit, .Text = QString(), .X = 44, .Y = 18, .Width = 20, .Height = 12, .MaxLength = 2},
            {.Kind = K::Label, .Text = QStringLiteral("&Tag"), .X = 74, .Y = 8, .Width = 22, .Height = 8},
            {.Id = IdDay, .Kind = K::Edit, .Text = QString(), .X = 74, .Y = 18, .Width = 20, .Height = 12, .MaxLength = 2},
            {.Kind = K::Label, .Text = QStringLiteral("&Zeit"), .X = 104, .Y = 8, .Width = 26, .Height = 8},
            {.Id = IdTime, .Kind = K::Edit, .Text = QString(), .X = 104, .Y = 18, .Width = 26, .Height = 12, .MaxLength = 5},
            {.Kind = K::Label, .Text = QStringLiteral("Z&eitzone"), .X = 138, .Y = 8, .Width = 36, .Height = 8},
            {.Id = IdZone, .Kind = K::Edit, .Text = QString(), .X = 138, .Y = 18, .Width = 22, .Height = 12, .MaxLength = 3},
            {.Id = IdOk, .Kind = K::PushButton, .Text = QStringLiteral("&Ok"), .X = 136, .Y = 42, .Width = 30,
             .Height = 14, .Style = DefaultButton},
            {.Id = IdCancel, .Kind = K::PushButton, .Text = QStringLiteral("&Abbruch"), .X = 92, .Y = 42,
             .Width = 36, .Height = 14},
            {.Id = IdHelp, .Kind = K::PushButton, .Text = QStringLiteral("&Hilfe"), .X = 12, .Y = 42, .Width = 30,
             .Height = 14},
        },
    };
}

SkyDialog::SkyDialog(QWidget *parent, StatusWindow *statusLine, const QString &placeName, SkyDialogFields &fields)
    : BaseDialog(parent, Template(), HelpContextNumber), StatusLine(statusLine)
{
    SetValidator(IdYear, new RangeValidator(-999, 9999));
    SetValidator(IdMonth, new RangeValidator(1, 12));
    SetValidator(IdDay, new RangeValidator(1, 31));
    SetValidator(IdTime, new TimeValidator());
    SetValidator(IdZone, new RangeValidator(-12, 12));
    BindText(IdYear, &fields.YearField);
    BindText(IdMonth, &fields.MonthField);
    BindText(IdDay, &fields.DayField);
    BindText(IdTime, &fields.TimeField);
    BindText(IdZone, &fields.ZoneField);
    ConnectFieldLabels(*this, {IdYear, IdMonth, IdDay, IdTime, IdZone});
    if (StatusLine)
        StatusLine->SetStatusText(QStringLiteral("Himmel über ") + placeName + QStringLiteral(" wird angezeigt"));
}

SkyDialog::~SkyDialog()
{
    if (StatusLine)
        StatusLine->SetStatusText(QString());
}

bool SkyDialog::CanClose()
{
    return CheckValidatedFields(this);
}
