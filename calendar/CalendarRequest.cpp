#include "calendar/CalendarRequest.h"

CalendarRequest FreshCalendarRequest(const QDate &today)
{
    return CalendarRequest{QString::number(today.month()), QString::number(today.year())};
}
