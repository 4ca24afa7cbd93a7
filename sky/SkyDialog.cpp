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
        .X = 24, .Y = 40, .Width = 178, .Height = 64,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral("&Jahr"), 12, 8, 28, 8},
            {IdYear, K::Edit, QString(), 12, 18, 24, 12, None, 4},
            {-1, K::Label, QStringLiteral("&Monat"), 44, 8, 28, 8},
            {IdMonth, K::Edit, QString(), 44, 18, 20, 12, None, 2},
            {-1, K::Label, QStringLiteral("&Tag"), 74, 8, 22, 8},
            {IdDay, K::Edit, QString(), 74, 18, 20, 12, None, 2},
            {-1, K::Label, QStringLiteral("&Zeit"), 104, 8, 26, 8},
            {IdTime, K::Edit, QString(), 104, 18, 26, 12, None, 5},
            {-1, K::Label, QStringLiteral("Z&eitzone"), 138, 8, 36, 8},
            {IdZone, K::Edit, QString(), 138, 18, 22, 12, None, 3},
            {IdOk, K::PushButton, QStringLiteral("&Ok"), 136, 42, 30, 14, DefaultButton},
            {IdCancel, K::PushButton, QStringLiteral("&Abbruch"), 92, 42, 36, 14},
            {IdHelp, K::PushButton, QStringLiteral("&Hilfe"), 12, 42, 30, 14},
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
