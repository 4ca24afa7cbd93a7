// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Standort.h"
#include "app/StatusWindow.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "calendar/CalendarDialog.h"
#include "calendar/CalendarWindow.h"
#include "calendar/DayPanelText.h"
#include "calendar/MonthGrid.h"
#include "calendar/RiseListContent.h"
#include "calendar/RiseListDialog.h"
#include "calendar/RiseListWindow.h"
#include "platform/InterfaceTexts.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/QStringPrinter.h"
#include "text/EngineWords.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks that the calendar's words, lists, windows, dialogs and CSV come out in English without
// losing the layout of the German engine lines. The fixture CalendarInEnglish installs three
// catalogues before each of its tests, and two tests take the platform catalogue out again to read
// the German from the same calls. CalendarInGerman stands outside the fixture because it needs
// German to stay the shown language. Wien supplies days with ordinary rises and sets, North days
// on which the sun does neither.
Standort Wien()
{
    Standort wien;
    // Longitude counts positive to the west, so -16.37 is printed as "16.37 East" in the footer.
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    wien.Ort = QStringLiteral("Wien");
    return wien;
}

Standort North()
{
    Standort north;
    north.Laenge = -20;
    // At 70 degrees north the sun stays up on 21 June and down on 21 December; the polar tests
    // need a latitude that far north.
    north.Breite = 70;
    north.Zeitzone = 1;
    north.Ort = QStringLiteral("Tromsø");
    return north;
}

// A list window that gives its CSV file's text.
class CsvListWindow : public RiseListWindow
{
public:
    using RiseListWindow::RiseListWindow;
    QByteArray CsvText() const { return CsvFileText(); }
};

// Collects what Fill hands out line by line: first the lines of the days, then a blank line and
// the footer. Index 0 is therefore the first day asked for.
QStringList ListLines(const RiseListContent &content)
{
    QStringList lines;
    content.Fill([&lines](const QString &line) { lines << line; });
    return lines;
}

// The calendar's texts with the English catalogue installed and English
// told as the shown language.
class CalendarInEnglish : public testing::Test
{
protected:
    // The catalogues are members, so they are installed before this runs. A failed ASSERT here
    // keeps the test body from running, so no test compares texts in the wrong language.
    void SetUp() override
    {
        ASSERT_TRUE(Catalogue.IsLoaded());
        ASSERT_EQ(ShownLanguage(), InterfaceLanguage::English);
    }

    EnglishCatalogue Catalogue{QStringLiteral("calendar")};
    EnglishCatalogue App{QStringLiteral("app")};
    // Held in an optional so that a test can drop it with reset() and put it back with emplace().
    // Without it the shown language is German, even while the calendar catalogue stays installed.
    // It is built in place, so the catalogue is neither copied nor moved.
    std::optional<EnglishCatalogue> Platform{std::in_place, QStringLiteral("platform")};
};

}

TEST_F(CalendarInEnglish, MonthsWeekdaysAndTwilightsAreEnglish)
{
    EXPECT_EQ(MonthGrid::MonthName(1), "January");
    EXPECT_EQ(MonthGrid::MonthName(3), "March");
    EXPECT_EQ(MonthGrid::MonthName(12), "December");
    // A month past 12 gives an empty string instead of an error.
    EXPECT_EQ(MonthGrid::MonthName(13), QString());
    QStringList heads;
    // Weekday columns count from 1, which is Monday, while the twilight kinds below count from 0.
    for (int column = 1; column <= 7; ++column)
        heads << MonthGrid::WeekdayHead(column);
    EXPECT_EQ(heads, QStringList({"MO", "TU", "WE", "TH", "FR", "SA", "SU"}));
    EXPECT_EQ(TwilightWord(0), "civil");
    EXPECT_EQ(TwilightWord(1), "nautical");
    EXPECT_EQ(TwilightWord(2), "astronomical");
}

TEST_F(CalendarInEnglish, RiseListHeadsLinesAndFooterKeepTheirColumns)
{
    const QStringList heads = RiseListContent::HeaderLines();
    EXPECT_EQ(heads, QStringList({"     Date             Moon                Sun             Twilight",
                                  "                Rise/Set/Phase        Rise/Set           Dawn/Dusk"}));
    // The arguments are day, month, year, number of days, zone, twilight kind and place; kind 2 is
    // the astronomical one.
    const QStringList lines = ListLines(RiseListContent(13, 1, 1996, 2, 1.0, 2, Wien()));
    // Two days, then six more lines: the blank one and five of footer.
    ASSERT_EQ(lines.size(), 2 + 6);
    // 13.01.1996 becomes 1996-01-13. Both are ten characters wide, so the columns behind the date
    // stay under their heads.
    EXPECT_TRUE(lines[0].startsWith("  1996-01-13 SA    -----    10:55 -   07:42    16:24")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("  1996-01-14 SU    00:37    11:25 -   07:41    16:25")) << lines[1].toStdString();
    EXPECT_EQ(lines.mid(2), QStringList({" ", "  Time zone = UTC plus 1.0 hour", "  Longitude = 16.37 East",
                                         "  Latitude  = 48.20 North", "  Place     = Wien",
                                         "  Times for astronomical twilight"}));
    // FooterLines works without a Fill before it. The sign of the zone turns into a word and the
    // number is printed without it: -5.0 gives "minus 5.0 hours", while 1.0 above takes the
    // singular "hour". Index 0 is the blank line, so the zone is at 1.
    const QStringList west = RiseListContent(1, 1, 1996, 1, -5.0, 0, Standort{}).FooterLines();
    EXPECT_EQ(west[1], "  Time zone = UTC minus 5.0 hours");
}

TEST_F(CalendarInEnglish, PolarDaysSayAlwaysInTheEngineColumnsOfTheSameWidth)
{
    struct Case
    {
        const char *Name;
        int Day, Month;
        // The expected cell with its padding, because the blanks around the words are what keeps
        // the later columns in place.
        const char *Sun;
    };
    const Case cases[] = {
        {"midnight sun", 21, 6, "  always light    "},
        {"polar night", 21, 12, " always dark     "},
    };
    for (const Case &c : cases) {
        const QString english = ListLines(RiseListContent(c.Day, c.Month, 1996, 1, 1.0, 0, North()))[0];
        // Dropping the catalogue makes the same call give the German line. The English one has to
        // be fetched before this.
        Platform.reset();
        const QString german = ListLines(RiseListContent(c.Day, c.Month, 1996, 1, 1.0, 0, North()))[0];
        // Puts English back for the next case; otherwise its "english" line would be German.
        Platform.emplace(QStringLiteral("platform"));
        EXPECT_TRUE(german.contains("immer")) << c.Name << german.toStdString();
        EXPECT_FALSE(english.contains("immer")) << c.Name << english.toStdString();
        EXPECT_TRUE(english.contains(QString::fromUtf8(c.Sun))) << c.Name << english.toStdString();
        // Equal length shows that the replaced words were padded to the width of the German ones.
        EXPECT_EQ(english.size(), german.size()) << c.Name;
    }
}

TEST_F(CalendarInEnglish, EngineWordsAreMappedInPlace)
{
    struct Case
    {
        const char *Name, *Engine, *English;
    };
    // Each word is replaced within its own column. "immer unsichtbar" and three blanks take 19
    // characters, as do "never visible" and six. The year -500 keeps its date as written, yet its
    // weekday still changes. DO and SO in the footer belong to a place name and must not be taken
    // for weekdays.
    const Case lines[] = {
        {"sunday", "  14.01.1996 SO    00:37    11:25 -   ", "  1996-01-14 SU    00:37    11:25 -   "},
        {"tuesday", "  16.01.1996 DI    ", "  1996-01-16 TU    "},
        {"wednesday", "  17.01.1996 MI    ", "  1996-01-17 WE    "},
        {"thursday", "  18.01.1996 DO    ", "  1996-01-18 TH    "},
        {"year before 1", "  01.01.-500 DO    ", "  01.01.-500 TH    "},
        {"moon never up", "  01.01.1996 MO    immer unsichtbar   07:42",
         "  1996-01-01 MO    never visible      07:42"},
        {"moon always up", "  01.01.1996 MO    immer sichtbar     07:42",
         "  1996-01-01 MO    always visible     07:42"},
        {"full moon", "  24.01.1996 MI V  17:07", "  1996-01-24 WE F  17:07"},
        {"footer untouched", "  Ort      = DO SO", "  Ort      = DO SO"},
    };
    for (const Case &c : lines)
        EXPECT_EQ(RiseListLine(c.Engine, InterfaceLanguage::English), c.English) << c.Name;
    // The marks are five characters wide like a time, so " i.s " can become " a.v " without moving
    // anything.
    const Case times[] = {{"up all day", " i.s ", " a.v "}, {"down all day", " n.s ", " n.v "},
                          {"no event", " --- ", " --- "}, {"time", "07:42", "07:42"}};
    for (const Case &c : times)
        EXPECT_EQ(RiseSetTime(c.Engine, InterfaceLanguage::English), c.English) << c.Name;
}

// Not a TEST_F, since the fixture would install the platform catalogue and switch the language to
// English. With only the calendar catalogue loaded, lines and marks must pass through unchanged.
TEST(CalendarInGerman, EngineWordsStayAsTheEngineWroteThem)
{
    EnglishCatalogue catalogue(QStringLiteral("calendar"));
    ASSERT_EQ(ShownLanguage(), InterfaceLanguage::German);
    EXPECT_EQ(RiseListLine("  14.01.1996 SO V  immer sichtbar    ", ShownLanguage()),
              "  14.01.1996 SO V  immer sichtbar    ");
    EXPECT_EQ(RiseSetTime(" i.s ", ShownLanguage()), " i.s ");
}

TEST_F(CalendarInEnglish, DayPanelLinesAndMarks)
{
    // The panel text is one string with CR LF between its five lines. Labels are padded to 15
    // characters and followed by a colon and a blank, so the value starts at index 17.
    const QStringList wien = DayPanelText(13, 1, 1996, Wien()).split("\r\n");
    ASSERT_EQ(wien.size(), 5);
    EXPECT_EQ(wien[0], "Sunrise        : 07:42");
    EXPECT_EQ(wien[1], "Sunset         : 16:24");
    // The moon does not rise on this day; the list shows the same gap as "-----".
    EXPECT_EQ(wien[2], "Moonrise       :  --- ");
    EXPECT_EQ(wien[3], "Moonset        : 10:55");
    EXPECT_TRUE(wien[4].startsWith("Day length     : ")) << wien[4].toStdString();
    EXPECT_TRUE(DayPanelText(21, 6, 1996, North()).startsWith("Sunrise        :  a.v \r\nSunset         :  a.v \r\n"));
    EXPECT_TRUE(DayPanelText(21, 12, 1996, North()).startsWith("Sunrise        :  n.v \r\nSunset         :  n.v \r\n"));
    EXPECT_EQ(DayPanelHeading(13, 1, 1996), "Saturday, 13 Jan 1996");
    EXPECT_EQ(DayPanelHeading(17, 9, 2025), "Wednesday, 17 Sep 2025");
}

// Gathers the texts of windows, panes, status line and dialog templates into one list and asks the
// catalogue for German among them. Comparing with an empty list makes a failure print the texts
// concerned.
TEST_F(CalendarInEnglish, WindowsShowNoGermanText)
{
    StatusWindow status(nullptr, QStringLiteral("Ortolan"));
    CalendarWindow calendar(nullptr, QCoreApplication::translate("CalendarCommands", "Kalender"), nullptr, &status,
                            CalendarRequest{QStringLiteral("5"), QStringLiteral("2026")}, Wien());
    calendar.show();
    EXPECT_EQ(calendar.windowTitle(), "Calendar for May 2026");

    RiseListRequest request = FreshRiseListRequest(QDate(1996, 1, 13), 1.0);
    request.Count = QStringLiteral("40");
    RiseListWindow list(nullptr, QCoreApplication::translate("CalendarCommands", "Liste mit Auf-/Untergangszeiten"),
                        nullptr, request, Wien());
    list.show();
    EXPECT_EQ(list.windowTitle(), "List of Rise/Set Times");

    // The two days are chosen for their marks: 13 January has a missing moonrise, 21 June in the
    // north a sun that never sets.
    QStringList shown{calendar.windowTitle(), list.windowTitle(), list.Header()->GetLine(0), list.Header()->GetLine(1),
                      DayPanelText(13, 1, 1996, Wien()), DayPanelText(21, 6, 1996, North())};
    shown << list.Pane()->Lines();
    for (int month = 1; month <= 12; ++month)
        shown << MonthGrid::MonthName(month);
    for (int column = 1; column <= 7; ++column)
        shown << MonthGrid::WeekdayHead(column);
    {
        // The status text is read while the dialog is still alive; the block ends the dialog
        // before the templates are looked at.
        RiseListDialog dialog(nullptr, &status, QStringLiteral("Wien"), request);
        shown << status.Text();
    }
    shown << TranslatedTemplateTexts(CalendarDialog::Template()) << TranslatedTemplateTexts(RiseListDialog::Template());
    EXPECT_EQ(Catalogue.GermanIn(shown), QStringList());
    // This text reads the same in both languages, and its leading blanks must survive the
    // translation.
    EXPECT_EQ(QCoreApplication::translate("CalendarWindow", "      Information"), "      Information");
}

TEST_F(CalendarInEnglish, DialogTemplatesAreEnglishWithTheirOwnAccelerators)
{
    // Pointers, because an initializer list cannot hold references to the two templates.
    for (const DialogTemplate *dialog : {&CalendarDialog::Template(), &RiseListDialog::Template()}) {
        const QStringList texts = TranslatedTemplateTexts(*dialog);
        EXPECT_EQ(SharedMnemonics(texts), QStringList()) << dialog->Name.toStdString() << texts.join('|').toStdString();
        EXPECT_EQ(Catalogue.GermanIn(texts), QStringList()) << dialog->Name.toStdString();
    }
    EXPECT_EQ(TranslatedTemplateTexts(CalendarDialog::Template()),
              QStringList({"Calendar", "&Month", "&Year", "&OK", "&Help", "&Cancel"}));
    // Twelve accelerators without a repeat: C belongs to Cancel, so Civil takes I, and N belongs
    // to Nautical, so the number of days takes B.
    EXPECT_EQ(TranslatedTemplateTexts(RiseListDialog::Template()),
              QStringList({"Rise/Set Times", "&Year", "&Month", "&Day", "Time &zone", "T&wilight", "C&ivil",
                           "&Nautical", "A&stronomical", "Num&ber of days", "&OK", "&Cancel", "&Help"}));
}

TEST_F(CalendarInEnglish, CsvIsInTheShownLanguageWithARowForEveryLine)
{
    // The CSV is read from the engine's German lines; English cells must not cost it a row.
    CsvListWindow list(nullptr, QStringLiteral("List"), nullptr, FreshRiseListRequest(QDate(1996, 6, 21), 1.0),
                       North());
    list.show();
    // The text is built anew at each call, so one window gives both languages, depending on the
    // catalogue installed at that moment.
    const QByteArray english = list.CsvText();
    Platform.reset();
    const QByteArray german = list.CsvText();
    // The separator changes with the language too: commas in English, semicolons in German.
    EXPECT_TRUE(english.startsWith("Date,Weekday,")) << english.left(80).toStdString();
    EXPECT_TRUE(german.startsWith("Datum;Wochentag;")) << german.left(80).toStdString();
    EXPECT_TRUE(english.contains(",always light,")) << english.toStdString();
    EXPECT_FALSE(english.contains("immer")) << english.toStdString();
    EXPECT_TRUE(english.contains("1996-06-23,SU,")) << "Sunday";
    EXPECT_TRUE(german.contains("1996-06-23;SO;")) << "Sonntag";
    // One head row and ten days, the count a fresh request brings along. A line that could not be
    // read back would make this number smaller.
    EXPECT_EQ(english.count('\n'), 1 + 10);
    EXPECT_EQ(german.count('\n'), 1 + 10);
}
