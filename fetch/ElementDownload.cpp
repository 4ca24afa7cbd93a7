// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ElementDownload.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <optional>
#include <utility>

namespace {

// The body is taken from the reply in pieces of this size; the reply keeps
// no more than this unread, so that it stops reading from the network
// while the download does not take more.
constexpr qint64 PieceSize = 64 * 1024;

// The announced length of the body: none without the header, -1 when the
// header is no plain decimal count.
std::optional<qint64> AnnouncedLength(const QNetworkReply &reply)
{
    if (!reply.hasRawHeader("Content-Length"))
        return std::nullopt;
    const QByteArray value = reply.rawHeader("Content-Length").trimmed();
    bool number = !value.isEmpty();
    for (const char c : value)
        number = number && c >= '0' && c <= '9';
    const qint64 length = number ? value.toLongLong(&number) : -1;
    return number ? length : -1;
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}

ElementDownload::ElementDownload(QObject *parent, int stallTime, qint64 maximumSize, int deadline)
    : QObject(parent), StallMilliseconds(stallTime),
      DeadlineMilliseconds(deadline), Limit(maximumSize)
{
    Stall.setSingleShot(true);
    Overall.setSingleShot(true);
    connect(&Stall, &QTimer::timeout, this,
            [this] { Stop(tr("%1 Sekunden lang kamen keine Daten.").arg(StallMilliseconds / 1000.0)); });
    connect(&Overall, &QTimer::timeout, this, [this] {
        Stop(tr("Die Antwort kam nicht innerhalb von %1 Sekunden vollständig.").arg(DeadlineMilliseconds / 1000.0));
    });
}

ElementDownload::~ElementDownload()
{
    Release();
}

bool ElementDownload::IsAllowedAddress(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QString ElementDownload::FailureText(const QUrl &address, const QString &reason)
{
    return tr("Die Bahnelemente konnten nicht von\n%1\ngeladen werden: %2").arg(address.toDisplayString(), reason);
}

void ElementDownload::Start(const QUrl &address)
{
    Release();
    Address = address;
    Visited = {address};
    if (!IsAllowedAddress(address)) {
        const QString message = FailureText(address, tr("Nur Adressen mit https: oder http: werden geladen."));
        QMetaObject::invokeMethod(this, [this, message] { emit Failed(message); }, Qt::QueuedConnection);
        return;
    }
    // A manager of its own for every download: the toolkit's network thread
    // reads header lines byte by byte and takes an abort only when the
    // server pauses, so a server that floods headers may keep the previous
    // manager's thread busy after its download was given up.
    if (Network)
        Network->deleteLater();
    Network = new QNetworkAccessManager(this);
    Overall.start(DeadlineMilliseconds);
    Request(address);
}

void ElementDownload::Cancel()
{
    Stop(tr("abgebrochen."));
}

// A new reply becomes the current one; each of its signals reaches the
// download only while it still is.
void ElementDownload::Request(const QUrl &address)
{
    Bytes.clear();
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(0);
    QNetworkReply *reply = Network->get(request);
    reply->setReadBufferSize(PieceSize);
    Reply = reply;
    const auto current = [this, reply](void (ElementDownload::*step)()) {
        return [this, reply, step] {
            if (reply == Reply)
                (this->*step)();
        };
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, current(&ElementDownload::LookAtHeaders));
    connect(reply, &QNetworkReply::readyRead, this, current(&ElementDownload::Receive));
    connect(reply, &QNetworkReply::finished, this, current(&ElementDownload::Complete));
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply != Reply)
            return;
        Stall.start(StallMilliseconds);
        emit Progress(received, total);
    });
    Stall.start(StallMilliseconds);
}

// The current reply is let go: no signal of it reaches the download any
// more, and its connection is closed and its buffers freed as soon as the
// reply's own signal (the download may be inside one) has returned; until
// then it holds at most its read buffer.
void ElementDownload::Release()
{
    QNetworkReply *reply = std::exchange(Reply, nullptr);
    if (!reply)
        return;
    reply->disconnect(this);
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    reply->deleteLater();
}

void ElementDownload::Stop(const QString &reason)
{
    if (!Reply)
        return;
    Release();
    Stall.stop();
    Overall.stop();
    Bytes.clear();
    emit Failed(FailureText(Address, reason));
}

QString ElementDownload::TooLarge() const
{
    return tr("Die Antwort ist größer als %1 MiB.").arg(Limit / (1024.0 * 1024.0));
}

void ElementDownload::LookAtHeaders()
{
    const QList<QNetworkReply::RawHeaderPair> headers = Reply->rawHeaderPairs();
    qint64 size = 0;
    for (const QNetworkReply::RawHeaderPair &header : headers)
        size += header.first.size() + header.second.size();
    // The toolkit drops every header line of an answer with more than 100 or
    // with one longer than 100 KiB and hands on the rest; a web server's
    // answer without any is one of those.
    if (headers.isEmpty() || headers.size() > MaximumHeaders || size > MaximumHeaderBytes) {
        Stop(tr("Der Server schickt keine brauchbaren Kopfzeilen (zu viele, zu lange oder keine)."));
        return;
    }
    const std::optional<qint64> announced = AnnouncedLength(*Reply);
    if (announced && *announced < 0)
        Stop(tr("Der Server nennt keine gültige Länge der Antwort („%1“).")
                 .arg(QString::fromLatin1(Reply->rawHeader("Content-Length"))));
    else if (announced && *announced > Limit)
        Stop(TooLarge());
}

void ElementDownload::Receive()
{
    while (Reply->bytesAvailable() > 0) {
        const QByteArray piece = Reply->read(qMin(PieceSize, Limit + 1 - Bytes.size()));
        if (piece.isEmpty())
            return;
        Bytes += piece;
        if (Bytes.size() > Limit) {
            Stop(TooLarge());
            return;
        }
    }
}

void ElementDownload::Complete()
{
    Receive();
    if (!Reply)
        return;
    const int status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (IsRedirect(status)) {
        const QByteArray location = Reply->rawHeader("Location");
        if (!location.isEmpty()) {
            Follow(Reply->url().resolved(QUrl::fromEncoded(location)));
            return;
        }
    }
    QString reason = ErrorReason();
    if (reason.isEmpty())
        reason = BodyReason();
    if (!reason.isEmpty()) {
        Stop(reason);
        return;
    }
    Release();
    Stall.stop();
    Overall.stop();
    emit Finished(std::exchange(Bytes, QByteArray()));
}

QString ElementDownload::RedirectRefusal(const QUrl &from, const QUrl &target)
{
    const auto secure = [](const QUrl &address) {
        return address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    };
    if (!IsAllowedAddress(target))
        return tr("Der Server leitet weiter auf %1, eine Adresse weder mit https: noch mit http:.")
            .arg(target.toDisplayString());
    if (secure(from) && !secure(target))
        return tr("Der Server leitet von einer Adresse mit https: weiter auf %1, eine mit http:.")
            .arg(target.toDisplayString());
    return QString();
}

void ElementDownload::Follow(const QUrl &target)
{
    QString refusal = RedirectRefusal(Reply->url(), target);
    if (refusal.isEmpty() && (Visited.contains(target) || Visited.size() > MaximumRedirects))
        refusal = tr("Der Server schickt zu viele Weiterleitungen (mehr als %1 oder im Kreis).").arg(MaximumRedirects);
    if (!refusal.isEmpty()) {
        Stop(refusal);
        return;
    }
    Release();
    Visited.append(target);
    Request(target);
}

// Why a finished reply failed on the network or with its status; empty when
// it did not.
QString ElementDownload::ErrorReason() const
{
    const int status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        const QString phrase = Reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return tr("Der Server antwortet mit dem Status %1 %2.").arg(status).arg(phrase).trimmed();
    }
    switch (Reply->error()) {
    case QNetworkReply::NoError:
        return QString();
    case QNetworkReply::HostNotFoundError:
        return tr("Der Rechner %1 ist nicht bekannt.").arg(Reply->url().host());
    case QNetworkReply::ConnectionRefusedError:
        return tr("Der Rechner nimmt keine Verbindung an.");
    case QNetworkReply::RemoteHostClosedError:
        return ShortBody().isEmpty() ? tr("Der Server hat die Verbindung vorzeitig geschlossen.") : ShortBody();
    case QNetworkReply::SslHandshakeFailedError:
        return tr("Die sichere Verbindung kam nicht zustande (%1).").arg(Reply->errorString());
    default:
        return tr("Netzwerkfehler: %1.").arg(Reply->errorString());
    }
}

// Why the body of a reply that ended without an error is not a whole
// answer; empty when it is.
QString ElementDownload::BodyReason() const
{
    const int status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200)
        return tr("Der Server schickte keine fertige Antwort (Status %1).").arg(status);
    if (!ShortBody().isEmpty())
        return ShortBody();
    if (Bytes.isEmpty())
        return tr("Die Antwort des Servers ist leer.");
    return QString();
}

QString ElementDownload::ShortBody() const
{
    const std::optional<qint64> announced = AnnouncedLength(*Reply);
    if (!announced || Bytes.size() >= *announced)
        return QString();
    return tr("Der Server hat die Verbindung vorzeitig geschlossen: %1 von %2 Bytes kamen an.")
        .arg(Bytes.size())
        .arg(*announced);
}
