#include "calendar/CalendarCommands.h"

#include "app/MainFrame.h"
#include "calendar/CalendarDialog.h"
#include "calendar/CalendarWindow.h"
#include "calendar/RiseListDialog.h"
#include "calendar/RiseListWindow.h"
#include "locations/Standort.h"

#include <QDate>

namespace {

// The MDI frame of a new child takes its icon from the child.
void Open(MainFrame &frame, QWidget *window)
{
    QMdiSubWindow *child = frame.MakeWindow(window);
    child->setWindowIcon(window->windowIcon());
}

}

void RunCalendarCommand(MainFrame &frame, Printer *printer)
{
    CurrentCalendarRequest = FreshCalendarRequest(QDate::currentDate());
    CalendarDialog dialog(&frame, CurrentCalendarRequest);
    if (frame.ExecDialog(dialog) != TemplateDialog::IdOk)
        return;
    Open(frame, new CalendarWindow(nullptr, QStringLiteral("Kalender"), printer, frame.StatusLine()));
}

void RunRiseListCommand(MainFrame &frame, Printer *printer)
{
    CurrentRiseListRequest = FreshRiseListRequest(QDate::currentDate(), CurrentStandort.Zeitzone);
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        RiseListDialog dialog(&frame, frame.StatusLine(), CurrentRiseListRequest);
        answer = frame.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    Open(frame, new RiseListWindow(nullptr, QStringLiteral("Liste mit Auf-/Untergangszeiten"), printer));
}
