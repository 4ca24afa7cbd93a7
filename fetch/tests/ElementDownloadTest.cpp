// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ElementDownload.h"

#include "testsupport/LocalHttpServer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QByteArray ElementText = "ASTRA 1KR\n"
                               "1 29055U 06012A   24100.50000000  .00000000  00000-0  00000-0 0  9990\n"
                               "2 29055   0.0500 100.0000 0002000 200.0000 300.0000  1.00270000 10000\n";

// The answers of the cases below.
void Serve(LocalHttpServer &server)
{
    using S = LocalHttpServer;
    const QByteArray length = "Content-Length: ";
    server.Set("/good", S::Ok(ElementText));
    server.Set("/truncated", S::Response("200 OK", length + "5000\r\n", ElementText));
    server.Set("/announced-too-big",
               S::Response("200 OK", length + QByteArray::number(6 * 1024 * 1024) + "\r\n", ElementText));
    // No length announced: the size shows only while it comes in.
    server.Set("/too-big", S::Response("200 OK", QByteArray(), QByteArray(6 * 1024 * 1024, 'x')));
    server.Stall("/slow", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    server.Set("/redirect-good",
               S::Response("302 Found", "Location: " + server.Address("/good").toEncoded() + "\r\n" + length + "0\r\n",
                           QByteArray()));
    server.Set("/redirect-ftp",
               S::Response("302 Found", "Location: ftp://127.0.0.1/geo.txt\r\n" + length + "0\r\n", QByteArray()));
}

struct Outcome
{
    bool Finished = false;
    QByteArray Bytes;
    QString Message;
};

Outcome Download(const QUrl &address, int stallTime = ElementDownload::StallTime)
{
    ElementDownload download(nullptr, stallTime);
    QSignalSpy finished(&download, &ElementDownload::Finished);
    QSignalSpy failed(&download, &ElementDownload::Failed);
    download.Start(address);
    for (int waited = 0; finished.isEmpty() && failed.isEmpty() && waited < 10000; waited += 10)
        QTest::qWait(10);
    Outcome outcome;
    outcome.Finished = !finished.isEmpty();
    if (outcome.Finished)
        outcome.Bytes = finished.first().first().toByteArray();
    if (!failed.isEmpty())
        outcome.Message = failed.first().first().toString();
    EXPECT_NE(finished.isEmpty(), failed.isEmpty());
    return outcome;
}

struct FailureCase
{
    const char *Name;
    QString Path;
    QString Reason;
};

class Failures : public testing::TestWithParam<FailureCase>
{
};

TEST_P(Failures, NameTheAddressAndTheReason)
{
    LocalHttpServer server;
    Serve(server);
    const QUrl address = server.Address(GetParam().Path);
    const Outcome outcome = Download(address, 500);
    EXPECT_FALSE(outcome.Finished);
    EXPECT_TRUE(outcome.Message.contains(address.toDisplayString())) << outcome.Message.toStdString();
    EXPECT_TRUE(outcome.Message.contains(GetParam().Reason)) << outcome.Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LocalServer, Failures,
    testing::Values(FailureCase{"Abgebrochen", QStringLiteral("/truncated"), QStringLiteral("vorzeitig")},
                    FailureCase{"AngekuendigtZuGross", QStringLiteral("/announced-too-big"),
                                QStringLiteral("größer als 5 MiB")},
                    FailureCase{"ZuGross", QStringLiteral("/too-big"), QStringLiteral("größer als 5 MiB")},
                    FailureCase{"Langsam", QStringLiteral("/slow"), QStringLiteral("kamen keine Daten")},
                    FailureCase{"NichtGefunden", QStringLiteral("/missing"), QStringLiteral("Status 404")},
                    FailureCase{"UmleitungAufFtp", QStringLiteral("/redirect-ftp"),
                                QStringLiteral("ftp://127.0.0.1/geo.txt")}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.Name); });

TEST(ElementDownload, BringsTheWholeAnswerAlsoAfterARedirect)
{
    LocalHttpServer server;
    Serve(server);
    EXPECT_EQ(Download(server.Address(QStringLiteral("/good"))).Bytes, ElementText);
    EXPECT_EQ(Download(server.Address(QStringLiteral("/redirect-good"))).Bytes, ElementText);
}

TEST(ElementDownload, FollowsAChainOfRedirects)
{
    LocalHttpServer server;
    Serve(server);
    server.Redirect("/two", server.Address(QStringLiteral("/one")));
    server.Redirect("/one", server.Address(QStringLiteral("/good")));
    for (int attempt = 0; attempt < 20; ++attempt)
        EXPECT_EQ(Download(server.Address(QStringLiteral("/two"))).Bytes, ElementText) << attempt;
}

TEST(ElementDownload, RefusesEveryAddressButHttpAndHttps)
{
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
    QTimer::singleShot(300, &download, [&download] { download.Cancel(); });
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_TRUE(failed.first().first().toString().contains(QStringLiteral("abgebrochen")));
}

}
