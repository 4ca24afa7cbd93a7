#pragma once

class MainFrame;
class Printer;

// Command 206 "&Monatskalender": the dialog "KALENDERDLG" on this month,
// then on OK a new calendar window for the chosen month.
void RunCalendarCommand(MainFrame &frame, Printer *printer);

// Command 210 "&Liste berechnen": the dialog "CALCRISE1" with fresh
// defaults, then on OK a new rise/set list window for the current location.
void RunRiseListCommand(MainFrame &frame, Printer *printer);
