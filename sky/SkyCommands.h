#pragma once

class CommandHandlers;
class Workspace;
struct SkyDialogFields;

// The commands of the sky views, run in `workspace`: 211, 212 and 213, and
// the real-time sky window as the class the frame's timer refreshes. The
// moment dialogs keep their texts in `fields`, which lives for the run.
void RegisterSkyCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields);

// Command 211 "&Grafische Anzeige": the moment through "CALCHIMMEL", then
// on OK a new sky window for the current location.
void RunSkyCommand(Workspace &workspace, SkyDialogFields &fields);

// Command 212 "&Eingabe über Weltkarte": the sky input map, one at a time.
void RunSkyMapCommand(Workspace &workspace, SkyDialogFields &fields);

// Command 213 "&Himmel laufend anzeigen": the real-time sky window, one at a time.
void RunRealTimeSkyCommand(Workspace &workspace);
