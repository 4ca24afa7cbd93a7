// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ElementDownload.h"

#include "testsupport/LocalHttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Runs ElementDownload against an HTTP server on this machine whose paths each give one kind of
// answer: good, cut short, too big, stalled, redirected or without end. Serve sets up the answers,
// Download carries one address through to its single signal, and the parameterised cases compare
// the failure message in both languages. The later tests drive the object directly, to cancel it
// or to use it again after a failure. Where the server has to keep sending while the test waits,
// ServingThread gives it a thread of its own.
const QByteArray ElementText = "ASTRA 1KR\n"
                               "1 29055U 06012A   24100.50000000  .00000000  00000-0  00000-0 0  9990\n"
                               "2 29055   0.0500 100.0000 0002000 200.0000 300.0000  1.00270000 10000\n";

// A chain of `count` redirects from /chain<count> down to /chain1, which
// redirects to `last`.
void Chain(LocalHttpServer &server, int count, const QString &last)
{
    // Link 1 goes to `last` and each other link to the one below it: /chain3 leads to /chain2,
    // /chain1 and then `last`, which makes three redirects.
    for (int link = 1; link <= count; ++link)
        server.Redirect("/chain" + QByteArray::number(link),
                        server.Address(link == 1 ? last : QStringLiteral("/chain%1").arg(link - 1)));
}

// The answers of the cases below.
void Serve(LocalHttpServer &server)
{
    using S = LocalHttpServer;
    const QByteArray length = "Content-Length: ";
    server.Set("/good", S::Ok(ElementText));
    // Announces 5000 bytes and sends the 150 of ElementText (10 for the name line, 70 for each
    // element line with its line end); the expected message names both numbers.
    server.Set("/truncated", S::Response("200 OK", length + "5000\r\n", ElementText));
    // The body is only 150 bytes, so that the announced 6 MiB alone must lead to the refusal.
    server.Set("/announced-too-big",
               S::Response("200 OK", length + QByteArray::number(6 * 1024 * 1024) + "\r\n", ElementText));
    // No length announced: the size shows only while it comes in.
    server.Set("/too-big", S::Response("200 OK", QByteArray(), QByteArray(6 * 1024 * 1024, 'x')));
    // A length that is a number but cannot be one of an answer; the message is expected to quote
    // it.
    server.Set("/negative-length", S::Response("200 OK", length + "-5\r\n", ElementText));
    server.Set("/empty", S::Ok(QByteArray()));
    server.Set("/no-content", S::Response("204 No Content", QByteArray(), QByteArray()));
    // An interim answer that no final one follows, so there is a status line but no result.
    server.Set("/interim", "HTTP/1.1 100 Continue\r\n\r\n");
    // The header is complete and promises 1000 bytes, but none of them comes; this is for the
    // stall time, and it keeps a download open for the cancel test.
    server.Stall("/slow", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    server.Redirect("/redirect-good", server.Address(QStringLiteral("/good")));
    server.Set("/redirect-ftp",
               S::Response("302 Found", "Location: ftp://127.0.0.1/geo.txt\r\n" + length + "0\r\n", QByteArray()));
    // The loops also vary the status, so that 301, 307 and 308 are followed as redirects and
    // counted.
    server.Redirect("/loop", server.Address(QStringLiteral("/loop")), "301 Moved Permanently");
    server.Redirect("/ping", server.Address(QStringLiteral("/pong")), "307 Temporary Redirect");
    server.Redirect("/pong", server.Address(QStringLiteral("/ping")), "308 Permanent Redirect");
    // One call registers /chain1 to /chain6: the first five must be followed, the sixth must be
    // refused.
    Chain(server, 6, QStringLiteral("/good"));
    server.Endless("/endless");
    // Three header blocks that do end, with many lines or one oversized line, are expected to be
    // refused as unusable. The one of /flood has no end and is expected to run into the stall time
    // instead.
    server.HeaderFlood("/many-headers", 500, 100);
    server.HeaderFlood("/long-header", 1, 80 * 1024);
    server.HeaderFlood("/huge-header", 1, 200 * 1024);
    server.EndlessHeaders("/flood");
    // Data keeps coming, so the stall time does not end this one; only the deadline for the whole
    // download does.
    server.Drip("/drip", S::Ok(ElementText), 50);
}

// What one download came to: Bytes is filled only after Finished, Message only after Failed.
struct Outcome
{
    bool Finished = false;
    QByteArray Bytes;
    QString Message;
    qint64 Milliseconds = 0;
};

// Runs one download to its answer and returns that. It may be called with the server in the same
// thread, because the waiting below keeps the event loop going for both.
Outcome Download(const QUrl &address, int stallTime = ElementDownload::StallTime,
                 int deadline = ElementDownload::Deadline)
{
    ElementDownload download(nullptr, stallTime, ElementDownload::MaximumSize, deadline);
    // Both spies are connected before Start, so that a signal sent from within Start is counted
    // too.
    QSignalSpy finished(&download, &ElementDownload::Finished);
    QSignalSpy failed(&download, &ElementDownload::Failed);
    QElapsedTimer clock;
    clock.start();
    download.Start(address);
    // QSignalSpy::wait watches one signal, but either may come here, so both are polled. After 20
    // seconds the loop gives up; with no signal at all the count below is then 0 instead of 1, and
    // the test fails rather than hangs.
    while (finished.isEmpty() && failed.isEmpty() && clock.elapsed() < 20000)
        QTest::qWait(10);
    Outcome outcome;
    outcome.Milliseconds = clock.elapsed();
    outcome.Finished = !finished.isEmpty();
    if (outcome.Finished)
        outcome.Bytes = finished.first().first().toByteArray();
    if (!failed.isEmpty())
        outcome.Message = failed.first().first().toString();
    // Exactly one answer, also a while after the first.
    QTest::qWait(50);
    EXPECT_EQ(finished.size() + failed.size(), 1) << address.toString().toStdString();
    EXPECT_FALSE(download.Running());
    return outcome;
}

// One refused answer: the server's path and the part of the message expected in each language.
// Name becomes part of the test's name, where GoogleTest takes only ASCII letters, digits and
// underscores, hence "ue" for "ü".
struct FailureCase
{
    const char *Name;
    QString Path;
    QString Reason;
    QString English;
};

class Failures : public testing::TestWithParam<FailureCase>
{
};

// Each case in German and with the fetch library's English catalogue.
TEST_P(Failures, NameTheAddressAndTheReasonInBothLanguages)
{
    LocalHttpServer server;
    Serve(server);
    const QUrl address = server.Address(GetParam().Path);
    // The source texts are German, so the first round needs no translator.
    for (const bool english : {false, true}) {
        QTranslator catalogue;
        if (english) {
            // Without the catalogue the second round would be given German words and fail for a
            // misleading reason, so the test stops here.
            ASSERT_TRUE(catalogue.load(QStringLiteral(":/translations/fetch_en.qm")));
            QCoreApplication::installTranslator(&catalogue);
        }
        // The short times keep the suite quick and appear in the expected words: 1000 ms as "1
        // Sekunden" for the stall time, 3000 ms as "3 Sekunden" for the deadline.
        const Outcome outcome = Download(address, 1000, 3000);
        // The message is already made, so the translator can go before the checks. In the German
        // round none was installed, and the call changes nothing.
        QCoreApplication::removeTranslator(&catalogue);
        const QString reason = english ? GetParam().English : GetParam().Reason;
        EXPECT_FALSE(outcome.Finished);
        EXPECT_TRUE(outcome.Message.contains(address.toDisplayString())) << outcome.Message.toStdString();
        EXPECT_TRUE(outcome.Message.contains(reason)) << outcome.Message.toStdString();
        // These words belong to the sentence around the reason. Their absence in English shows
        // that this sentence was translated too, not just the reason.
        EXPECT_EQ(outcome.Message.contains(QStringLiteral("geladen werden")), !english) << outcome.Message.toStdString();
    }
}

// Two rows rest on what Serve leaves out or repeats: /missing is not registered and gives 404,
// while /loop and /ping go round until the limit on redirects stops them, with the same message as
// the six links of /chain6.
INSTANTIATE_TEST_SUITE_P(
    LocalServer, Failures,
    testing::Values(
        FailureCase{"Abgebrochen", QStringLiteral("/truncated"), QStringLiteral("vorzeitig geschlossen: 150 von 5000 Bytes"),
                    QStringLiteral("closed the connection early: 150 of 5000 bytes")},
        FailureCase{"AngekuendigtZuGross", QStringLiteral("/announced-too-big"), QStringLiteral("größer als 5 MiB"),
                    QStringLiteral("larger than 5 MiB")},
        FailureCase{"ZuGross", QStringLiteral("/too-big"), QStringLiteral("größer als 5 MiB"),
                    QStringLiteral("larger than 5 MiB")},
        FailureCase{"OhneEnde", QStringLiteral("/endless"), QStringLiteral("größer als 5 MiB"),
                    QStringLiteral("larger than 5 MiB")},
        FailureCase{"NegativeLaenge", QStringLiteral("/negative-length"), QStringLiteral("keine gültige Länge der Antwort („-5“)"),
                    QStringLiteral("no valid length of the answer (\"-5\")")},
        FailureCase{"Leer", QStringLiteral("/empty"), QStringLiteral("Antwort des Servers ist leer"),
                    QStringLiteral("answer is empty")},
        FailureCase{"OhneInhalt", QStringLiteral("/no-content"), QStringLiteral("Antwort des Servers ist leer"),
                    QStringLiteral("answer is empty")},
        FailureCase{"Zwischenantwort", QStringLiteral("/interim"), QStringLiteral("vorzeitig geschlossen"),
                    QStringLiteral("closed the connection early")},
        FailureCase{"Langsam", QStringLiteral("/slow"), QStringLiteral("1 Sekunden lang kamen keine Daten"),
                    QStringLiteral("No data came for 1 seconds")},
        FailureCase{"Tropfen", QStringLiteral("/drip"), QStringLiteral("nicht innerhalb von 3 Sekunden vollständig"),
                    QStringLiteral("did not come complete within 3 seconds")},
        FailureCase{"VieleKopfzeilen", QStringLiteral("/many-headers"), QStringLiteral("keine brauchbaren Kopfzeilen"),
                    QStringLiteral("no usable header lines")},
        FailureCase{"LangeKopfzeile", QStringLiteral("/long-header"), QStringLiteral("keine brauchbaren Kopfzeilen"),
                    QStringLiteral("no usable header lines")},
        FailureCase{"RiesigeKopfzeile", QStringLiteral("/huge-header"), QStringLiteral("keine brauchbaren Kopfzeilen"),
                    QStringLiteral("no usable header lines")},
        FailureCase{"KopfzeilenOhneEnde", QStringLiteral("/flood"), QStringLiteral("1 Sekunden lang kamen keine Daten"),
                    QStringLiteral("No data came for 1 seconds")},
        FailureCase{"NichtGefunden", QStringLiteral("/missing"), QStringLiteral("Status 404"),
                    QStringLiteral("status 404")},
        FailureCase{"UmleitungAufFtp", QStringLiteral("/redirect-ftp"), QStringLiteral("ftp://127.0.0.1/geo.txt"),
                    QStringLiteral("redirects to ftp://127.0.0.1/geo.txt")},
        FailureCase{"SechsUmleitungen", QStringLiteral("/chain6"), QStringLiteral("zu viele Weiterleitungen"),
                    QStringLiteral("too many redirects")},
        FailureCase{"UmleitungAufSichSelbst", QStringLiteral("/loop"), QStringLiteral("zu viele Weiterleitungen"),
                    QStringLiteral("too many redirects")},
        FailureCase{"UmleitungImKreis", QStringLiteral("/ping"), QStringLiteral("zu viele Weiterleitungen"),
                    QStringLiteral("too many redirects")}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.Name); });

// Qt 6.4 let a reply that was redirected twice finish early while the last
// request still ran; its late data then reached a reply already let go.
TEST(ElementDownload, FollowsUpToFiveRedirectsEveryTime)
{
    LocalHttpServer server;
    Serve(server);
    EXPECT_EQ(Download(server.Address(QStringLiteral("/good"))).Bytes, ElementText);
    // Every length within the limit is tried five times, 25 downloads in all, because an early
    // finish depends on timing and a single pass could miss it.
    for (int count = 1; count <= 5; ++count)
        for (int attempt = 0; attempt < 5; ++attempt)
            EXPECT_EQ(Download(server.Address(QStringLiteral("/chain%1").arg(count))).Bytes, ElementText) << count;
}

TEST(ElementDownload, RedirectsOnlyToHttpsOrHttpAndNeverDownFromHttps)
{
    // Only the rule is asked here; no download is started, so neither address is contacted.
    const QUrl secure(QStringLiteral("https://example.org/geo.txt"));
    const QUrl plain(QStringLiteral("http://example.org/geo.txt"));
    // The arguments are the address that redirects and then the new one. Going up from http to
    // https is allowed; the same pair reversed is refused below.
    EXPECT_TRUE(ElementDownload::RedirectRefusal(plain, secure).isEmpty());
    EXPECT_TRUE(ElementDownload::RedirectRefusal(plain, plain).isEmpty());
    EXPECT_TRUE(ElementDownload::RedirectRefusal(secure, secure).isEmpty());
    EXPECT_TRUE(ElementDownload::RedirectRefusal(secure, plain).contains(QStringLiteral("von einer Adresse mit https:")));
    EXPECT_TRUE(ElementDownload::RedirectRefusal(plain, QUrl(QStringLiteral("file:///etc/passwd")))
                    .contains(QStringLiteral("weder mit https: noch mit http:")));
}

TEST(ElementDownload, RefusesEveryAddressButHttpAndHttps)
{
    // Two foreign schemes, an address without a scheme, and one with the right scheme but no host:
    // all must be refused with the same words.
    for (const char *address : {"ftp://127.0.0.1/geo.txt", "file:///etc/passwd", "geo.txt", "http://"}) {
        const Outcome outcome = Download(QUrl(QString::fromLatin1(address)));
        EXPECT_FALSE(outcome.Finished) << address;
        EXPECT_TRUE(outcome.Message.contains(QStringLiteral("Nur Adressen mit https: oder http:"))) << address;
    }
}

TEST(ElementDownload, CancelStopsTheDownload)
{
    LocalHttpServer server;
    Serve(server);
    ElementDownload download;
    QSignalSpy failed(&download, &ElementDownload::Failed);
    download.Start(server.Address(QStringLiteral("/slow")));
    // The request gets 300 ms to be under way before it is cancelled. With `download` as its
    // context, the timer's call is dropped if the object is gone by then.
    QTimer::singleShot(300, &download, [&download] { download.Cancel(); });
    // Cancelling is reported through Failed like any other end, so a caller that waits for one of
    // the two signals is not left waiting.
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_TRUE(failed.first().first().toString().contains(QStringLiteral("abgebrochen")));
    EXPECT_FALSE(download.Running());
}

// The resident memory of this process in KiB.
qint64 ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // From a line such as "VmRSS:   12345 kB", mid(6) drops the label, trimmed the blanks around
    // the rest, and the first word, 12345, is the number.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Linux shows each open descriptor of the process as an entry in this folder. The number is of use
// only beside an earlier one.
int OpenFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// The test server with the answers above, in a thread of its own: it
// writes as fast as the connection takes it, whatever the test's thread does.
struct ServingThread
{
    ServingThread()
    {
        // The answers are set while the server still belongs to this thread; a QObject can be
        // moved only from the thread it lives in, and the new thread starts after that.
        Serve(*Server);
        Server->moveToThread(&Thread);
        Thread.start();
    }
    ~ServingThread()
    {
        // The server is deleted in its own thread, where its sockets live. The blocking call
        // returns when that is done, so quit cannot end the event loop before it. The destructor
        // must not run in that same thread, or the call would wait for itself.
        QMetaObject::invokeMethod(Server, [server = Server] { delete server; }, Qt::BlockingQueuedConnection);
        Thread.quit();
        // Destroying a QThread that still runs aborts the program.
        Thread.wait();
    }
    // A copy would delete the same server a second time.
    ServingThread(const ServingThread &) = delete;
    ServingThread &operator=(const ServingThread &) = delete;

    QThread Thread;
    // Created without a parent, since an object with a parent cannot be moved to another thread;
    // the destructor above deletes it.
    LocalHttpServer *Server = new LocalHttpServer;
};

// After an answer without end is refused, nothing of it keeps running: the
// connection is closed on both sides and the memory stops growing, within
// a second; a new download then reaches the server.
TEST(ElementDownload, ARefusedEndlessAnswerLeavesNothingRunning)
{
    const ServingThread serving;
    LocalHttpServer *server = serving.Server;
    ElementDownload download;
    QSignalSpy finished(&download, &ElementDownload::Finished);
    QSignalSpy failed(&download, &ElementDownload::Failed);
    // One download first, so that the network's own thread and files are there.
    download.Start(server->Address(QStringLiteral("/good")));
    ASSERT_TRUE(finished.wait(5000));
    QTest::qWait(200);
    // Both starting values are taken after a complete download and a short rest, so what the
    // network code sets up once is not counted against the refused answer.
    const int files = OpenFiles();
    const qint64 before = ResidentKiB();
    download.Start(server->Address(QStringLiteral("/endless")));
    ASSERT_TRUE(failed.wait(20000));
    EXPECT_TRUE(failed.first().first().toString().contains(QStringLiteral("größer als 5 MiB")));
    QElapsedTimer clock;
    clock.start();
    // Closing takes a few turns of the event loop on both sides, so it gets up to a second; the
    // two checks below then decide.
    while ((OpenFiles() > files || server->OpenConnections() > 0) && clock.elapsed() < 1000)
        QTest::qWait(10);
    // Fewer files are fine too, as something left from the first download may have closed
    // meanwhile.
    EXPECT_LE(OpenFiles(), files);
    EXPECT_EQ(server->OpenConnections(), 0);
    const qint64 after = ResidentKiB();
    QTest::qWait(500);
    // Half a second more of an answer still being received at full speed would show here; up to 1
    // MiB is allowed for other changes.
    EXPECT_LT(ResidentKiB() - after, 1024) << "still growing";
    EXPECT_LT(after - before, 64 * 1024) << after - before << " KiB more";
    // The same object is used again, to show that a refusal leaves it ready for a new start. Its
    // result is the second Finished, hence last() below.
    download.Start(server->Address(QStringLiteral("/good")));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.last().first().toByteArray(), ElementText);
}

// Header lines without end keep the toolkit's network thread reading them
// one byte at a time; the download gives up after its stall time, and the
// next one reaches the server all the same.
TEST(ElementDownload, AfterEndlessHeadersTheNextDownloadReachesTheServer)
{
    const ServingThread serving;
    LocalHttpServer *server = serving.Server;
    // Only the stall time is shortened, so that the endless header is given up after one second,
    // well within the five allowed below.
    ElementDownload download(nullptr, 1000);
    QSignalSpy finished(&download, &ElementDownload::Finished);
    QSignalSpy failed(&download, &ElementDownload::Failed);
    download.Start(server->Address(QStringLiteral("/flood")));
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_TRUE(failed.first().first().toString().contains(QStringLiteral("kamen keine Daten")));
    QElapsedTimer clock;
    clock.start();
    // Started at once, without a rest, while the network thread may still be busy with the endless
    // header.
    download.Start(server->Address(QStringLiteral("/good")));
    ASSERT_TRUE(finished.wait(10000));
    // The time is only reported; what is required is that the answer arrives within the ten
    // seconds above.
    qInfo("next download after %lld ms", clock.elapsed());
    EXPECT_EQ(finished.first().first().toByteArray(), ElementText);
}

}
