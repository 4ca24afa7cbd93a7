// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "dish/WorldMagneticModel.h"
#include "sunoutage/DishPointingWindow.h"
#include "sunoutage/SunOutageWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Tells the platform that the texts are shown in English, as the
// platform's own catalogue does.
class EnglishShown : public QTranslator
{
public:
    // Answers a single lookup, "de" in the context "InterfaceLanguage". The null string for
    // everything else means "not found", so Qt goes on to the translators installed earlier.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "InterfaceLanguage" && QByteArray(source) == "de" ? QStringLiteral("en")
                                                                                        : QString();
    }
    // No catalogue is loaded into this translator, so the inherited answer would be true, and
    // installTranslator returns false for an empty translator.
    bool isEmpty() const override { return false; }
};

// The folder's English catalogue installed for one test.
class EnglishSunOutage : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here leaves SetUp before anything is installed, and the test body is not run.
        ASSERT_TRUE(Catalogue.load(QStringLiteral(":/translations/sunoutage_en.qm")));
        QCoreApplication::installTranslator(&Catalogue);
        // Qt asks the translator installed last first, so this one is consulted before the
        // catalogue.
        QCoreApplication::installTranslator(&Shown);
    }
    void TearDown() override
    {
        // The application does not own the translators. Taking them out here also lets later tests
        // in the process start without English.
        QCoreApplication::removeTranslator(&Shown);
        QCoreApplication::removeTranslator(&Catalogue);
    }

    QTranslator Catalogue;
    EnglishShown Shown;
};

struct Entry
{
    QString Context;
    QString Source;
    QString Translation;
};

// The entries of a translation file.
std::vector<Entry> Entries(const QString &path)
{
    QFile file(path);
    // ASSERT macros need a function returning void, so a failed open is only recorded here; the
    // caller stops on the empty list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    Entry entry;
    // readNextStartElement also returns false at each closing tag. The atEnd check carries the
    // walk on past it, up and out of nested elements, to the next message or context.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // Relies on the order in the file: a context's name comes before its messages, and in each
        // message the source comes before the translation that completes the entry.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            entry = {context, xml.readElementText(), QString()};
        else if (xml.name() == u"translation") {
            entry.Translation = xml.readElementText();
            entries.push_back(entry);
        }
    }
    return entries;
}

SunOutageRequest OutageFromWien()
{
    SunOutageRequest request;
    request.Latitude = 48.2;
    // Longitudes count west as positive: Vienna at 16.37° east is -16.37, and the satellite at
    // 19.2° east is -19.2.
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = -19.2;
    request.Year = 2024;
    return request;
}

// The same place and satellite as the outage search, but for one day instead of a whole year.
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
    OutageCsv() : SunOutageWindow(nullptr, nullptr, OutageFromWien(), QStringLiteral("Astra"), QStringLiteral("Wien")) {}
    // The CSV comes as UTF-8 bytes; decoding it keeps signs such as "°" comparable with the
    // expected texts.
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
    const std::vector<Entry> entries = Entries(QStringLiteral(ORTOLAN_SOURCE_DIR "/sunoutage/translations/sunoutage_en.ts"));
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(entries.empty());
    for (const Entry &e : entries) {
        EXPECT_FALSE(e.Translation.isEmpty()) << e.Source.toStdString();
        // Looks the text up through the installed translators, so a compiled catalogue that lags
        // behind the translation file shows up here.
        EXPECT_EQ(QCoreApplication::translate(e.Context.toUtf8(), e.Source.toUtf8()), e.Translation) << e.Source.toStdString();
    }
}

TEST_F(EnglishSunOutage, OutageAndPointingWindowsSpeakEnglish)
{
    OutageCsv outage;
    outage.show();
    // Declared before the window that is given it, and so destroyed after it.
    const WorldMagneticModel model(ORTOLAN_SOURCE_DIR "/data");
    PointingCsv pointing(model);
    pointing.show();
    struct Case
    {
        const char *Name;
        QString Shown;
        QString Expected;
    };
    // The direction follows from the requests: the satellite stands 19.2 - 16.37 = 2.83° east of
    // Vienna, and atan(tan 2.83° / sin 48.2°) gives 3.79° from south. For the CSV texts only the
    // first row, up to the first CR LF, is compared.
    const Case cases[] = {
        {"OutageTitle", outage.windowTitle(), QStringLiteral("Sun outages for Astra at Wien 2024")},
        {"OutageHeader", outage.Header()->GetLine(4), QStringLiteral("  Date          Start     Middle    End       Separation")},
        {"OutageCsv", outage.Text().section(QStringLiteral("\r\n"), 0, 0),
         QStringLiteral("Date;Start (UTC+1);Closest approach (UTC+1);End (UTC+1);Smallest separation (°)")},
        {"PointingTitle", pointing.windowTitle(), QStringLiteral("Dish pointing for Astra at Wien")},
        {"PointingLine", pointing.Pane()->Lines().value(2), QStringLiteral("  Direction        = 3.79° East (from south)")},
        {"PointingCsv", pointing.Text().section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Quantity;Value;Unit")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Name;
    // Nothing the windows show is left in German.
    QStringList shown = outage.Header()->LinesInUse() + outage.Pane()->Lines() + pointing.Pane()->Lines();
    for (const QString &line : shown) {
        // The blank in "Satellit " matters, since the English "Satellite" contains the German
        // word. The search is case-sensitive, so "Nord" is found only with its capital.
        for (const char *word : {"Ost", "Süd", "Nord", "Höhe", "Satellit ", "Sonne", "Richtung", "Uhrzeigersinn", "Keule"})
            EXPECT_FALSE(line.contains(QString::fromUtf8(word))) << line.toStdString();
    }
}
