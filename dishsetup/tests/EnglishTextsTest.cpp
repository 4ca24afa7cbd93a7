// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "dish/WorldMagneticModel.h"
#include "dishsetup/DishPointingWindow.h"
#include "dishsetup/SunOutageWindow.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/QStringPrinter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The folder's and the platform's English catalogues installed for one test.
class EnglishSunOutage : public testing::Test
{
protected:
    // Both catalogues are members, so they are in place before the test body builds its first
    // window and stay until it has ended.
    EnglishCatalogue Catalogue{QStringLiteral("dishsetup")};
    EnglishCatalogue Platform{QStringLiteral("platform")};
};

// East is negative for place and satellite alike. The year is fixed because the expected title
// contains it.
SunOutageRequest OutageFromWien()
{
    SunOutageRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = -19.2;
    request.Year = 2024;
    return request;
}

DishPointingRequest PointingFromWien()
{
    DishPointingRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = -19.2;
    request.Day = 1;
    request.Month = 7;
    request.Year = 2026;
    return request;
}

// The windows' CSV text, which they give to their save command.
class OutageCsv : public SunOutageWindow
{
public:
    // CsvFileText is protected in the window; deriving from it lets the test read the table
    // without saving a file.
    OutageCsv() : SunOutageWindow(nullptr, nullptr, OutageFromWien(), QStringLiteral("Astra"), QStringLiteral("Wien")) {}
    QString Text() const { return QString::fromUtf8(CsvFileText()); }
};

class PointingCsv : public DishPointingWindow
{
public:
    explicit PointingCsv(const WorldMagneticModel &model)
        : DishPointingWindow(nullptr, nullptr, PointingFromWien(), model, QStringLiteral("Astra"), QStringLiteral("Wien"))
    {
    }
    QString Text() const { return QString::fromUtf8(CsvFileText()); }
};

}

TEST_F(EnglishSunOutage, EveryEntryOfTheTranslationFileIsInTheCatalogue)
{
    // Both checks come before the loop, since an empty list of entries would let the loop pass
    // without comparing anything.
    ASSERT_TRUE(Catalogue.IsLoaded());
    const auto entries = Catalogue.Entries();
    ASSERT_FALSE(entries.empty());
    for (const auto &e : entries) {
        EXPECT_FALSE(e.Translation.isEmpty()) << e.Source.toStdString();
        // Qt returns the source text itself when it finds no translation, so an entry missing from
        // the installed catalogue shows up as German text here.
        EXPECT_EQ(QCoreApplication::translate(e.Context.toUtf8(), e.Source.toUtf8()), e.Translation) << e.Source.toStdString();
    }
}

TEST_F(EnglishSunOutage, OutageAndPointingWindowsSpeakEnglish)
{
    OutageCsv outage;
    outage.show();
    const WorldMagneticModel model((qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + QStringLiteral("/data")).toStdString(), InterfaceLanguage::German);
    PointingCsv pointing(model);
    pointing.show();
    struct Case
    {
        const char *Name;
        QString Shown;
        QString Expected;
    };
    const Case cases[] = {
        {"OutageTitle", outage.windowTitle(), QStringLiteral("Sun outages for Astra at Wien 2024")},
        {"OutageHeader", outage.Header()->GetLine(4), QStringLiteral("  Date          Start     Middle    End       Separation")},
        {"OutageCsv", outage.Text().section(QStringLiteral("\r\n"), 0, 0),
         QStringLiteral("Date,Start (UTC+1),Closest approach (UTC+1),End (UTC+1),Smallest separation (°)")},
        {"PointingTitle", pointing.windowTitle(), QStringLiteral("Dish pointing for Astra at Wien")},
        {"PointingLine", pointing.Pane()->Lines().value(2), QStringLiteral("  Direction             = 3.79° East (from south)")},
        {"PointingDeclination", pointing.Pane()->Lines().value(4).section(QLatin1Char('='), 0, 0) + QLatin1Char('='),
         QStringLiteral("  Magnetic declination  =")},
        {"PointingCsvDeclination", pointing.Text().section(QStringLiteral("\r\n"), 9, 9).section(QLatin1Char(','), 0, 0),
         QStringLiteral("Magnetic declination")},
        {"PointingCsv", pointing.Text().section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Quantity,Value,Unit")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Name;
    // Nothing the windows show is left in German.
    QStringList shown = outage.Header()->LinesInUse() + outage.Pane()->Lines() + pointing.Pane()->Lines();
    // Searches for German words that don't occur inside their English counterparts. "Satellit "
    // therefore carries a space: without it the English "Satellite" would match too. The
    // comparison is case-sensitive, so "Ost" isn't found in "most". The words are converted from
    // UTF-8 for the sake of their umlauts.
    for (const QString &line : shown) {
        for (const char *word : {"Ost", "Süd", "Nord", "Höhe", "Satellit ", "Sonne", "Richtung", "Uhrzeigersinn", "Keule"})
            EXPECT_FALSE(line.contains(QString::fromUtf8(word))) << line.toStdString();
    }
}
