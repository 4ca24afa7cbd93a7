#include "testsupport/QStringPrinter.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "app/Standort.h"
#include "locations/tests/ListDirectory.h"
#include "testsupport/MessageRecorder.h"
#include "platform/Printer.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteListWindow.h"

#include <QIcon>

#include <gtest/gtest.h>

namespace {

const QStringList DefaultPlaceLines = {" ", "  Länge    = 10.00 Ost", "  Breite   = 50.00 Nord",
                                       "  Ort      = Standartvorgabe"};

struct ShownList
{
    ShownList() : window(nullptr, QStringLiteral("Liste mit Satellitenpositionen"), &printer) { window.show(); }
    Printer printer;
    SatelliteListWindow window;
};

}

TEST(SatelliteListWindow, ListsEveryLineOfTheFileAboveThePlace)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    CurrentStandort = Standort();
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\n# Kommentar\r\n\r\nFern\t170\r\n"));
    MessageRecorder messages;
    ShownList list;
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_EQ(list.window.objectName(), "OXSATWINDOW");
    EXPECT_EQ(list.window.windowTitle(), "Liste mit Satellitenpositionen");
    EXPECT_EQ(list.window.HelpContext, 2530);
    EXPECT_FALSE(list.window.windowIcon().isNull());
    ASSERT_EQ(list.window.Header()->GetLineCount(), 1);
    EXPECT_EQ(list.window.Header()->GetLine(0),
              "  Name des Satelliten      Position       Richtung     Höhe   Entfernung");
    const QStringList expected = QStringList{FormatSatelliteLine("Astra\t-19.2", CurrentStandort), "  ", "  ",
                                             FormatSatelliteLine("Fern\t170", CurrentStandort)}
        + DefaultPlaceLines;
    EXPECT_EQ(list.window.Pane()->Lines(), expected);
    EXPECT_TRUE(list.window.Pane()->Lines()[0].contains(" 11.94° Ost "));
}

TEST(SatelliteListWindow, MissingOrUnreadableFileIsReportedAndOnlyThePlaceIsListed)
{
    for (bool directory : {false, true}) {
        ListDirectory folder;
        ASSERT_TRUE(folder.Entered());
        CurrentStandort = Standort();
        if (directory) {
            ASSERT_TRUE(QDir().mkdir("SATELLIT.DAT"));
        }
        MessageRecorder messages;
        ShownList list;
        ASSERT_EQ(messages.Seen().size(), 1) << directory;
        EXPECT_EQ(messages.Seen()[0].Text, "Keine Daten zur Satellitenberechnung gefunden!\nSATELLIT.DAT");
        EXPECT_EQ(messages.Seen()[0].Caption, "Fehler");
        EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Stop);
        EXPECT_EQ(list.window.Pane()->Lines(), DefaultPlaceLines);
    }
}

TEST(SatelliteListWindow, SavesAndCopiesItsLinesUnderTheHeader)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    CurrentStandort = Standort();
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\n"));
    ShownList list;
    const QString text = list.window.FileText();
    EXPECT_TRUE(text.startsWith(SatelliteListHeader())) << text.toStdString();
    EXPECT_TRUE(text.contains(FormatSatelliteLine("Astra\t-19.2", CurrentStandort)));
    EXPECT_TRUE(list.window.ClipboardText().contains("  Ort      = Standartvorgabe"));
}
