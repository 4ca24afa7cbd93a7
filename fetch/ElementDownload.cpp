// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ElementDownload.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

// Loads one address into memory and reports the end through either Finished or Failed. Start sends
// the request and connects the reply: Receive collects the data, Redirect judges each new target,
// and every progress signal restarts the stall timer. Timeout, size limit, refused redirect and
// Cancel all go through Stop, which notes the reason and aborts; the abort makes the reply finish,
// so these cases also leave through Finish. Reply, Bytes and StopReason describe a single
// download, so downloads must follow one another and not overlap.
ElementDownload::ElementDownload(QObject *parent, int stallTime, qint64 maximumSize)
    : QObject(parent), Network(new QNetworkAccessManager(this)), StallMilliseconds(stallTime), Limit(maximumSize)
{
    // Each progress signal starts the timer anew, so it measures silence, not the total time. A
    // slow but steady download may run on.
    Stall.setSingleShot(true);
    connect(&Stall, &QTimer::timeout, this, [this] {
        Stop(QCoreApplication::translate("ElementDownload", "%1 Sekunden lang kamen keine Daten.").arg(StallMilliseconds / 1000.0));
    });
}

ElementDownload::~ElementDownload()
{
    // The destructor body runs before the members and the child Network are destroyed, so whatever
    // the abort triggers still finds them.
    if (Reply)
        Reply->abort();
}

bool ElementDownload::IsAllowedAddress(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QString ElementDownload::FailureText(const QUrl &address, const QString &reason)
{
    // Passing both texts in one arg call replaces the placeholders in a single pass. With chained
    // calls, a "%2" inside the address would be taken for the second placeholder. toDisplayString
    // leaves out a password.
    return QCoreApplication::translate("ElementDownload", "Die Bahnelemente konnten nicht von\n%1\ngeladen werden: %2")
        .arg(address.toDisplayString(), reason);
}

void ElementDownload::Start(const QUrl &address)
{
    Address = address;
    Bytes.clear();
    StopReason.clear();
    if (!IsAllowedAddress(address)) {
        const QString message =
            FailureText(address, QCoreApplication::translate("ElementDownload", "Nur Adressen mit https: oder http: werden geladen."));
        // Queued so that the caller gets back from Start before the failure arrives. With this
        // object as context, the call is dropped if the object is gone by then.
        QMetaObject::invokeMethod(this, [this, message] { emit Failed(message); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(address);
    // Every redirect is looked at before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    // Zero switches off Qt's own transfer timeout, leaving Stall as the only clock and its message
    // as the only one for silence.
    request.setTransferTimeout(0);
    Reply = Network->get(request);
    connect(Reply, &QNetworkReply::readyRead, this, &ElementDownload::Receive);
    connect(Reply, &QNetworkReply::redirected, this, &ElementDownload::Redirect);
    connect(Reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        Stall.start(StallMilliseconds);
        emit Progress(received, total);
    });
    connect(Reply, &QNetworkReply::finished, this, &ElementDownload::Finish);
    // Started here too, because looking up the host and connecting may pass without any progress
    // signal.
    Stall.start(StallMilliseconds);
}

void ElementDownload::Cancel()
{
    Stop(QCoreApplication::translate("ElementDownload", "abgebrochen."));
}

void ElementDownload::Receive()
{
    const QVariant announced = Reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced length above the limit ends the download before its data is taken over. A
    // missing or false announcement is caught by the count below.
    if (announced.isValid() && announced.toLongLong() > Limit) {
        Stop(QCoreApplication::translate("ElementDownload", "Die Antwort ist größer als %1 MiB.").arg(Limit / (1024.0 * 1024.0)));
        return;
    }
    // Reads at most one byte past the limit. With 5 MiB allowed, 5242880 bytes pass, and byte
    // 5242881 proves the excess without storing the rest.
    Bytes += Reply->read(Limit + 1 - Bytes.size());
    if (Bytes.size() > Limit)
        Stop(QCoreApplication::translate("ElementDownload", "Die Antwort ist größer als %1 MiB.").arg(Limit / (1024.0 * 1024.0)));
}

void ElementDownload::Redirect(const QUrl &target)
{
    if (IsAllowedAddress(target)) {
        // Under the policy set in Start, Qt waits for this signal and does not follow the redirect
        // without it.
        emit Reply->redirectAllowed();
        return;
    }
    Stop(RefusedRedirect(target));
}

QString ElementDownload::RefusedRedirect(const QUrl &target)
{
    return QCoreApplication::translate("ElementDownload",
                                      "Der Server leitet weiter auf %1, eine Adresse weder mit https: noch mit http:.")
        .arg(target.toDisplayString());
}

void ElementDownload::Stop(const QString &reason)
{
    // Without a running reply there is nothing to stop. The first reason wins, so a later call
    // cannot replace the message.
    if (!Reply || !StopReason.isEmpty())
        return;
    // Must be set before the abort, which can emit finished at once and so run Finish inside this
    // call.
    StopReason = reason;
    Reply->abort();
}

QString ElementDownload::ReplyReason() const
{
    // Without an HTTP answer the attribute is missing and toInt gives 0, so both status branches
    // are passed over and the network error decides.
    const int status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect Qt did not follow itself (to a scheme it does not load).
    const QUrl target = QUrl::fromEncoded(Reply->rawHeader("Location"));
    // Location may be relative, so it is resolved against the reply's address before it is shown.
    if (status >= 300 && status < 400 && !target.isEmpty())
        return RefusedRedirect(Reply->url().resolved(target));
    // Comes before the error switch because Qt also sets an error for statuses such as 404, and
    // the status tells the user more.
    if (status >= 300) {
        const QString phrase = Reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QCoreApplication::translate("ElementDownload", "Der Server antwortet mit dem Status %1 %2.").arg(status).arg(phrase).trimmed();
    }
    switch (Reply->error()) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("ElementDownload", "Der Rechner %1 ist nicht bekannt.").arg(Reply->url().host());
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("ElementDownload", "Der Rechner nimmt keine Verbindung an.");
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("ElementDownload", "Der Server hat die Verbindung vorzeitig geschlossen.");
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("ElementDownload", "Die sichere Verbindung kam nicht zustande (%1).").arg(Reply->errorString());
    case QNetworkReply::TooManyRedirectsError:
        return QCoreApplication::translate("ElementDownload", "Zu viele Weiterleitungen.");
    default:
        return QCoreApplication::translate("ElementDownload", "Netzwerkfehler: %1.").arg(Reply->errorString());
    }
    const QVariant announced = Reply->header(QNetworkRequest::ContentLengthHeader);
    // Catches an answer that ended early without an error: 1000 bytes announced and 600 received
    // is a failure. An empty result means success to Finish.
    if (announced.isValid() && announced.toLongLong() != Bytes.size())
        return QCoreApplication::translate("ElementDownload", "Die Verbindung brach nach %1 von %2 Bytes ab.").arg(Bytes.size()).arg(
            announced.toLongLong());
    return QString();
}

void ElementDownload::Finish()
{
    Stall.stop();
    // Fetches what arrived after the last readyRead. This may itself exceed the limit and set
    // StopReason, so the reason is chosen only afterwards.
    if (StopReason.isEmpty() && Reply->bytesAvailable() > 0)
        Receive();
    // A reason of our own comes first, since an aborted reply would only report a general
    // cancellation.
    const QString reason = StopReason.isEmpty() ? ReplyReason() : StopReason;
    // Finish runs inside a signal of the reply, so the reply may only be deleted later. Clearing
    // the pointer before the signals below makes a Cancel from their slots do nothing.
    Reply->deleteLater();
    Reply = nullptr;
    if (reason.isEmpty())
        emit Finished(Bytes);
    else
        emit Failed(FailureText(Address, reason));
}
