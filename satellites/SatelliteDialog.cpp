#include "satellites/SatelliteDialog.h"

#include "app/StatusWindow.h"
#include "app/RangeValidator.h"
#include "app/Standort.h"
#include "locations/TabStopDelegate.h"
#include "app/TimeValidator.h"
#include "platform/DialogBuilder.h"
#include "platform/MessageBox.h"
#include "satellites/SatelliteFile.h"
#include "sky/SkyDialogFields.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

DialogTemplate SatelliteDialog::Template()
{
    DialogTemplate t;
    t.Name = QStringLiteral("CALCSATHIMMEL");
    t.Caption = QStringLiteral("Satellit am Himmel zeigen");
    t.X = 20;
    t.Y = 30;
    t.Width = 248;
    t.Height = 120;
    using namespace ControlStyle;
    using K = ControlKind;
    t.Controls = {
        {-1, K::Label, QStringLiteral("&Satellit"), 8, 6, 60, 8},
        {IdSatellite, K::ListBox, QString(), 8, 16, 148, 98, Notify | UseTabStops},
        {-1, K::Label, QStringLiteral("&Jahr"), 166, 6, 26, 8},
        {IdYear, K::Edit, QString(), 166, 16, 24, 12, None, 4},
        {-1, K::Label, QStringLiteral("&Monat"), 194, 6, 26, 8},
        {IdMonth, K::Edit, QString(), 194, 16, 18, 12, None, 2},
        {-1, K::Label, QStringLiteral("&Tag"), 222, 6, 20, 8},
        {IdDay, K::Edit, QString(), 222, 16, 18, 12, None, 2},
        {-1, K::Label, QStringLiteral("&Zeit"), 166, 34, 30, 8},
        {IdTime, K::Edit, QString(), 166, 44, 28, 12, None, 5},
        {-1, K::Label, QStringLiteral("Z&eitzone"), 202, 34, 38, 8},
        {IdZone, K::Edit, QString(), 202, 44, 22, 12, None, 3},
        {IdOk, K::PushButton, QStringLiteral("&Ok"), 206, 100, 34, 14, DefaultButton},
        {IdCancel, K::PushButton, QStringLiteral("&Abbruch"), 166, 100, 36, 14},
        {IdHelp, K::PushButton, QStringLiteral("&Hilfe"), 206, 80, 34, 14},
    };
    return t;
}

SatelliteDialog::SatelliteDialog(QWidget *parent, StatusWindow *statusLine, SkyDialogFields &fields,
                                 SatelliteSelection &selection)
    : BaseDialog(parent, Template(), HelpContextNumber), StatusLine(statusLine), Selection(selection)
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
    ConnectLabels();
    // Only a selection counts as a choice: the list's current row also
    // moves when it merely gets the focus.
    QListWidget *list = ListBox(IdSatellite);
    connect(list, &QListWidget::itemSelectionChanged, this, &SatelliteDialog::Choose);
    if (StatusLine)
        StatusLine->SetStatusText(QStringLiteral("Himmel über ") + CurrentStandort.Ort
                                  + QStringLiteral(" wird angezeigt"));
}

SatelliteDialog::~SatelliteDialog()
{
    if (StatusLine)
        StatusLine->SetStatusText(QString());
}

void SatelliteDialog::SetupWindow()
{
    if (FillList())
        return;
    ShowMessage(this,
                QStringLiteral("Fehler beim Lesen der Satellitendaten\n")
                    + QDir::toNativeSeparators(SatelliteFile::FileName()),
                QStringLiteral("Fehler"), MessageButtons::Ok, MessageIcon::Stop);
    // Ended once the dialog's own loop runs: ending it while it is being
    // shown would leave that loop waiting.
    QMetaObject::invokeMethod(this, [this] { done(IdCancel); }, Qt::QueuedConnection);
}

bool SatelliteDialog::FillList()
{
    QListWidget *list = ListBox(IdSatellite);
    const QSize base = DialogBuilder::BaseUnits(DialogBuilder::TemplateFont(Template()));
    list->setItemDelegate(new TabStopDelegate({qreal(DialogBuilder::ToPixels(TabStop, 0, 0, 0, base).x())}, list));
    const SatelliteFile::Contents file = SatelliteFile::Read();
    if (file.State != SatelliteFile::Status::Read)
        return false;
    // Filling is no choice of the user's: the selection stays as it was.
    const QSignalBlocker quiet(list);
    for (const QString &line : file.Lines)
        if (SatelliteFile::IsSatelliteLine(line))
            list->addItem(line);
    list->setCurrentRow(-1);
    return true;
}

void SatelliteDialog::Choose()
{
    const QList<QListWidgetItem *> chosen = ListBox(IdSatellite)->selectedItems();
    if (!chosen.isEmpty())
        Selection.Choose(chosen.first()->text());
}

void SatelliteDialog::ConnectLabels()
{
    const QList<QLabel *> labels = findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    const QList<QWidget *> fields = {ListBox(IdSatellite), Edit(IdYear), Edit(IdMonth),
                                     Edit(IdDay),          Edit(IdTime), Edit(IdZone)};
    for (qsizetype i = 0; i < labels.size() && i < fields.size(); ++i)
        labels[i]->setBuddy(fields[i]);
}
