#include "app/StatusLineNote.h"

#include "app/StatusWindow.h"

StatusLineNote::StatusLineNote(StatusWindow *statusLine, const QString &text) : StatusLine(statusLine)
{
    if (StatusLine)
        StatusLine->SetStatusText(text);
}

StatusLineNote::~StatusLineNote()
{
    if (StatusLine)
        StatusLine->SetStatusText(QString());
}
