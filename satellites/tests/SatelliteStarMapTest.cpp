// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The star map on the satellite sky: off, the window and its page are the
// ones without it, pixel for pixel; on, the chart fills a larger window with
// the dials below it, and the page names stars and compass points with the
// satellite's flag still drawn.

#include "testsupport/QStringPrinter.h"
#include "satellites/SatelliteSkyPrintout.h"
#include "satellites/SatelliteSkyWindow.h"
#include "starcatalogue/StarCatalogueFile.h"
#include "testsupport/PageCheck.h"
#include "testsupport/PrintoutPage.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed place and moment, so the sky does not depend on the day the test runs. East is negative:
// Hamburg at 10° east is -10.0.
SatelliteRequest Astra()
{
    SatelliteRequest request;
    request.Longitude = -10.0;
    request.Latitude = 53.55;
    request.Zone = 1.0;
    request.PlaceName = QStringLiteral("Hamburg");
    request.Time = 21.0;
    request.Day = 15;
    request.Month = 1;
    request.Year = 2026;
    request.SatelliteLongitude = -19.2;
    request.SatelliteName = QStringLiteral("Astra 1KR/1L/1M/1N");
    return request;
}

const StarCatalogue &Shipped()
{
    // Read once, on the first call, and shared by the tests. The layers hold a pointer to it, so
    // it has to outlive every window. It is read in German, hence "Beteigeuze" and "Kapella"
    // below.
    static const StarCatalogue catalogue =
        std::move(*ReadStarCatalogue(ORTOLAN_SHIPPED_STARS, InterfaceLanguage::German).Catalogue);
    return catalogue;
}

// A4 in pixels at 96 to the inch: 210 mm give 793.7 and 297 mm give 1122.5.
const QSize A4(794, 1123);

}

TEST(SatelliteStarMap, OffTheWindowAndThePageAreThoseWithoutIt)
{
    SatelliteSkyWindow off(nullptr, QStringLiteral("Himmel"), nullptr, Astra());
    SatelliteSkyWindow without(nullptr, QStringLiteral("Himmel"), nullptr, Astra());
    // The catalogue is handed over although the map is off: the switch alone decides, not whether
    // there are stars to draw.
    off.SetLayers({.Planets = true, .StarMap = false, .Stars = &Shipped()});
    without.SetLayers({.Planets = true});
    // Besides the opening size a larger one is compared, since that is where a star map would make
    // the chart grow.
    for (const QSize size : {off.sizeHint(), QSize(1300, 1100)}) {
        off.resize(size);
        without.resize(size);
        off.show();
        without.show();
        EXPECT_EQ(off.ClientPicture(), without.ClientPicture());
    }
    // The printout wants a chart it may change, while the window gives out a const one, hence the
    // cast. The chart belongs to the window, which therefore has to outlive the page.
    SatelliteSkyPrintout offPage(QStringLiteral("Himmel"), const_cast<SatelliteSkyChart &>(off.Chart()));
    SatelliteSkyPrintout withoutPage(QStringLiteral("Himmel"), const_cast<SatelliteSkyChart &>(without.Chart()));
    EXPECT_EQ(RenderPage(offPage, 1, A4), RenderPage(withoutPage, 1, A4));
}

TEST(SatelliteStarMap, OnTheChartGrowsWithTheWindowAndThePageNamesStarsAndCompassPoints)
{
    SatelliteSkyWindow window(nullptr, QStringLiteral("Himmel"), nullptr, Astra());
    window.SetLayers({.Planets = true, .StarMap = true, .Stars = &Shipped()});
    window.resize(window.sizeHint());
    window.show();
    const SkyViewWindow::ChartPlacement opened = window.Placement();
    EXPECT_EQ(opened.Shift, 0);
    window.resize(window.sizeHint() + QSize(300, 200));
    // Of 300 more in width and 200 more in height the smaller counts: the diameter grows by 200,
    // the radius by 100, and the shift by the full 200.
    EXPECT_EQ(window.Placement().Radius, opened.Radius + 100);
    EXPECT_EQ(window.Placement().Shift, 200);

    QTemporaryDir folder;
    const QString pdf = folder.filePath("satellit.pdf");
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    {
        // The inner block ends the painter, which completes the PDF, before the file is read back.
        QPainter painter(&writer);
        DeviceContext dc(painter, DeviceInfo::ForPrinter(writer));
        SatelliteSkyPrintout page(QStringLiteral("Himmel"), const_cast<SatelliteSkyChart &>(window.Chart()));
        page.SetPrintParams(dc, QSize(writer.width(), writer.height()));
        page.PrintPage(dc, 1, QRect(0, 0, writer.width(), writer.height()));
    }
    // Line breaks become blanks, so words are compared whole and "N" is not found inside a name.
    // Without a page value(0) is empty and the checks below fail instead of crashing.
    const QStringList words = PdfPageTexts(pdf).value(0).simplified().split(' ');
    for (const char *word : {"Sirius", "Beteigeuze", "Kapella", "N", "O", "S", "W", "Astra"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;
}
