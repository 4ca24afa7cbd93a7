// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sky views with the English catalogue installed: window titles, the
// sky window's texts and printout, the panels' labels, the tooltips and the
// planet table, and no German text of this folder's catalogue left in them.

#include "app/Commands.h"
#include "app/CoordinateTexts.h"
#include "app/Standort.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "planets/PlanetPhrases.h"
#include "platform/Printer.h"
#include "sky/MarkTexts.h"
#include "sky/MoonPhaseText.h"
#include "sky/PlanetTableWindow.h"
#include "sky/RealTimeSkyWindow.h"
#include "sky/SkyInfoPanels.h"
#include "sky/SkyTexts.h"
#include "sky/SkyWindow.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"
#include "testsupport/QStringPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The folder's, the framework's (the place lines) and the platform's
// English catalogues installed for one test.
class SkyEnglishTest : public ::testing::Test
{
protected:
    // The fixture is built anew for each test and destroyed after it, so the catalogues do not
    // reach into SkyGerman below, which expects the German source texts.
    EnglishCatalogue Sky{QStringLiteral("sky")};
    EnglishCatalogue App{QStringLiteral("app")};
    EnglishCatalogue Platform{QStringLiteral("platform")};
};

// The values are longitude, latitude, zone, place, hour, day, month and year. East is negative
// here: -16.37 is shown as 16.37 East.
const SkyRequest Wien{-16.37, 48.2, 1.0, QStringLiteral("Wien"), 16.0, 21, 3, 2024};
// Venus high in the west on a February evening.
const SkyRequest Venus{-16.37, 48.2, 1.0, QStringLiteral("Wien"), 19.0, 25, 2, 2023};
const SkyRequest Gathering{-16.37, 48.2, 1.0, QStringLiteral("Wien"), 19.0, 1, 3, 2023};

// The using declarations let the test call CsvFileText and inherit the constructors. Nothing is
// overridden, so the table behaves as the window itself does.
class CsvTable : public PlanetTableWindow
{
public:
    using PlanetTableWindow::CsvFileText;
    using PlanetTableWindow::PlanetTableWindow;
};

// The German sources of this folder's catalogue that English writes
// differently, as patterns ("%1" stands for anything), and the German
// words of the planet texts.
QList<QRegularExpression> GermanTexts()
{
    // This is not an ASSERT because the function returns a value. If the file cannot be opened,
    // the text stays empty and the count check below fails as well.
    QFile file(QStringLiteral(ORTOLAN_SKY_TS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(file.readAll());
    QList<QRegularExpression> found;
    // The dot does not match a line break and the translation tag must be bare, so messages that
    // span lines or carry an attribute on that tag are skipped.
    const QRegularExpression message(QStringLiteral("<source>(.*?)</source>\\s*<translation>(.*?)</translation>"));
    const auto add = [&found](const QString &german) {
        QString pattern = QRegularExpression::escape(german.trimmed());
        pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
        // The two lookarounds demand whole words. Without them the German "Neptun" would be found
        // inside the English "Neptune".
        found << QRegularExpression(QStringLiteral("(?<!\\w)") + pattern + QStringLiteral("(?!\\w)"));
    };
    for (auto m = message.globalMatch(ts); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        // The catalogue is XML and stores an ampersand as an entity. It is decoded so that the
        // pattern is built from the text as the program shows it.
        const QString source = match.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // A text that is the same in both languages is left out, since it would be reported in
        // correct English output.
        if (source != match.captured(2).replace(QStringLiteral("&amp;"), QStringLiteral("&")))
            add(source);
    }
    // With an empty list ExpectNoGerman would pass for whatever it is given. The count is taken
    // before the planet phrases are added, so it covers the catalogue alone.
    EXPECT_GT(found.size(), 45);
    const PlanetPhrases &german = PlanetPhrasesIn(InterfaceLanguage::German);
    const PlanetPhrases &english = PlanetPhrasesIn(InterfaceLanguage::English);
    // Both name lists are read at the same index, so they must have the same order and length.
    // Names that do not differ are skipped, for the same reason as above.
    for (std::size_t i = 0; i < german.PlanetNames.size(); ++i)
        if (german.PlanetNames[i] != english.PlanetNames[i])
            add(QString::fromUtf8(german.PlanetNames[i]));
    // These words and the phrases below are added without a comparison, so they have to differ
    // from whatever the English views show.
    for (std::string_view word : german.CompassWords)
        add(QString::fromUtf8(word));
    for (std::string_view phrase : {german.Evening, german.Morning, german.AllNight, german.Night, german.NearSun,
                                    german.BelowHorizon, german.NoDarkness, german.Always, german.Visible})
        add(QString::fromUtf8(phrase));
    return found;
}

void ExpectNoGerman(const QStringList &texts)
{
    // The patterns are built on the first call and kept for later tests. A failed expectation
    // inside GermanTexts is therefore reported in the first test that gets here.
    static const QList<QRegularExpression> german = GermanTexts();
    for (const QString &text : texts)
        for (const QRegularExpression &pattern : german)
            EXPECT_FALSE(pattern.match(text).hasMatch()) << text.toStdString() << " holds " << pattern.pattern().toStdString();
}

}

TEST_F(SkyEnglishTest, TextsOfThePanelsAndTheMoonPhase)
{
    // The texts are made while the table is built, when the fixture's catalogues are already in
    // place. Directions are counted from 180 degrees: 100 gives 180 - 100 = 80 East, and 260 gives
    // 260 - 180 = 80 West. One day and five days cover the singular and the plural.
    const struct { const char *Name; QString Text; const char *English; } cases[] = {
        {"Vollmond", MoonPhaseText(true, 0), "Full moon today."},
        {"Neumond", MoonPhaseText(false, 0), "New moon."},
        {"ein Tag", MoonPhaseText(false, 1), "1 day to new moon"},
        {"Tage", MoonPhaseText(true, 5), "5 days to full moon"},
        {"Sonne bis Untergang", SunEventLabel(1), "Time to sunset"},
        {"Sonne seit Aufgang", SunEventLabel(2), "Time since sunrise"},
        {"Polartag", SunEventLabel(5), "Polar day - the sun never sets"},
        {"Polarnacht", SunEventLabel(6), "Polar night - the sun never rises"},
        {"Mond bis Aufgang", MoonEventLabel(3), "Time to moonrise"},
        {"Mond seit Untergang", MoonEventLabel(4), "Time since moonset"},
        {"Mond immer oben", MoonEventLabel(5), "Moon up all day"},
        {"Mond geht nicht auf", MoonEventLabel(6), "Moon does not rise"},
        {"Stern", StarMarkText(QStringLiteral("Capella"), 100.0, 45.0),
         "Capella\nAltitude 45.00°, direction 80.00° East"},
        {"Planet", BodyMarkText(QStringLiteral("Venus"), 260.0, 11.1, -4.0),
         "Venus\nAltitude 11.10°, direction 80.00° West\nMagnitude -4.0 mag"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.Text, QString::fromUtf8(c.English)) << c.Name;
}

TEST_F(SkyEnglishTest, TheSkyWindowItsTooltipsAndItsPrintout)
{
    // The window is given a pointer to the printer, so the printer is declared first and destroyed
    // last.
    Printer printer;
    SkyWindow window(nullptr, QStringLiteral("Sky"), &printer, Wien);
    window.resize(720, 420);
    window.show();
    // This reference points into the window and is read again after printing, so the window has to
    // stay alive until the end of the test.
    const SkyChart &chart = window.Chart();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sky over Wien ") + chart.DateText() + " " + chart.TimeText());
    EXPECT_EQ(DateTimeLine(chart), "Date: " + chart.DateText() + "     Time: 16:00");
    QStringList shownLabels;
    for (const LabelledValue &line : PositionLines(chart))
        shownLabels << line.Label;
    for (const LabelledValue &line : RiseSetLines(chart.Sun(), chart.Moon()))
        shownLabels << line.Label;
    // The comparison fixes the order as well as the wording, and the trailing blanks belong to the
    // labels.
    EXPECT_EQ(shownLabels, QStringList({"Long.: ", "Lat.: ", "Zone: ", "Sunrise: ", "Sunset: ", "Moonrise: ",
                                   "Moonset: "}));

    SkyWindow gathering(nullptr, QStringLiteral("Sky"), nullptr, Venus);
    gathering.SetLayers({.Planets = true});
    QStringList marks;
    for (const ChartMark &mark : gathering.Chart().Marks(QPoint(200, 200), 150))
        marks << mark.Text;
    // The anchors stand for the whole mark, not for single lines, so a mark must begin with the
    // body's name. Computed digits are left open in the patterns.
    const auto has = [&marks](const char *pattern) {
        return !marks.filter(QRegularExpression(QString::fromUtf8(pattern))).isEmpty();
    };
    EXPECT_TRUE(has("^Venus\nAltitude 11\\.\\d\\d°, direction 80\\.\\d\\d° West\nMagnitude -4\\.\\d mag$")) << marks.join(" | ").toStdString();
    EXPECT_TRUE(has("^Moon\nAltitude .*\nMagnitude ")) << marks.join(" | ").toStdString();
    EXPECT_TRUE(has("^Capella\nAltitude ")) << marks.join(" | ").toStdString();
    ExpectNoGerman(marks);

    QTemporaryDir folder;
    const QString pdf = folder.filePath("sky.pdf");
    printer.SetOutputFile(pdf);
    printer.SetPrompting(false);
    printer.SetOrientation(QPageLayout::Landscape);
    // The recorder must exist before the first print command, which is expected to end in a
    // message.
    MessageRecorder messages;
    // The command counts as handled even though landscape is refused. The same command is sent
    // again once the printer is set to portrait.
    ASSERT_TRUE(window.HandleCommand(Cmd::Print));
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text, "Choose Printer Setup and set your printer to portrait.");
    printer.SetOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(window.HandleCommand(Cmd::Print));
    QStringList page;
    // value(0) gives an empty text when there is no page, so the comparison below fails instead of
    // reading past the end. simplified() turns the five blanks before "Time:" into one.
    for (const QString &line : PdfPageTexts(pdf).value(0).split('\n'))
        if (!line.simplified().isEmpty())
            page << line.simplified();
    // Sunrise, sunset and the moon's phase are fixed values. The moon's times are taken from the
    // chart, so for them the test shows that page and chart agree.
    const QStringList expected = {
        "Date: " + chart.DateText() + " Time: 16:00",
        QStringLiteral("Wien"),
        "Long.: " + LongitudeText(-16.37),
        "Lat.: " + LatitudeText(48.2),
        "Zone: " + TimeZoneText(1.0),
        QStringLiteral("Sunrise: 05:54"),
        QStringLiteral("Sunset: 18:09"),
        "Moonrise: " + chart.Moon().RisingText,
        "Moonset: " + chart.Moon().SettingText,
        QStringLiteral("4 days to full moon"),
    };
    EXPECT_EQ(page, expected);
    // The coordinates' own words come from the layer below, with its catalogue.
    QStringList labels;
    // The loop takes each line by value because remove() changes the string in place.
    for (QString line : page)
        labels << line.remove(LongitudeText(-16.37)).remove(LatitudeText(48.2)).remove(TimeZoneText(1.0));
    ExpectNoGerman(labels << window.windowTitle() << messages.Seen()[0].Text);
}

TEST_F(SkyEnglishTest, TheRealTimeSkyWindowsTitleAndCompassRose)
{
    Standort wien;
    wien.Ort = QStringLiteral("Wien");
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    RealTimeSkyWindow window(nullptr, QStringLiteral("Live sky"), nullptr, wien);
    window.show();
    window.Refresh();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Current sky over Wien"));
    // The rose names east "E"; the German one says "O".
    const QImage english = QImage(QStringLiteral(":/sky/KOMPASSROSE_en.bmp")).convertToFormat(QImage::Format_RGB32);
    // Both pictures are brought to one pixel format, so that the comparisons below depend on the
    // colours and not on how the files store them.
    const QImage german = QImage(QStringLiteral(":/sky/KOMPASSROSE.bmp")).convertToFormat(QImage::Format_RGB32);
    // A picture that failed to load has no size, so this also stops the test when the English rose
    // is absent.
    ASSERT_EQ(english.size(), QSize(35, 35));
    EXPECT_NE(english, german);
    // The rose is expected unscaled with its top left corner at (285, 25). Cutting out that square
    // by pixels relies on a device pixel ratio of 1.
    EXPECT_EQ(window.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(285, 25, 35, 35), english);
}

TEST_F(SkyEnglishTest, ThePlanetTableItsHeaderLinesAndCsv)
{
    CsvTable table(nullptr, nullptr, Gathering);
    table.show();
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Planets over Wien on 01.03.2023 19:00"));
    const QStringList head = table.Header()->LinesInUse();
    // The exact count has to hold before the lines are read by index.
    ASSERT_EQ(head.size(), 5);
    EXPECT_EQ(head[0], QStringLiteral("  Time zone = UTC plus 1.0 hour"));
    EXPECT_EQ(head[1], QStringLiteral("  Longitude = 16.37 East"));
    EXPECT_EQ(head[2], QStringLiteral("  Latitude  = 48.20 North"));
    EXPECT_EQ(head[3], QStringLiteral("  Place     = Wien"));
    EXPECT_TRUE(head[4].startsWith(QStringLiteral("  Planet  Direction    Alt.    Rise"))) << head[4].toStdString();
    const QStringList &lines = table.Pane()->Lines();
    ASSERT_EQ(lines.size(), 14);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("  Mercury "))) << lines[0].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("          in the evening in the west"));
    EXPECT_EQ(lines[9], QStringLiteral("          not visible, too close to the sun"));
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("  Neptune "))) << lines[12].toStdString();
    const QString csv = QString::fromUtf8(table.CsvFileText());
    EXPECT_TRUE(csv.startsWith(QStringLiteral("Date,Time (UTC+1),Place,Planet,Direction (degrees from north),")))
        << csv.toStdString();
    // Rows end in CR LF and write the date as 2023-03-01, unlike the 01.03.2023 of the title.
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\n2023-03-01,19:00,Wien,Mercury,"))) << csv.toStdString();
    // The header list is const, so a copy is made to append to.
    ExpectNoGerman(QStringList(head) << lines << csv.split(QStringLiteral("\r\n")) << table.windowTitle());
    // The caption is looked up directly by context and source text, without opening the dialog.
    // Both strings must match the catalogue exactly.
    EXPECT_EQ(QCoreApplication::translate("PlanetTableDialog", "Planetentabelle"), QStringLiteral("Planet table"))
        << "the caption of the table's dialog";

    // The opposite signs: positive longitude is west, negative latitude is south, and the header
    // replaces each sign with a word. Three hours also need the plural that 1.0 hour does not.
    const SkyRequest southWest{16.37, -48.2, -3.0, QString(), 19.0, 1, 3, 2023};
    // The window is a temporary that is gone after this statement, so the lines are kept as a list
    // of their own.
    const QStringList other = PlanetTableWindow(nullptr, nullptr, southWest).Header()->LinesInUse();
    EXPECT_EQ(other.mid(0, 3), QStringList({"  Time zone = UTC minus 3.0 hours", "  Longitude = 16.37 West",
                                            "  Latitude  = 48.20 South"}));
}

// A plain TEST without the fixture, so no catalogue is installed and the German source texts come
// through untranslated.
TEST(SkyGerman, WithoutTheCatalogueTheTextsStayGerman)
{
    EXPECT_EQ(MoonPhaseText(true, 1), QStringLiteral("1 Tag bis Vollmond"));
    EXPECT_EQ(SunEventLabel(6), QStringLiteral("Polarnacht - es ist immer dunkel"));
    EXPECT_EQ(BodyMarkText(QStringLiteral("Venus"), 100.0, 11.1, -4.0),
              QStringLiteral("Venus\nHöhe 11.10°, Richtung 80.00° Ost\nHelligkeit -4.0 mag"));
    // TitleOf is static and builds the title from the request alone, so no window is needed.
    EXPECT_EQ(PlanetTableWindow::TitleOf(Gathering), QStringLiteral("Planeten über Wien am 01.03.2023 19:00"));
}
