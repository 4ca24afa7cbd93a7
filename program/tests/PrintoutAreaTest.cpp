// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every result window printed as a user prints it, with the longest place
// name of STAEDTE.DAT and the longest satellite name of SATELLIT.DAT, in
// German and in English, on a printer that keeps margins free: read back
// from the PDF (pdftotext -bbox), every glyph lies inside the printable
// rectangle, and every line of a text window comes out whole.
#include "app/Commands.h"
#include "app/Standort.h"
#include "app/TextPane.h"
#include "app/TextResultWindow.h"
#include "app/TitelWindow.h"
#include "calendar/CalendarRequest.h"
#include "calendar/CalendarWindow.h"
#include "calendar/RiseListRequest.h"
#include "calendar/RiseListWindow.h"
#include "dish/WorldMagneticModel.h"
#include "dishsetup/DishPointingWindow.h"
#include "dishsetup/SunOutageWindow.h"
#include "platform/InterfaceTexts.h"
#include "platform/InterfaceTranslations.h"
#include "platform/Printer.h"
#include "satellites/SatelliteListWindow.h"
#include "satellites/SatelliteRequest.h"
#include "satellites/SatelliteSelection.h"
#include "satellites/SatelliteSkyWindow.h"
#include "sky/PlanetTableWindow.h"
#include "sky/SkyWindow.h"
#include "testsupport/PageCheck.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// What a real printer keeps free at each edge (millimetres).
constexpr double MarginMm = 8.0;
// A point is 1/72 inch and an inch 25.4 mm, so the margin of 8 mm is about 22.68 points.
constexpr double PointsPerMm = 72.0 / 25.4;

QString SourceFile(const QString &name)
{
    // The variable must name the source folder; without it the path starts at "/data/" and
    // LongestLine reports the file. An empty name gives the data folder itself, as the magnetic
    // model below needs it.
    return qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + QStringLiteral("/data/") + name;
}

// The longest first field of a shipped tab-separated list (Latin-1), with
// the rest of its line.
QStringList LongestLine(const QString &name)
{
    QFile file(SourceFile(name));
    // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failure
    // the list comes back empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QStringList longest;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // trimmed also takes the carriage return off a line that ends in CR LF, which would
        // otherwise stick to the last field.
        const QStringList fields = QString::fromLatin1(line).trimmed().split(QLatin1Char('\t'));
        // Lines with fewer than two fields, such as the empty rest after the last line end, are
        // passed over. Of several names of the same length the first one stays.
        if (fields.size() >= 2 && (longest.isEmpty() || fields[0].size() > longest[0].size()))
            longest = fields;
    }
    return longest;
}

struct Word
{
    QRectF Box; // points
    QString Text;
};

struct PdfPage
{
    QSizeF Size; // points
    QList<Word> Words;
};

// A word of pdftotext's HTML as the text it stands for.
QString Unescaped(QString text)
{
    // "&amp;" has to come last: "&amp;lt;" stands for the text "&lt;", and replaced first it would
    // go on to become "<".
    return text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The pages of a PDF with the box of every word.
QList<PdfPage> PdfWords(const QString &path)
{
    // The "-" sends the result to standard output instead of a file.
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    // The coordinates may have a minus sign, so that a word sticking out over the left or top edge
    // is still read and fails the check, instead of being missed.
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    // What follows the last "</page>" has no page head and is skipped below.
    for (const QString &part : html.split(QStringLiteral("</page>"))) {
        const auto head = page.match(part);
        if (!head.hasMatch())
            continue;
        PdfPage result{QSizeF(head.captured(1).toDouble(), head.captured(2).toDouble()), {}};
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const auto m = it.next();
            // The box is built from two opposite corners, (xMin, yMin) and (xMax, yMax), not from
            // a corner and a size.
            result.Words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                                 Unescaped(m.captured(5))});
        }
        pages.append(result);
    }
    return pages;
}

// Sets up the longest names and a printer that writes to a PDF, then lets the tests print window
// after window. CheckText is for windows made of lines, Check for all of them. GoogleTest runs
// SetUp before each test and skips the test's body when an ASSERT in SetUp fails.
class PrintoutArea : public testing::TestWithParam<InterfaceLanguage>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        // Texts is built with the fixture, so the language must already be the parameter's at this
        // point.
        ASSERT_EQ(ShownLanguage(), GetParam());
        Pdf = Folder.filePath(QStringLiteral("druck.pdf"));
        Paper.SetOutputFile(Pdf);
        Paper.SetPrompting(false);
        // The same MarginMm goes into the rectangle in Check, so printer and expectation cannot
        // drift apart.
        Paper.SetPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm));
        const QStringList place = LongestLine(QStringLiteral("STAEDTE.DAT"));
        // Name, latitude, longitude and time zone; the fields are read by index below, so a
        // shorter line must stop here.
        ASSERT_EQ(place.size(), 4);
        Place.Ort = place[0];
        Place.Breite = place[1].toDouble();
        Place.Laenge = place[2].toDouble();
        Place.Zeitzone = place[3].toDouble();
        const QStringList satellite = LongestLine(QStringLiteral("SATELLIT.DAT"));
        SatelliteName = satellite[0];
        SatelliteLongitude = satellite[1].toDouble();
        // A satellite file of that one satellite, for the satellite list.
        SatelliteFile = Folder.filePath(QStringLiteral("SATELLIT.DAT"));
        // The file is closed when `copy` goes out of scope at the end of SetUp, so its content is
        // complete before a window reads it.
        QFile copy(SatelliteFile);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        // Written in the form LongestLine reads: Latin-1, fields parted by a tab. The longitude is
        // copied as text and so is not rounded.
        copy.write(SatelliteName.toLatin1() + '\t' + satellite[1].toLatin1() + "\r\n");
    }

    // Returned by value, so a test can change its copy, as the one with the year 3500 does.
    SkyRequest Sky() const
    {
        return SkyRequest{Place.Laenge, Place.Breite, Place.Zeitzone, Place.Ort, 21.0, 1, 3, 2023};
    }

    // Prints `window` and checks the PDF; `lines` must come out whole.
    void Check(QWidget &window, const char *name, const QStringList &lines)
    {
        window.resize(900, 700);
        window.show();
        // Runs the event loop, so that the resize and show events are handled before the window
        // prints.
        QTest::qWait(10);
        // The windows of a test print to the same file; without this a window that prints nothing
        // would be judged by the PDF of the one before.
        QFile::remove(Pdf);
        auto *result = dynamic_cast<ResultWindow *>(&window);
        // An ASSERT leaves only this method, so the test goes on with its next window.
        ASSERT_TRUE(result) << name;
        ASSERT_TRUE(result->HandleCommand(Cmd::Print)) << name;
        const QList<PdfPage> pages = PdfWords(Pdf);
        ASSERT_FALSE(pages.isEmpty()) << name << ": nothing printed";
        // Gathers the words of all pages without blanks between them: a line may stand on any
        // page, and a piece is found even where pdftotext has split it into several words.
        QString text;
        for (const PdfPage &page : pages) {
            // Half a point of tolerance for rounding: 22.68 - 0.5 gives about 22.18 points at each
            // edge.
            const double margin = MarginMm * PointsPerMm - 0.5;
            // Worked out for each page from its own size, so upright and wide pages are both
            // judged rightly.
            const QRectF printable(margin, margin, page.Size.width() - 2 * margin, page.Size.height() - 2 * margin);
            for (const Word &word : page.Words) {
                EXPECT_TRUE(printable.contains(word.Box))
                    << name << ": \"" << word.Text.toStdString() << "\" at " << word.Box.left() << ".."
                    << word.Box.right() << " x " << word.Box.top() << ".." << word.Box.bottom() << " pt, page "
                    << page.Size.width() << " x " << page.Size.height();
                text += word.Text;
            }
        }
        // The PDF's words come in the order its text runs were drawn, not
        // always line by line: every word of a line must be there.
        for (const QString &line : lines)
            for (const QString &piece : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(text.contains(piece)) << name << ": \"" << piece.toStdString() << "\" of "
                                                  << line.toStdString();
    }

    void CheckText(TextResultWindow &window, const char *name)
    {
        // The lines passed to Check are fetched before Check shows the window itself, so the
        // window gets its size and its events here first. Otherwise they would come from a window
        // that was not yet laid out.
        window.resize(900, 700);
        window.show();
        QTest::qWait(10);
        // The header's lines and the pane's are checked as one list, so a header cut off in print
        // fails as well.
        Check(window, name, window.Header()->LinesInUse() + window.Pane()->Lines());
    }

    // Declared first, so the language is set before the other members are built and stays until
    // they are gone. GoogleTest provides the parameter before it constructs the fixture.
    InterfaceTranslations Texts{GetParam()};
    QTemporaryDir Folder;
    // Lies in Folder and is deleted with it.
    QString Pdf;
    Printer Paper;
    Standort Place;
    QString SatelliteName;
    double SatelliteLongitude = 0;
    QString SatelliteFile;
};

}

void PrintTo(InterfaceLanguage language, std::ostream *out)
{
    *out << (language == InterfaceLanguage::English ? "English" : "German");
}

TEST_P(PrintoutArea, TextWindowsKeepEveryLineWholeInsideThePrintableArea)
{
    // Pins the longest names of the shipped lists: when a list changes, this says so before a
    // print is judged with other names than expected.
    ASSERT_EQ(Place.Ort.size(), 21) << Place.Ort.toStdString();
    ASSERT_EQ(SatelliteName, QStringLiteral("AzerSpace 1/Africasat 1a"));

    PlanetTableWindow planets(nullptr, &Paper, Sky());
    CheckText(planets, "Planetentabelle");
    // A copy of the request with a year far off, to print what the window shows outside its years.
    SkyRequest far = Sky();
    far.Year = 3500;
    PlanetTableWindow outside(nullptr, &Paper, far);
    CheckText(outside, "Planetentabelle ausserhalb der Jahre");

    SunOutageRequest outage;
    outage.Latitude = Place.Breite;
    outage.Longitude = Place.Laenge;
    outage.Zone = Place.Zeitzone;
    outage.SatelliteLongitude = SatelliteLongitude;
    outage.Year = 2024;
    SunOutageWindow outages(nullptr, &Paper, outage, SatelliteName, Place.Ort);
    CheckText(outages, "Sonnenstörungen");

    DishPointingRequest pointing;
    pointing.Latitude = Place.Breite;
    pointing.Longitude = Place.Laenge;
    pointing.Zone = Place.Zeitzone;
    pointing.SatelliteLongitude = SatelliteLongitude;
    pointing.Day = 1;
    pointing.Month = 3;
    pointing.Year = 2025;
    // Declared before the window that is given it, and so destroyed after it. The empty name makes
    // SourceFile return the data folder.
    const WorldMagneticModel model(SourceFile(QString()).toStdString(), GetParam());
    DishPointingWindow dish(nullptr, &Paper, pointing, model, SatelliteName, Place.Ort);
    CheckText(dish, "Antennenausrichtung");

    // Reads the file written in SetUp, so the list prints the longest satellite name.
    SatelliteListWindow satellites(nullptr, QStringLiteral("Satellitenliste"), &Paper, SatelliteFile, Place);
    CheckText(satellites, "Satellitenliste");

    // This request takes its numbers as texts, the zone as a whole number.
    RiseListRequest rise;
    rise.Year = QStringLiteral("2023");
    rise.Month = QStringLiteral("3");
    rise.Day = QStringLiteral("1");
    rise.Count = QStringLiteral("3");
    rise.Zone = QString::number(int(Place.Zeitzone));
    RiseListWindow list(nullptr, QStringLiteral("Auf- und Untergangszeiten"), &Paper, rise, Place);
    CheckText(list, "Auf- und Untergangszeiten");
}

// These windows have no lines to compare, so the list is empty: the test shows that something was
// printed and that each word found lies inside the margins, not that a label is complete.
TEST_P(PrintoutArea, GraphicWindowsKeepEveryGlyphInsideThePrintableArea)
{
    SkyWindow sky(nullptr, QStringLiteral("Himmel"), &Paper, Sky());
    Check(sky, "Himmel", {});

    SatelliteSelection selection;
    selection.SatelliteName = SatelliteName;
    selection.SatelliteLongitude = SatelliteLongitude;
    // Combines place and time from Sky() with the satellite of the longest name.
    SatelliteSkyWindow satellite(nullptr, QStringLiteral("Satellit"), &Paper, MakeSatelliteRequest(Sky(), selection));
    Check(satellite, "Satellitenhimmel", {});

    CalendarRequest month;
    month.Month = QStringLiteral("3");
    month.Year = QStringLiteral("2023");
    CalendarWindow calendar(nullptr, QStringLiteral("Kalender"), &Paper, nullptr, month, Place);
    Check(calendar, "Kalender", {});
}

// Runs both tests once per language.
INSTANTIATE_TEST_SUITE_P(Languages, PrintoutArea,
                         testing::Values(InterfaceLanguage::German, InterfaceLanguage::English),
                         [](const testing::TestParamInfo<InterfaceLanguage> &info) {
                             // The name ends the test's full name, as in
                             // Languages/PrintoutArea.<test>/German, and can be used to filter for
                             // one language.
                             return info.param == InterfaceLanguage::English ? "English" : "German";
                         });
