#include "calendar/CalendarRequest.h"

CalendarRequest CurrentCalendarRequest;

CalendarRequest FreshCalendarRequest(const QDate &today)
{
    return CalendarRequest{QString::number(today.month()), QString::number(today.year())};
}
