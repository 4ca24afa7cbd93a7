#include "InstallMainWindow.h"
#include "MessageBoxSink.h"

#include <QApplication>

#include <cstdio>

namespace
{
// Without any display Qt could not open a window at all.
bool DisplayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char **argv)
{
    if (!DisplayAvailable()) {
        std::fputs("FEHLER: Keine grafische Oberfläche gefunden. INSTALL kann nur auf einem "
                   "grafischen Bildschirm gestartet werden.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    MessageBoxSink messages;
    const QString ownDir = QCoreApplication::applicationDirPath();
    const std::optional<InstallScript> script = InstallScript::Load(ownDir, messages);
    if (!script)
        return 0;
    InstallMainWindow window(*script, InstallState::ForUser(ownDir), XdgPlaces::FromEnvironment(), messages);
    messages.SetParent(&window);
    window.Start();
    return application.exec();
}
