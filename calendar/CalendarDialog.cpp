#include "calendar/CalendarDialog.h"

#include "calendar/FieldLabels.h"
#include "app/RangeValidator.h"

DialogTemplate CalendarDialog::Template()
{
    DialogTemplate t;
    t.Name = QStringLiteral("KALENDERDLG");
    t.Caption = QStringLiteral("Kalender");
    t.X = 18;
    t.Y = 38;
    t.Width = 142;
    t.Height = 67;
    t.FontName = QStringLiteral("HELV");
    t.FontPointSize = 8;
    using namespace ControlStyle;
    using K = ControlKind;
    t.Controls = {
        {-1, K::Label, QStringLiteral("&Monat"), 34, 8, 40, 8},
        {IdMonth, K::Edit, QString(), 34, 18, 28, 12, None, 2},
        {-1, K::Label, QStringLiteral("&Jahr"), 80, 8, 30, 8},
        {IdYear, K::Edit, QString(), 80, 18, 26, 12, None, 4},
        {IdOk, K::PushButton, QStringLiteral("&Ok"), 98, 45, 30, 14, DefaultButton},
        {IdHelp, K::PushButton, QStringLiteral("&Hilfe"), 60, 45, 32, 14},
        {IdCancel, K::PushButton, QStringLiteral("&Abbruch"), 18, 45, 34, 14},
    };
    return t;
}

CalendarDialog::CalendarDialog(QWidget *parent, CalendarRequest &request)
    : BaseDialog(parent, Template(), HelpContextNumber)
{
    SetValidator(IdMonth, new RangeValidator(1, 12));
    SetValidator(IdYear, new RangeValidator(-999, 9999));
    BindText(IdMonth, &request.Month);
    BindText(IdYear, &request.Year);
    ConnectFieldLabels(*this, {IdMonth, IdYear});
}

bool CalendarDialog::CanClose()
{
    return CheckValidatedFields(this);
}
