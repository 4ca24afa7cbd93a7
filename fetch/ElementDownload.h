// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One download of element sets from an address: only https: and http:,
// redirects only to those, given up after StallTime without any data and
// when the answer grows beyond MaximumSize. Every failure comes as one
// message in the interface's language naming the address and the reason;
// nothing is written.
class ElementDownload : public QObject
{
    Q_OBJECT

public:
    static constexpr int StallTime = 30000; // milliseconds without progress
    static constexpr qint64 MaximumSize = 5 * 1024 * 1024;

    explicit ElementDownload(QObject *parent = nullptr, int stallTime = StallTime, qint64 maximumSize = MaximumSize);
    ~ElementDownload() override;

    // Starts the download; a refused address fails at once (from the event
    // loop, like every other answer).
    void Start(const QUrl &address);
    // Stops a running download; it then fails with "abgebrochen".
    void Cancel();

    // The message of a failure: the address, then the reason.
    static QString FailureText(const QUrl &address, const QString &reason);
    static bool IsAllowedAddress(const QUrl &address);

signals:
    void Progress(qint64 received, qint64 total); // total -1 when unknown
    void Finished(const QByteArray &bytes);
    void Failed(const QString &message);

private:
    void Receive();
    void Redirect(const QUrl &target);
    void Finish();
    void Stop(const QString &reason);
    QString ReplyReason() const;
    static QString RefusedRedirect(const QUrl &target);

    QNetworkAccessManager *Network;
    QPointer<QNetworkReply> Reply;
    QTimer Stall;
    QUrl Address;
    QByteArray Bytes;
    QString StopReason;
    int StallMilliseconds;
    qint64 Limit;
};
