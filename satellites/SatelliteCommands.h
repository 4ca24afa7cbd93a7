#pragma once

class CommandHandlers;
class Workspace;

// The commands of the satellites, run in `workspace`: 230, 231, 232 and 301.
void RegisterSatelliteCommands(CommandHandlers &handlers, Workspace &workspace);

// Command 230 "&Liste berechnen": a new satellite list window each time.
void RunSatelliteListCommand(Workspace &workspace);

// Command 231 "&Eingabe über Weltkarte": the satellite input map, one at a time.
void RunSatelliteMapCommand(Workspace &workspace);

// Command 232 "&Höhe/Richtung anzeigen": the satellite dialog for the
// current location, then on OK a new satellite sky window.
void RunSatelliteSkyCommand(Workspace &workspace);

// Command 301 "Satellitenliste &aktualisieren...": the update dialog for the
// address kept in the settings file; after an update the summary.
void RunSatelliteUpdateCommand(Workspace &workspace);
