#include "sky/SkyDialog.h"

#include "app/StatusWindow.h"
#include "app/FieldLabels.h"
#include "app/RangeValidator.h"
#include "app/TimeValidator.h"

const DialogTemplate &SkyDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    static const DialogTemplate dialog{
        .Name = QStringLiteral("CALCHIMMEL"),
        .Caption = QStringLiteral("Himmel grafisch darstellen"),
        .X = 24, .Y = 40, .Width = 212, .Height = 64,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral("&Jahr"), 14, 8, 28, 8},
            {IdYear, K::Edit, QString(), 14, 18, 26, 12, None, 4},
            {-1, K::Label, QStringLiteral("&Monat"), 52, 8, 30, 8},
            {IdMonth, K::Edit, QString(), 52, 18, 22, 12, None, 2},
            {-1, K::Label, QStringLiteral("&Tag"), 88, 8, 24, 8},
            {IdDay, K::Edit, QString(), 88, 18, 22, 12, None, 2},
            {-1, K::Label, QStringLiteral("&Zeit"), 124, 8, 28, 8},
            {IdTime, K::Edit, QString(), 124, 18, 28, 12, None, 5},
            {-1, K::Label, QStringLiteral("Z&eitzone"), 164, 8, 40, 8},
            {IdZone, K::Edit, QString(), 164, 18, 24, 12, None, 3},
            {IdOk, K::PushButton, QStringLiteral("&Ok"), 168, 42, 32, 14, DefaultButton},
            {IdCancel, K::PushButton, QStringLiteral("&Abbruch"), 122, 42, 38, 14},
            {IdHelp, K::PushButton, QStringLiteral("&Hilfe"), 14, 42, 32, 14},
        },
    };
    return dialog;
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
