// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListRenewal.h"
#include "satellites/SatelliteUpdateDialog.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/ListDirectory.h"
#include "testsupport/LocalHttpServer.h"
#include "testsupport/MessageRecorder.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Hostile answers to the update dialog's download: each one fails with its
// own reason, in German and in English, and leaves the list as it was.
namespace {

// Two lines, so that a replaced list is easy to tell from this one; the failing downloads must
// leave exactly these bytes.
const QByteArray OldList = "Astra 1KR/1L/1M/1N\t-19.2\r\nThor 7\t0.6\r\n";

QByteArray Elements()
{
    // The test data is found through the environment variable ORTOLAN_SOURCE_DIR. If the file
    // cannot be opened the result is empty, and the tests relying on its contents fail.
    QFile file(qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + QStringLiteral("/orbits/tests/data/geo-elements.tle"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Content(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from one that exists but is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Serve(LocalHttpServer &server)
{
    server.Set("/geo.txt", LocalHttpServer::Ok(Elements()));
    // Each link points to the one before it and /chain1 to the file, so /chainN takes N redirects:
    // /chain2 goes to /chain1 and then to /geo.txt.
    for (int link = 1; link <= 6; ++link)
        server.Redirect("/chain" + QByteArray::number(link),
                        server.Address(link == 1 ? QStringLiteral("/geo.txt") : QStringLiteral("/chain%1").arg(link - 1)));
    server.Redirect("/loop", server.Address(QStringLiteral("/loop")));
    server.Endless("/endless");
    server.HeaderFlood("/flood", 500, 100);
    // Announces 90000 bytes but sends the 1966 of the element file; the expected message quotes
    // both numbers.
    server.Set("/short", LocalHttpServer::Response("200 OK", "Content-Length: 90000\r\n", Elements()));
    server.Set("/negative-length", LocalHttpServer::Response("200 OK", "Content-Length: -5\r\n", Elements()));
    server.Set("/empty", LocalHttpServer::Ok(QByteArray()));
}

// A folder with an old list and the dialog that updates it in place;
// "&Laden" is pressed and waited for.
struct Update
{
    // The initialisers run in the order of the members below. The folder has to be entered and the
    // list written before absoluteFilePath() resolves the relative name, and the dialog needs the
    // finished places. The whole download happens in this constructor.
    explicit Update(const QString &source)
        : entered(folder.Entered() && WriteAll("SATELLIT.DAT", OldList)),
          places(SatelliteListRenewal::PlacesFor(QFileInfo(QStringLiteral("SATELLIT.DAT")).absoluteFilePath(),
                                                 QString())),
          dialog(nullptr, source, places, 2000)
    {
        dialog.show();
        dialog.HandleCommand(TemplateDialog::IdOk);
        // qWait() runs the event loop, without which the download could not proceed. The count
        // ends the wait after about 20 seconds, so a download that hangs fails the checks rather
        // than blocking the run.
        for (int waited = 0; dialog.Downloading() && waited < 20000; waited += 10)
            QTest::qWait(10);
    }

    // Declared first and so destroyed last: the dialog is gone before the folder it writes to.
    ListDirectory folder;
    bool entered;
    SatelliteListRenewal::Places places;
    SatelliteUpdateDialog dialog;
};

}

TEST(SatelliteDownload, FollowsTwoRedirectsEveryTime)
{
    LocalHttpServer server;
    Serve(server);
    // Each attempt gets a new folder and a new dialog but the same server, so an attempt cannot
    // profit from the list the previous one wrote.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Has to be set up before Update, whose constructor already runs the download and any
        // message it causes.
        MessageRecorder messages;
        Update update(server.Address(QStringLiteral("/chain2")).toString());
        ASSERT_TRUE(update.entered);
        EXPECT_TRUE(messages.Seen().isEmpty()) << messages.Texts().join(" | ").toStdString();
        EXPECT_EQ(update.dialog.result(), TemplateDialog::IdOk);
        // The old list has two line ends; nine show that the downloaded elements really replaced
        // it.
        EXPECT_EQ(Content(QStringLiteral("SATELLIT.DAT")).count("\r\n"), 9);
    }
}

TEST(SatelliteDownload, EveryHostileAnswerFailsWithItsReasonInBothLanguages)
{
    LocalHttpServer server;
    Serve(server);
    const struct
    {
        const char *Path;
        QString German;
        QString English;
    } cases[] = {
        {"/chain6", QStringLiteral("zu viele Weiterleitungen"), QStringLiteral("too many redirects")},
        {"/loop", QStringLiteral("zu viele Weiterleitungen"), QStringLiteral("too many redirects")},
        {"/endless", QStringLiteral("größer als 5 MiB"), QStringLiteral("larger than 5 MiB")},
        {"/flood", QStringLiteral("keine brauchbaren Kopfzeilen"), QStringLiteral("no usable header lines")},
        {"/short", QStringLiteral("vorzeitig geschlossen: 1966 von 90000 Bytes"),
         QStringLiteral("closed the connection early: 1966 of 90000 bytes")},
        {"/negative-length", QStringLiteral("keine gültige Länge"), QStringLiteral("no valid length")},
        {"/empty", QStringLiteral("Antwort des Servers ist leer"), QStringLiteral("answer is empty")},
    };
    // German needs no catalogue and goes first. The English one is held by the pointer until the
    // end of its pass, covering all its cases.
    for (const bool english : {false, true}) {
        std::unique_ptr<EnglishCatalogue> catalogue;
        if (english)
            catalogue = std::make_unique<EnglishCatalogue>(QStringLiteral("fetch"));
        for (const auto &c : cases) {
            const QString source = server.Address(QString::fromLatin1(c.Path)).toString();
            MessageRecorder messages;
            Update update(source);
            // Stops the test here unless there is exactly one message; first() below needs at
            // least one.
            ASSERT_EQ(messages.Seen().size(), 1) << c.Path;
            const QString text = messages.Texts().first();
            EXPECT_TRUE(text.contains(source)) << text.toStdString();
            EXPECT_TRUE(text.contains(english ? c.English : c.German)) << text.toStdString();
            // This German word must be gone from the English text, which catches a message
            // translated in its reason but not in its frame.
            EXPECT_EQ(text.contains(QStringLiteral("Bahnelemente")), !english) << text.toStdString();
            EXPECT_EQ(Content(QStringLiteral("SATELLIT.DAT")), OldList) << c.Path;
            // No backup may appear either: a failed download must end before the step that sets
            // the old list aside.
            EXPECT_FALSE(QFile::exists(QStringLiteral("SATELLIT.BAK"))) << c.Path;
            // The dialog must be ready for another try after the failure, so its load button may
            // not stay disabled.
            EXPECT_TRUE(update.dialog.Button(TemplateDialog::IdOk)->isEnabled()) << c.Path;
        }
    }
}
