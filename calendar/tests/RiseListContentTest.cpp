// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "calendar/RiseListContent.h"
#include "horizon/HorizonEvents.h"
#include "kosmolib.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Checks the text of the rise and set list without a window: column heads, day lines, footer,
// progress steps, clock changes and horizon lines. Lines runs a RiseListContent and collects its
// output, and ListLine builds an expected day line from its cells. Most expectations are fixed
// texts; astronomical twilight is compared with the engine called directly, and the horizon times
// with HorizonEventsOf. Several tests read single cells by character position, so they depend on
// the column widths laid down in ListLine.
Standort Wien()
{
    Standort place;
    place.Laenge = -16.37;
    place.Breite = 48.2;
    place.Zeitzone = 1.0;
    place.Ort = QStringLiteral("Wien");
    return place;
}

// Steps may be null; the progress callback is passed in either case and then does nothing.
QStringList Lines(const RiseListContent &content, QVector<int> *steps = nullptr)
{
    QStringList lines;
    content.Fill([&lines](const QString &line) { lines.append(line); },
                 [steps](int step) { if (steps) steps->append(step); });
    return lines;
}

// A list line from its columns, blanks as the engine lays them out.
QString ListLine(const char *date, const char *weekday, const char *moonRise, const char *moonSet,
                 const char *mark, const char *sunRise, const char *sunSet, const char *dusk, const char *dawn)
{
    // Fixes the character positions used below: date at 2, moon at 19 and 28, phase mark at 34,
    // sun at 38 and 47, twilight at 56 and 65. With the four trailing blanks a line is 74
    // characters long. The last two cells take the morning time first, then the evening one.
    return QStringLiteral("  %1 %2    %3    %4 %5   %6    %7    %8    %9    ")
        .arg(date, weekday, moonRise, moonSet, mark, sunRise, sunSet, dusk, dawn);
}

}

TEST(RiseListContent, HeaderLinesAreTheColumnHeads)
{
    EXPECT_EQ(RiseListContent::HeaderLines(),
              QStringList({QStringLiteral("     Datum            Mond                Sonne           Dämmerung"),
                           QStringLiteral("                Auf-/Untergang/Phase  Auf-/Untergang     Ende/Anfang")}));
}

TEST(RiseListContent, EightDaysInWienAreTheEngineLinesThenBlankAndFooter)
{
    const QStringList lines = Lines(RiseListContent(13, 1, 1996, 8, 1.0, 0, Wien()));
    // Eight days, a blank line and five footer lines.
    ASSERT_EQ(lines.size(), 8 + 6);
    EXPECT_EQ(lines[0], ListLine("13.01.1996", "SA", "-----", "10:55", "-", "07:42", "16:24", "07:06", "16:59"));
    EXPECT_EQ(lines[2], ListLine("15.01.1996", "MO", "01:46", "12:00", "-", "07:41", "16:26", "07:05", "17:02"));
    EXPECT_EQ(lines[7], ListLine("20.01.1996", "SA", "07:00", "16:58", "N", "07:37", "16:33", "07:02", "17:09"));
    // The date fills characters 2 to 11. Days 13 to 20 all have two digits, so no padding is
    // needed.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(lines[i].mid(2, 10), QStringLiteral("%1.01.1996").arg(13 + i)) << i;
    EXPECT_EQ(lines.mid(8), QStringList({" ", "  Zeitzone = UTC plus 1.0 Stunde", "  Länge    = 16.37 Ost",
                                         "  Breite   = 48.20 Nord", "  Ort      = Wien",
                                         "  Angaben für bürgerliche Dämmerung"}));
}

TEST(RiseListContent, CountOneGivesOneLineThenBlankAndFiveFooterLines)
{
    const QStringList lines = Lines(RiseListContent(13, 1, 1996, 1, 1.0, 0, Wien()));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("  13.01.1996 SA"));
    // The separating line holds one blank; it is not empty.
    EXPECT_EQ(lines[1], " ");
}

TEST(RiseListContent, AstronomicalTwilightIsEngineKindThree)
{
    const Standort place = Wien();
    // The list is filled before the engine is set up by hand below. The engine keeps its settings
    // between calls, so a later Fill could replace them before the results are read.
    const QStringList lines = Lines(RiseListContent(13, 1, 1996, 1, 1.0, 2, place));
    // Place, zone, time and date have to be set before SUN_CALCULATE, and the result strings read
    // after it.
    SUN_SET_LAENGE(place.Laenge);
    SUN_SET_BREITE(place.Breite);
    SUN_SET_ZEITZONE(1.0);
    SUN_SET_TIME(0.0);
    SUN_SET_TMJ(13, 1, 1996);
    // The list counts twilight kinds from 0, the engine's matching number is one higher: 2 there
    // is 3 here.
    SUN_CALCULATE(3);
    const QString morning = QString::fromLatin1(SUN_GET_AUFGANG_STR());
    const QString evening = QString::fromLatin1(SUN_GET_UNTERGANG_STR());
    EXPECT_EQ(lines[0].mid(56, 5), morning);
    EXPECT_EQ(lines[0].mid(65, 5), evening);
    // 07:06 is the civil time of the same morning, so a list that ignored the kind would fail
    // here.
    EXPECT_NE(morning, "07:06");
    EXPECT_EQ(lines.last(), "  Angaben für astronomische Dämmerung");
}

TEST(RiseListContent, AFullYearListsEveryDayAndCyclesTheTenCursors)
{
    QVector<int> steps;
    const QStringList lines = Lines(RiseListContent(13, 1, 1996, 366, 1.0, 1, Wien()), &steps);
    ASSERT_EQ(lines.size(), 366 + 6);
    // 1996 is a leap year, so day 366 counted from 13 January 1996 is 12 January 1997.
    EXPECT_TRUE(lines[365].startsWith("  12.01.1997 SO")) << lines[365].toStdString();
    EXPECT_EQ(lines.last(), "  Angaben für nautische Dämmerung");
    // One step is reported per day and none for the footer lines.
    ASSERT_EQ(steps.size(), 366);
    EXPECT_EQ(steps.mid(0, 12), QVector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    // The last day has index 365, and the steps run from 0 to 9, so it reports 5.
    EXPECT_EQ(steps.last(), 365 % 10);
}

TEST(RiseListContent, FromRequestReadsTheDialogTexts)
{
    RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 15), -1.0);
    request.Count = QStringLiteral("2");
    // A fresh request has civil twilight chosen. The flag is cleared along with setting the other,
    // so that just one is on.
    request.Civil = 0;
    request.Astronomical = 1;
    const QStringList lines = Lines(RiseListContent::FromRequest(request, Wien()));
    ASSERT_EQ(lines.size(), 2 + 6);
    EXPECT_TRUE(lines[1].startsWith("  16.01.1996 DI"));
    // Index 3 follows two days and the blank line. The zone comes from the request, not from the
    // place, which says 1.0.
    EXPECT_EQ(lines[3], "  Zeitzone = UTC minus 1.0 Stunde");
    EXPECT_EQ(lines.last(), "  Angaben für astronomische Dämmerung");
}

TEST(RiseListContent, FooterNamesZoneCoordinatesPlaceAndTwilight)
{
    // The cases sit on the edges of the wording. Zones 1 and -1 take the singular "Stunde", 0 and
    // the rest the plural. Negative longitudes are east, and 0 counts as east as well; latitude 0
    // counts as south.
    const struct {
        const char *Name;
        double Zone, Laenge, Breite;
        int Kind;
        const char *ZoneLine, *LaengeLine, *BreiteLine, *TwilightLine;
    } cases[] = {
        {"Standartvorgabe", 1, -10, 50, 0, "  Zeitzone = UTC plus 1.0 Stunde", "  Länge    = 10.00 Ost",
         "  Breite   = 50.00 Nord", "  Angaben für bürgerliche Dämmerung"},
        {"Zeitzone 0", 0, 0, 0, 1, "  Zeitzone = UTC plus 0.0 Stunden", "  Länge    = 0.00 Ost",
         "  Breite   = 0.00 Süd", "  Angaben für nautische Dämmerung"},
        {"Zeitzone -1", -1, 5.5, -33.87, 2, "  Zeitzone = UTC minus 1.0 Stunde", "  Länge    = 5.50 West",
         "  Breite   = 33.87 Süd", "  Angaben für astronomische Dämmerung"},
        {"Zeitzone 12", 12, 179.99, 89.9, 0, "  Zeitzone = UTC plus 12.0 Stunden", "  Länge    = 179.99 West",
         "  Breite   = 89.90 Nord", "  Angaben für bürgerliche Dämmerung"},
        {"Zeitzone -5", -5, 77.04, 38.9, 0, "  Zeitzone = UTC minus 5.0 Stunden", "  Länge    = 77.04 West",
         "  Breite   = 38.90 Nord", "  Angaben für bürgerliche Dämmerung"},
    };
    for (const auto &c : cases) {
        Standort place;
        place.Laenge = c.Laenge;
        place.Breite = c.Breite;
        // The case name doubles as the place name, so the place line differs from case to case.
        place.Ort = QString::fromUtf8(c.Name);
        const QStringList footer = RiseListContent(1, 1, 2000, 1, c.Zone, c.Kind, place).FooterLines();
        EXPECT_EQ(footer, QStringList({" ", QString::fromUtf8(c.ZoneLine), QString::fromUtf8(c.LaengeLine),
                                       QString::fromUtf8(c.BreiteLine), "  Ort      = " + place.Ort,
                                       QString::fromUtf8(c.TwilightLine)}))
            << c.Name;
    }
}

// With Vienna's region the list follows the clock: the days before the
// change in UTC+1, a change line, the days after in UTC+2, and the zone
// line names the region and both offsets; the dialog's default zone keeps
// the region, another zone typed in is one fixed offset as without one.
TEST(RiseListContent, ARegionsListFollowsItsClockAcrossTheChange)
{
    Standort place = Wien();
    place.Zeitzonenregion = QStringLiteral("Europe/Vienna");
    RiseListRequest request;
    request.Day = QStringLiteral("26");
    request.Month = QStringLiteral("3");
    request.Year = QStringLiteral("2027");
    request.Count = QStringLiteral("4");
    // Equal to the place's own zone of 1.0, which is what keeps the list on the region's clock.
    request.Zone = QStringLiteral("1");
    const RiseListContent byClock = RiseListContent::FromRequest(request, place);
    const QStringList lines = Lines(byClock);
    const qsizetype change = lines.indexOf(QStringLiteral("  Ab 28.03.2027 Sommerzeit (UTC+2)"));
    // The days 26 and 27 March take indexes 0 and 1. The change line comes next, ahead of the day
    // on which the clock goes forward.
    ASSERT_EQ(change, 2) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("  28.03.2027")));
    EXPECT_TRUE(byClock.OffsetChanges());
    EXPECT_TRUE(lines.contains(QStringLiteral("  Zeitzone = Europe/Vienna (UTC+1, UTC+2)")));
    // The sun rises an hour later on the clock after the change.
    const QString fixedDay = Lines(RiseListContent(29, 3, 2027, 1, 1.0, 0, Wien()))[0];
    // Index 4 is 29 March, because the change line takes up one place. The same sunrise reads
    // 05:39 in a fixed UTC+1.
    EXPECT_EQ(lines[4].mid(38, 5), QStringLiteral("06:39"));
    EXPECT_EQ(fixedDay.mid(38, 5), QStringLiteral("05:39"));

    // Differs from the place's zone, so the region no longer counts and the list equals one for a
    // place without a region.
    request.Zone = QStringLiteral("2");
    const RiseListContent fixed = RiseListContent::FromRequest(request, place);
    EXPECT_FALSE(fixed.OffsetChanges());
    EXPECT_EQ(Lines(fixed), Lines(RiseListContent(26, 3, 2027, 4, 2.0, 0, Wien())));
}

namespace {

// Each point is a direction and a height in degrees. Two points in the same direction make an
// upright edge, so the height jumps to 10 at 60 and back to 0 at 150.
HorizonProfile WallFrom60To150()
{
    return HorizonProfile({{60, 0}, {60, 10}, {150, 10}, {150, 0}});
}

}

TEST(RiseListContent, AProfileAddsTheTimesAboveTheHorizonUnderTheirColumns)
{
    const Standort place = Wien();
    const QStringList plain = Lines(RiseListContent(19, 3, 2027, 3, 1.0, 0, place));
    // An empty profile must leave the list exactly as it is without one.
    EXPECT_EQ(Lines(RiseListContent(19, 3, 2027, 3, 1.0, 0, place, HorizonProfile())), plain);
    const QStringList walled = Lines(RiseListContent(19, 3, 2027, 3, 1.0, 0, place, WallFrom60To150()));
    // One extra line for each of the three days and one at the end of the footer that names the
    // profile.
    ASSERT_EQ(walled.size(), plain.size() + 3 + 1);
    for (int day = 0; day < 3; ++day) {
        // Day lines and horizon lines alternate: day 1 is at index 2, its horizon line at 3.
        const QString engine = walled[2 * day];
        const QString horizon = walled[2 * day + 1];
        EXPECT_EQ(engine, plain[day]);
        EXPECT_TRUE(horizon.startsWith(QStringLiteral(" über dem Horizont "))) << horizon.toStdString();
        // In March the sun rises in the east behind the wall and clears it
        // later; it sets in the west, where the profile is 0.
        const HorizonDayEvents sun = HorizonEventsOf(HorizonBody::Sun, {place.Breite, place.Laenge, 1.0},
                                                     {19 + day, 3, 2027}, WallFrom60To150());
        // Clears is dereferenced below, so the test has to stop here if the sun never gets over
        // the wall.
        ASSERT_TRUE(sun.Clears);
        char buffer[TIME_TOA_SIZE];
        EXPECT_EQ(horizon.mid(38, 5), QString::fromLatin1(TIME_TOA(*sun.Clears, buffer, 0)));
        // Comparing as text works because both times are written as two digits, colon, two digits.
        EXPECT_GT(horizon.mid(38, 5), engine.mid(38, 5));
        EXPECT_EQ(horizon.mid(47, 5), engine.mid(47, 5)) << horizon.toStdString() << "\n" << engine.toStdString();
    }
    // The blank and the old footer follow unchanged, starting at 6 behind three pairs and at 3 in
    // the plain list.
    EXPECT_EQ(walled.mid(6, 6), plain.mid(3, 6));
    EXPECT_TRUE(walled.last().contains(QStringLiteral("Profil des Standorts, 4 Punkte")));
}
