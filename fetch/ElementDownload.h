// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One download of element sets from an address: only https: and http:.
// The download follows redirects itself, at most MaximumRedirects, each to
// https: or http: and never from https: down to http:. It is given up after
// StallTime without any data, after Deadline in all, when the answer or its
// headers grow beyond their bounds, and when it ends without a whole body.
// Every failure comes as one message in the interface's language naming
// the address and the reason;
// nothing is written.
//
// At any time at most one reply is current; every signal of a reply is
// looked at only while that reply is the current one, and a reply is let go
// (disconnected, aborted, deleted later) before anything else happens.
class ElementDownload : public QObject
{
    Q_OBJECT

public:
    static constexpr int StallTime = 30000;  // milliseconds without progress
    static constexpr int Deadline = 120000;  // milliseconds for the whole download
    static constexpr qint64 MaximumSize = 5 * 1024 * 1024;
    static constexpr int MaximumRedirects = 5;
    static constexpr int MaximumHeaders = 100;
    static constexpr qint64 MaximumHeaderBytes = 64 * 1024;

    explicit ElementDownload(QObject *parent = nullptr, int stallTime = StallTime, qint64 maximumSize = MaximumSize,
                             int deadline = Deadline);
    ~ElementDownload() override;

    // Starts the download (a running one is let go first); a refused
    // address fails at once (from the event loop, like every other answer).
    void Start(const QUrl &address);
    // Stops a running download; it then fails with "abgebrochen".
    void Cancel();
    bool Running() const { return Reply != nullptr; }

    // The message of a failure: the address, then the reason.
    static QString FailureText(const QUrl &address, const QString &reason);
    static bool IsAllowedAddress(const QUrl &address);
    // Why a redirect from `from` to `target` is not followed: a scheme
    // other than https: and http:, or from https: to http:; empty when
    // it may be.
    static QString RedirectRefusal(const QUrl &from, const QUrl &target);

signals:
    void Progress(qint64 received, qint64 total); // total -1 when unknown
    void Finished(const QByteArray &bytes);
    void Failed(const QString &message);

private:
    void Request(const QUrl &address);
    void Release();
    void Receive();
    void LookAtHeaders();
    void Complete();
    void Follow(const QUrl &target);
    void Stop(const QString &reason);
    QString ErrorReason() const;
    QString BodyReason() const;
    QString ShortBody() const;
    QString TooLarge() const;

    QNetworkAccessManager *Network = nullptr;
    QNetworkReply *Reply = nullptr;
    QTimer Stall;
    QTimer Overall;
    QUrl Address;
    QList<QUrl> Visited;
    QByteArray Bytes;
    int StallMilliseconds;
    int DeadlineMilliseconds;
    qint64 Limit;
};
