#pragma once

#include "satellites/SatelliteSkyRequestFlow.h"

class Printer;
class StatusWindow;
class QWidget;

// Command 230 "&Liste berechnen": a new satellite list window.
QWidget *NewSatelliteListWindow(Printer *printer);

// Command 232 "&Höhe/Richtung anzeigen": the satellite dialog for the
// current location, then on OK a new satellite sky window "Himmel".
void RunSatelliteSkyCommand(const SatelliteSkyHost &host, Printer *printer, StatusWindow *statusLine);

// Command 231 "&Eingabe über Weltkarte": a new satellite input map.
QWidget *NewSatelliteInputMap(const SatelliteSkyHost &host, Printer *printer, StatusWindow *statusLine);
