#pragma once

class CommandHandlers;
class Workspace;
struct SunOutageFields;

// The command of the sun outages, run in `workspace`: "&Sonnenstörungen..."
// at the end of the menu "&Satelliten". The dialog keeps its texts in
// `fields`, which lives for the run.
void RegisterSunOutageCommands(CommandHandlers &handlers, Workspace &workspace, SunOutageFields &fields);

// The sun-outage dialog for the current location, then on OK a new
// sun-outage window.
void RunSunOutageCommand(Workspace &workspace, SunOutageFields &fields);
