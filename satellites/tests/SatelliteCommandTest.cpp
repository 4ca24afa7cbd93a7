#include "calendar/tests/QStringPrinter.h"
#include "app/StatusWindow.h"
#include "app/WorldMapWindow.h"
#include "locations/Standort.h"
#include "locations/tests/ListDirectory.h"
#include "locations/tests/MessageRecorder.h"
#include "platform/Printer.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteListWindow.h"
#include "satellites/SatelliteSkyWindow.h"
#include "sky/SkyDialogFields.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A frame for the flows: the dialog is answered by `Answer`, opened
// windows are kept.
struct Frame
{
    Frame()
    {
        CurrentStandort = Standort();
        CurrentStandort.Ort = QStringLiteral("Wien");
        CurrentStandort.Laenge = -16.37;
        CurrentStandort.Breite = 48.21;
        CurrentStandort.Zeitzone = 2.0;
        CurrentSatelliteSelection = SatelliteSelection();
    }
    ~Frame()
    {
        CurrentStandort = Standort();
        CurrentSatelliteSelection = SatelliteSelection();
    }

    SatelliteSkyHost Host()
    {
        return {&main,
                [this](QDialog &dialog) {
                    auto &satellites = dynamic_cast<SatelliteDialog &>(dialog);
                    satellites.show();
                    StatusDuringDialog = status.Text();
                    ZoneOffered = satellites.Edit(SatelliteDialog::IdZone)->text();
                    return Answer(satellites);
                },
                [this](QWidget *window) { Opened.emplace_back(window); }};
    }

    SatelliteSkyWindow *Sky(size_t i) { return dynamic_cast<SatelliteSkyWindow *>(Opened.at(i).get()); }

    ListDirectory folder;
    QWidget main;
    Printer printer;
    StatusWindow status{nullptr, QStringLiteral("Ortolan")};
    std::function<int(SatelliteDialog &)> Answer = [](SatelliteDialog &dialog) {
        dialog.ListBox(SatelliteDialog::IdSatellite)->setCurrentRow(0);
        dialog.HandleCommand(TemplateDialog::IdOk);
        return dialog.result();
    };
    QString StatusDuringDialog;
    QString ZoneOffered;
    std::vector<std::unique_ptr<QWidget>> Opened;
};

void Mouse(QWidget *map, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(map->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(map, &event);
}

}

TEST(SatelliteSkyCommand, OpensTheChosenSatelliteForTheCurrentLocation)
{
    Frame frame;
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "# Liste\r\nAstra 1KR/1L/1M/1N\t-19.2\r\nHotbird\t-13.0\r\n"));
    RunSatelliteSkyCommand(frame.Host(), &frame.printer, &frame.status);
    EXPECT_EQ(frame.StatusDuringDialog, QStringLiteral("Himmel über Wien wird angezeigt"));
    EXPECT_EQ(frame.status.Text(), QString());
    EXPECT_EQ(frame.ZoneOffered, "2");
    ASSERT_EQ(frame.Opened.size(), 1u);
    SatelliteSkyWindow *window = frame.Sky(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Himmel");
    const SatelliteSkyChart &chart = window->Chart();
    EXPECT_EQ(chart.PlaceName(), "Wien");
    EXPECT_EQ(chart.Longitude(), -16.37);
    EXPECT_EQ(chart.Latitude(), 48.21);
    EXPECT_EQ(chart.Zone(), 2.0);
    EXPECT_EQ(chart.SatelliteName(), "Astra 1KR/1L/1M/1N");
    EXPECT_EQ(chart.SatelliteLongitude(), -19.2);
    window->show();
    EXPECT_EQ(window->windowTitle(), "Astra 1KR/1L/1M/1N für Wien");
}

TEST(SatelliteSkyCommand, CancelOrAMissingFileOpensNothing)
{
    {
        Frame frame;
        ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\n"));
        frame.Answer = [](SatelliteDialog &dialog) {
            dialog.HandleCommand(TemplateDialog::IdCancel);
            return dialog.result();
        };
        RunSatelliteSkyCommand(frame.Host(), &frame.printer, &frame.status);
        EXPECT_TRUE(frame.Opened.empty());
    }
    {
        Frame frame;
        MessageRecorder messages;
        frame.Answer = [](SatelliteDialog &dialog) { return dialog.exec(); };
        RunSatelliteSkyCommand(frame.Host(), &frame.printer, &frame.status);
        EXPECT_EQ(messages.Texts(), QStringList({"Fehler beim Lesen der Satellitendaten"}));
        EXPECT_TRUE(frame.Opened.empty());
    }
}

TEST(SatelliteListCommand, OpensANewListEachTime)
{
    Frame frame;
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\n"));
    std::unique_ptr<QWidget> first(NewSatelliteListWindow(&frame.printer));
    std::unique_ptr<QWidget> second(NewSatelliteListWindow(&frame.printer));
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->windowTitle(), "Liste mit Satellitenpositionen");
    EXPECT_NE(dynamic_cast<SatelliteListWindow *>(second.get()), nullptr);
}

TEST(SatelliteInputMap, ReleasingADragAsksForTheSatelliteOfThePickedPlace)
{
    Frame frame;
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra 1KR/1L/1M/1N\t-19.2\r\n"));
    std::unique_ptr<QWidget> map(NewSatelliteInputMap(frame.Host(), &frame.printer, &frame.status));
    auto *worldMap = dynamic_cast<WorldMapWindow *>(map.get());
    ASSERT_NE(worldMap, nullptr);
    EXPECT_EQ(map->objectName(), "OXSATINPUTMAPWIN");
    EXPECT_EQ(map->windowTitle(), QStringLiteral("Karte für Satellitenberechnung"));
    EXPECT_EQ(worldMap->HelpContext, 2540);
    map->resize(720, 360);
    map->show();

    // 16° east, 48° north on a map of 720 x 360 pixels.
    const QPoint wien(360 + 32, 180 - 96);
    Mouse(map.get(), QEvent::MouseButtonPress, wien);
    Mouse(map.get(), QEvent::MouseMove, wien);
    Mouse(map.get(), QEvent::MouseButtonRelease, wien);
    EXPECT_FALSE(worldMap->Dragging());
    EXPECT_EQ(frame.StatusDuringDialog, QString());
    EXPECT_EQ(frame.ZoneOffered, "1"); // 16° east, rounded to whole hours
    ASSERT_EQ(frame.Opened.size(), 1u);
    SatelliteSkyWindow *window = frame.Sky(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Satelittenposition");
    EXPECT_EQ(window->Chart().PlaceName(), QString());
    EXPECT_EQ(window->Chart().Longitude(), worldMap->PickedLongitude());
    EXPECT_EQ(window->Chart().Latitude(), worldMap->PickedLatitude());
    EXPECT_EQ(window->Chart().Longitude(), -16.0);
    EXPECT_EQ(window->Chart().Latitude(), 48.0);
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Astra 1KR/1L/1M/1N für 16.00°Ost  und 48.00°Nord"));

    // A release without a press on the map asks for nothing.
    Mouse(map.get(), QEvent::MouseButtonRelease, wien);
    EXPECT_EQ(frame.Opened.size(), 1u);
}
