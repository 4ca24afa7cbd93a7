#pragma once

#include <QString>

#include <functional>

class Printer;
class QDialog;
class QWidget;
class StatusWindow;

// What opening a satellite sky window needs of the program's frame: the
// main window (parent of the dialog and the new window), running a dialog
// modally, and making a window an MDI child.
struct SatelliteSkyHost
{
    QWidget *MainWindow = nullptr;
    std::function<int(QDialog &)> ExecDialog;
    std::function<void(QWidget *)> OpenChild;
};

// The place a satellite sky window is asked for: the current location
// from the menu, a picked point (with an empty name) from the map.
struct SatelliteSkyPlace
{
    double Longitude = 0.0; // degrees, west positive
    double Latitude = 0.0;  // degrees, north positive
    QString PlaceName;
    double Zeitzone = 0.0;  // the zone the dialog proposes, hours east positive
};

struct SatelliteSkyOpening
{
    QString Title;               // "Himmel" from the menu, "Satelittenposition" from the map
    Printer *PrinterObject = nullptr;
    StatusWindow *StatusLine = nullptr;
    bool QuietStatusLine = false; // the map's dialog shows nothing in the status line
};

// Presets the moment texts for today and the place's zone, runs the
// satellite dialog and on OK opens a satellite sky window for the place,
// the moment of the texts and the satellite chosen. False on cancel.
bool RunSatelliteSkyRequest(const SatelliteSkyHost &host, const SatelliteSkyPlace &place,
                            const SatelliteSkyOpening &opening);
