/*
 * Builds the Qt application object first, then the German dialog texts and a preparation step that
 * can end the run early with exit code 0.
 */
#include "MainApplication.h"
#include "platform/DialogLanguage.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    InstallGermanDialogTexts(application);
    if (!MainApplication::PrepareProgram(QApplication::applicationFilePath(), QDir::currentPath()))
        return 0;
    MainApplication program(QStringLiteral("Ortolan"));
    program.Run();
    return 0;
}
