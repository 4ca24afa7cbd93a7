#include "satellites/SatelliteCommands.h"

#include "locations/Standort.h"
#include "satellites/SatelliteInputMap.h"
#include "satellites/SatelliteListWindow.h"

QWidget *NewSatelliteListWindow(Printer *printer)
{
    return new SatelliteListWindow(nullptr, QStringLiteral("Liste mit Satellitenpositionen"), printer);
}

void RunSatelliteSkyCommand(const SatelliteSkyHost &host, Printer *printer, StatusWindow *statusLine)
{
    const SatelliteSkyPlace place{CurrentStandort.Laenge, CurrentStandort.Breite, CurrentStandort.Ort,
                                  CurrentStandort.Zeitzone};
    RunSatelliteSkyRequest(host, place, {QStringLiteral("Himmel"), printer, statusLine, false});
}

QWidget *NewSatelliteInputMap(const SatelliteSkyHost &host, Printer *printer, StatusWindow *statusLine)
{
    return new SatelliteInputMap(nullptr, QStringLiteral("Karte für Satellitenberechnung"), printer, statusLine,
                                 host);
}
