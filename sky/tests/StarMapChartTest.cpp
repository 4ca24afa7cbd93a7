// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The star map layer of the sky charts: with it off every chart is the
// chart without it, pixel for pixel; with it on the catalogue's stars stand
// where PyEphem puts them, sized by brightness, with figures, names and
// compass points, and a missing or broken catalogue falls back to the
// engine's stars.

#include "testsupport/QStringPrinter.h"
#include "platform/Printer.h"
#include "sky/SkyPrintout.h"
#include "sky/SkyWindow.h"
#include "sky/StarLook.h"
#include "sky/StarMapLoad.h"
#include "starcatalogue/StarCatalogueFile.h"
#include "testsupport/ChartPicture.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"
#include "testsupport/PrintoutPage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const StarCatalogue &Shipped()
{
    static const StarCatalogue catalogue = [] {
        StarCatalogueRead read = ReadStarCatalogue(ORTOLAN_SHIPPED_STARS, InterfaceLanguage::German);
        EXPECT_TRUE(read.Catalogue) << read.Message;
        return std::move(*read.Catalogue);
    }();
    return catalogue;
}

ChartLayers StarMapOn(const StarCatalogue &catalogue, InterfaceLanguage language = InterfaceLanguage::German)
{
    return ChartLayers{.Planets = true, .StarMap = true, .Stars = &catalogue, .Language = language};
}

// A chart of its own for a place and a moment in universal time.
struct PlacedChart
{
    PlacedChart(double longitude, double latitude, ChartMoment moment, const ChartLayers &layers)
    {
        chart.SetPlaceAndMoment(longitude, latitude, 0.0, moment);
        chart.Calculate();
        chart.SetLayers(layers);
    }
    SkyChart chart;
};

struct MapCase
{
    const char *Name;
    double Longitude, Latitude; // west positive
    ChartMoment Moment;         // universal time
};

const MapCase Cases[] = {
    {"50 N 10 O, Winterabend", -10.0, 50.0, {20.0, 15, 1, 2026}},
    {"50 N 10 O, Frühling", -10.0, 50.0, {21.5, 1, 4, 2026}},
    {"50 N 10 O, Sommernacht", -10.0, 50.0, {23.0, 15, 7, 2027}},
    {"Sydney, Januar", -151.21, -33.87, {12.0, 15, 1, 2026}},
    {"Sydney, April", -151.21, -33.87, {11.0, 1, 4, 2026}},
    {"Sydney, Juli", -151.21, -33.87, {10.0, 15, 7, 2027}},
};

struct Reference
{
    double Elevation, Azimuth;
};

// PyEphem's places of `stars` for every case in turn (ephem_stars.py).
std::vector<Reference> PyEphemPlaces(const std::vector<CatalogueStar> &stars)
{
    QByteArray input;
    for (const MapCase &c : Cases)
        input += QStringLiteral("M %1 %2 %3 %4 %5 %6\n")
                     .arg(c.Moment.Year).arg(c.Moment.Month).arg(c.Moment.Day).arg(c.Moment.Time, 0, 'f', 6)
                     .arg(c.Latitude, 0, 'f', 6).arg(c.Longitude, 0, 'f', 6).toLatin1();
    for (const CatalogueStar &s : stars)
        input += QStringLiteral("S %1 %2 %3 %4\n")
                     .arg(s.RightAscension, 0, 'f', 9).arg(s.Declination, 0, 'f', 9)
                     .arg(s.MotionRightAscension, 0, 'f', 3).arg(s.MotionDeclination, 0, 'f', 3).toLatin1();
    QProcess python;
    python.start(QStringLiteral(ORTOLAN_EPHEM_PYTHON), {QStringLiteral(ORTOLAN_STAR_REFERENCE_SCRIPT)});
    python.write(input);
    python.closeWriteChannel();
    python.waitForFinished(60000);
    std::vector<Reference> places;
    for (const QByteArray &line : python.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            places.push_back({fields[0].toDouble(), fields[1].toDouble()});
    }
    return places;
}

constexpr int Size = 600;
constexpr int Radius = 280;
const QColor NightSky(0, 0, 0);

bool LitNear(const QImage &image, QPoint at)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(at + QPoint(dx, dy)) && image.pixelColor(at + QPoint(dx, dy)) != NightSky
                && image.pixelColor(at + QPoint(dx, dy)).blue() > 150)
                return true;
    return false;
}

}

TEST(StarMapChart, BrightStarsAreDrawnWherePyEphemPutsThem)
{
    const StarCatalogue &catalogue = Shipped();
    std::vector<CatalogueStar> bright;
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < catalogue.Stars().size(); ++i)
        if (catalogue.Stars()[i].Magnitude < 3.0) {
            bright.push_back(catalogue.Stars()[i]);
            indexes.push_back(i);
        }
    const std::vector<Reference> reference = PyEphemPlaces(bright);
    ASSERT_EQ(reference.size(), std::size(Cases) * bright.size()) << "PyEphem (python3-ephem) did not answer";
    const ChartProjection projection{QPoint(Size / 2, Size / 2), Radius};
    for (std::size_t c = 0; c < std::size(Cases); ++c) {
        PlacedChart placed(Cases[c].Longitude, Cases[c].Latitude, Cases[c].Moment, StarMapOn(catalogue));
        const QImage image = DrawnChart(placed.chart, DeviceInfo::Technology::RasterDisplay, Qt::white, Size, Radius);
        int compared = 0;
        for (std::size_t s = 0; s < bright.size(); ++s) {
            const Reference &r = reference[c * bright.size() + s];
            if (r.Elevation <= 5.0)
                continue;
            const QPoint expected = projection.Project(r.Azimuth, r.Elevation);
            const QPoint drawn = ProjectPoint(projection, placed.chart.StarMap().Place(indexes[s]));
            EXPECT_LE((drawn - expected).manhattanLength(), 2)
                << Cases[c].Name << ", HIP " << bright[s].Hipparcos << " drawn at " << drawn.x() << "," << drawn.y();
            EXPECT_LE(std::max(std::abs(drawn.x() - expected.x()), std::abs(drawn.y() - expected.y())), 1);
            EXPECT_TRUE(LitNear(image, expected)) << Cases[c].Name << ", HIP " << bright[s].Hipparcos;
            ++compared;
        }
        EXPECT_GT(compared, 40) << Cases[c].Name;
    }
}

TEST(StarMapChart, BrightStarsHaveLargerDiscs)
{
    // Two stars of their own far apart: magnitude 0 and magnitude 4.
    const StarCatalogue two({{1, 90.0, 20.0, 0, 0, 0.0, 0.6}, {2, 270.0, -20.0, 0, 0, 4.0, 0.6}}, {}, {});
    int brightest = 0;
    int faint = 0;
    for (int hour = 0; hour < 24 && (brightest == 0 || faint == 0); hour += 2) {
        PlacedChart placed(0.0, 0.0, {double(hour), 21, 3, 2026}, StarMapOn(two));
        const QImage image = DrawnChart(placed.chart, DeviceInfo::Technology::RasterPrinter, Qt::white, Size, Radius);
        const ChartProjection projection{QPoint(Size / 2, Size / 2), Radius};
        const auto blackAround = [&](std::size_t star) {
            if (placed.chart.StarMap().Place(star).Elevation <= 10.0F)
                return 0;
            const QPoint at = ProjectPoint(projection, placed.chart.StarMap().Place(star));
            return PixelsOf(image.copy(at.x() - 12, at.y() - 12, 25, 25), Qt::black);
        };
        brightest = std::max(brightest, blackAround(0));
        faint = std::max(faint, blackAround(1));
    }
    EXPECT_GT(faint, 0);
    EXPECT_GT(brightest, faint);
    EXPECT_GT(StarDiscSize(0.0), StarDiscSize(2.0));
    EXPECT_GT(StarDiscSize(2.0), StarDiscSize(3.0));
    EXPECT_GT(StarDiscSize(3.0), StarDiscSize(4.0));
    EXPECT_GT(StarDiscSize(4.0), StarDiscSize(5.0));
}

TEST(StarMapChart, OrionsFigureIsDrawnBetweenItsStars)
{
    const StarCatalogue &catalogue = Shipped();
    PlacedChart placed(-10.0, 50.0, {20.0, 15, 1, 2026}, StarMapOn(catalogue));
    const QImage image = DrawnChart(placed.chart, DeviceInfo::Technology::RasterPrinter, Qt::white, Size, Radius);
    const ChartProjection projection{QPoint(Size / 2, Size / 2), Radius};
    const auto orion = std::find_if(catalogue.Constellations().begin(), catalogue.Constellations().end(),
                                    [](const Constellation &c) { return c.Abbreviation == "Ori"; });
    ASSERT_NE(orion, catalogue.Constellations().end());
    int drawn = 0;
    for (const FigureLine &line : orion->Lines) {
        const QPoint a = ProjectPoint(projection, placed.chart.StarMap().Place(std::size_t(line.From)));
        const QPoint b = ProjectPoint(projection, placed.chart.StarMap().Place(std::size_t(line.To)));
        if ((a - b).manhattanLength() < 12)
            continue;
        // A quarter, the middle and three quarters of the way lie on the line.
        for (double share : {0.25, 0.5, 0.75}) {
            const QPoint on = a + (b - a) * share;
            bool inked = false;
            for (int d = -1; d <= 1; ++d)
                for (int e = -1; e <= 1; ++e)
                    inked = inked || image.pixelColor(on + QPoint(d, e)) != QColor(Qt::white);
            EXPECT_TRUE(inked) << "line " << line.From << "-" << line.To << " at " << share;
        }
        ++drawn;
    }
    EXPECT_GE(drawn, 10);
}

TEST(StarMapChart, WithTheStarMapOffEveryChartIsTheChartWithoutIt)
{
    const StarCatalogue &catalogue = Shipped();
    ChartLayers off = StarMapOn(catalogue);
    off.StarMap = false;
    const ChartLayers without{.Planets = true};
    for (const auto kind : {DeviceInfo::Technology::RasterDisplay, DeviceInfo::Technology::RasterPrinter}) {
        for (double hour : {2.0, 12.0, 19.0}) {
            PlacedChart a(-10.0, 50.0, {hour, 15, 1, 2026}, off);
            PlacedChart b(-10.0, 50.0, {hour, 15, 1, 2026}, without);
            EXPECT_EQ(DrawnChart(a.chart, kind, Qt::white), DrawnChart(b.chart, kind, Qt::white));
            PlacedChart on(-10.0, 50.0, {hour, 15, 1, 2026}, StarMapOn(catalogue));
            EXPECT_NE(DrawnChart(on.chart, kind, Qt::white), DrawnChart(b.chart, kind, Qt::white));
        }
    }
    // The page, and the window at the size it opens with and larger.
    const SkyRequest request{-10.0, 50.0, 1.0, QStringLiteral("Hamburg"), 21.0, 15, 1, 2026};
    SkyWindow offWindow(nullptr, QStringLiteral("Himmel"), nullptr, request);
    SkyWindow withoutWindow(nullptr, QStringLiteral("Himmel"), nullptr, request);
    offWindow.SetLayers(off);
    withoutWindow.SetLayers(without);
    SkyPrintout offPage(QStringLiteral("Himmel"), const_cast<SkyChart &>(offWindow.Chart()));
    SkyPrintout withoutPage(QStringLiteral("Himmel"), const_cast<SkyChart &>(withoutWindow.Chart()));
    EXPECT_EQ(RenderPage(offPage, 1, QSize(794, 1123)), RenderPage(withoutPage, 1, QSize(794, 1123)));
    for (const QSize size : {offWindow.sizeHint(), QSize(1200, 900)}) {
        offWindow.resize(size);
        withoutWindow.resize(size);
        offWindow.show();
        withoutWindow.show();
        EXPECT_EQ(offWindow.ClientPicture(), withoutWindow.ClientPicture());
    }
    withoutWindow.resize(withoutWindow.sizeHint());
    EXPECT_EQ(offWindow.ClientPicture().copy(withoutWindow.rect()), withoutWindow.ClientPicture());
}

TEST(StarMapChart, TheChartFillsAWindowMadeLarger)
{
    const SkyRequest request{-10.0, 50.0, 1.0, QStringLiteral("Hamburg"), 21.0, 15, 1, 2026};
    SkyWindow window(nullptr, QStringLiteral("Himmel"), nullptr, request);
    window.SetLayers(StarMapOn(Shipped()));
    window.resize(window.sizeHint());
    window.show();
    const int opened = window.Placement().Radius;
    window.resize(window.sizeHint() + QSize(400, 300));
    EXPECT_EQ(window.Placement().Radius, opened + 150);
    EXPECT_EQ(window.Placement().Shift, 300);
}

TEST(StarMapChart, PrintedPageNamesStarsConstellationsAndCompassPointsInBothLanguages)
{
    const SkyRequest hamburg{-10.0, 53.55, 1.0, QStringLiteral("Hamburg"), 21.0, 15, 1, 2026};
    const SkyRequest sydney{-151.21, -33.87, 11.0, QStringLiteral("Sydney"), 22.5, 5, 1, 2027};
    const struct { SkyRequest Place; InterfaceLanguage Language; QStringList Names; } pages[] = {
        {hamburg, InterfaceLanguage::German, {"Beteigeuze", "Sirius", "Orion", "Großer Bär", "N", "O", "S", "W"}},
        {hamburg, InterfaceLanguage::English, {"Betelgeuse", "Sirius", "Orion", "Ursa Major", "N", "E", "S", "W"}},
        {sydney, InterfaceLanguage::German, {"Kreuz des Südens", "Kanopus", "Rigil Kentaurus", "Acrux", "O"}},
        {sydney, InterfaceLanguage::English, {"Crux", "Canopus", "Rigil Kentaurus", "Achernar", "E"}},
    };
    for (const auto &page : pages) {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("sternkarte.pdf");
        Printer printer;
        printer.SetOutputFile(pdf);
        printer.SetPrompting(false);
        printer.SetOrientation(QPageLayout::Portrait);
        SkyWindow window(nullptr, QStringLiteral("Himmel"), &printer, page.Place);
        window.SetLayers(StarMapOn(Shipped(), page.Language));
        MessageRecorder messages;
        window.Print(QStringLiteral("Himmel"));
        const QStringList words = PdfPageTexts(pdf).value(0).simplified().split(' ');
        const QString text = words.join(' ');
        for (const QString &name : page.Names)
            EXPECT_TRUE(name.size() == 1 ? words.contains(name) : text.contains(name))
                << page.Place.PlaceName.toStdString() << ": " << name.toStdString();
        EXPECT_EQ(page.Language == InterfaceLanguage::English, !words.contains("O"));
    }
}

TEST(StarMapChart, TooltipsNameEveryNamedStarAbove)
{
    PlacedChart sydney(-151.21, -33.87, {12.0, 15, 1, 2026}, StarMapOn(Shipped()));
    QStringList names;
    for (const ChartMark &mark : sydney.chart.Marks(QPoint(300, 300), 280))
        names << mark.Text.section('\n', 0, 0);
    for (const char *name : {"Acrux", "Kanopus", "Rigil Kentaurus", "Sirius", "Achernar"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(names.contains("Cru 4")) << "the engine's star names are replaced";
    EXPECT_GT(names.size(), 100);
}

TEST(StarMapChart, MissingOrBrokenCatalogueGivesOneMessageNamingTheFileAndTheEngineStars)
{
    QTemporaryDir folder;
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const DataPlaces nowhere;
    const StarMapLoad missing = LoadStarMap(nowhere, InterfaceLanguage::German);
    EXPECT_FALSE(missing.Catalogue);
    EXPECT_EQ(missing.Message, QStringLiteral("Der Sternkatalog STERNE.DAT fehlt."));
    {
        QFile broken(folder.filePath("STERNE.DAT"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("S\t1\t400\t0\t0\t0\t1\t0\n");
    }
    const StarMapLoad damaged = LoadStarMap(nowhere, InterfaceLanguage::English);
    ASSERT_TRUE(QDir::setCurrent(here));
    EXPECT_FALSE(damaged.Catalogue);
    EXPECT_TRUE(damaged.Message.contains("STERNE.DAT")) << damaged.Message.toStdString();
    EXPECT_TRUE(damaged.Message.contains("damaged (line 1)")) << damaged.Message.toStdString();

    // Without a catalogue the switched-on layer draws the engine's stars.
    ChartLayers noCatalogue{.Planets = true, .StarMap = true};
    PlacedChart fallback(-10.0, 50.0, {2.0, 15, 1, 2026}, noCatalogue);
    PlacedChart plain(-10.0, 50.0, {2.0, 15, 1, 2026}, ChartLayers{.Planets = true});
    EXPECT_FALSE(fallback.chart.StarMapDrawn());
    EXPECT_EQ(DrawnChart(fallback.chart, DeviceInfo::Technology::RasterDisplay, Qt::white),
              DrawnChart(plain.chart, DeviceInfo::Technology::RasterDisplay, Qt::white));
}
