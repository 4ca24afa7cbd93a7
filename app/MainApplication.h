// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class MainFrame;
struct ProgramState;

// The application object: builds the main frame, keeps the commands that
// need an MDI child (or a world map) enabled or grayed whenever the event
// queue runs empty, and runs the event loop.
class MainApplication : public QObject
{
    Q_OBJECT

public:
    // `state` lives longer than the application object.
    MainApplication(ProgramState &state, const QString &name);
    ~MainApplication() override;

    MainFrame *Frame() const { return Main.get(); }

    // Enables or grays the commands that need an MDI child or a world map
    // window; false: no further idle work.
    bool IdleAction();

    // Shows the frame over the screen's whole work area, maximised.
    void MaximizeMainWindow();
    // Maximises the frame and runs the event loop until the frame is closed.
    int Run();

    // Steps of the start before the application object: the program paths
    // and the options into `state` (the help book of the state's language);
    // then the check of the run-time version.
    // False when the program must end (with exit code 0).
    static bool PrepareProgram(ProgramState &state, const QString &programFile,
                               const QString &currentDirectory);

private:
    void InitMainWindow(ProgramState &state);
    void InitInstance();

    std::unique_ptr<MainFrame> Main;
};
