// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <atomic>

// A small HTTP server on 127.0.0.1 for tests of downloads. Each path gets
// one way of answering: a raw response (status line, headers, body) sent at
// once, then the connection closed; a response after which the connection
// stays open without a byte more (Stall); a redirect; a response sent one
// byte at a time after its headers (Drip); `lines` header lines of `length`
// bytes each (HeaderFlood); a chunked body without end or header lines
// without end, both written only as fast as the client takes them
// (Endless, EndlessHeaders). Other paths answer "404 Not Found". The server counts the
// requests per path and the connections still open; moved to a thread of
// its own it answers as fast as the connection takes it.
class LocalHttpServer : public QTcpServer
{
public:
    LocalHttpServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                Accept(socket);
        });
    }

    QUrl Address(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }

    // "HTTP/1.1 <status>" with `headers` (each ending in CR LF) and `body`.
    static QByteArray Response(const QByteArray &status, const QByteArray &headers, const QByteArray &body)
    {
        return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }
    // A 200 answer with its length announced.
    static QByteArray Ok(const QByteArray &body)
    {
        return Response("200 OK", "Content-Length: " + QByteArray::number(body.size()) + "\r\n", body);
    }

    void Set(const QByteArray &path, const QByteArray &response) { Responses[path] = {Way::AtOnce, response}; }
    void Stall(const QByteArray &path, const QByteArray &response) { Responses[path] = {Way::Stall, response}; }
    void Redirect(const QByteArray &path, const QUrl &target, const QByteArray &status = "302 Found")
    {
        Set(path, Response(status, "Location: " + target.toEncoded() + "\r\nContent-Length: 0\r\n", QByteArray()));
    }
    void Drip(const QByteArray &path, const QByteArray &response, int interval = 1000)
    {
        Responses[path] = {Way::Drip, response, interval};
    }
    void Endless(const QByteArray &path) { Responses[path] = {Way::Endless, {}}; }
    void HeaderFlood(const QByteArray &path, int lines, int length)
    {
        const QByteArray line = "X-Flood: " + QByteArray(length, 'a') + "\r\n";
        Set(path, Response("200 OK", line.repeated(lines) + "Content-Length: 2\r\n", "x\n"));
    }
    void EndlessHeaders(const QByteArray &path) { Responses[path] = {Way::EndlessHeaders, {}}; }

    int Requests(const QByteArray &path) const { return Counted.value(path); }
    int OpenConnections() const { return Open; }

private:
    enum class Way { AtOnce, Stall, Drip, Endless, EndlessHeaders };
    struct Entry
    {
        Way How = Way::AtOnce;
        QByteArray Response;
        int Interval = 0;
    };
    // What Endless and EndlessHeaders write while the client's side keeps less
    // than this much unread.
    static constexpr qint64 Backlog = 64 * 1024;

    void Accept(QTcpSocket *socket)
    {
        ++Open;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this] { --Open; });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray request = socket->readAll();
            if (!socket->property("answered").toBool() && request.startsWith("GET ")) {
                socket->setProperty("answered", true);
                Answer(socket, request.split(' ').value(1));
            }
        });
    }

    void Answer(QTcpSocket *socket, const QByteArray &path)
    {
        ++Counted[path];
        const auto found = Responses.constFind(path);
        if (found == Responses.constEnd()) {
            socket->write(Response("404 Not Found", "Content-Length: 9\r\n", "not found"));
            socket->disconnectFromHost();
            return;
        }
        switch (found->How) {
        case Way::AtOnce:
            socket->write(found->Response);
            socket->disconnectFromHost();
            break;
        case Way::Stall:
            socket->write(found->Response);
            break;
        case Way::Drip:
            DripInto(socket, found->Response, found->Interval);
            break;
        case Way::Endless:
            socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            KeepWriting(socket, "4000\r\n" + QByteArray(0x4000, 'x') + "\r\n");
            break;
        case Way::EndlessHeaders:
            socket->write("HTTP/1.1 200 OK\r\n");
            KeepWriting(socket, "X-Flood: " + QByteArray(1000, 'a') + "\r\n");
            break;
        }
    }

    static void KeepWriting(QTcpSocket *socket, const QByteArray &piece)
    {
        const auto more = [socket, piece] {
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < Backlog)
                socket->write(piece);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    // The status line and headers at once, the body one byte per interval.
    static void DripInto(QTcpSocket *socket, const QByteArray &response, int interval)
    {
        const qsizetype head = response.indexOf("\r\n\r\n") + 4;
        socket->write(response.left(head));
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, timer, response, sent = head]() mutable {
            if (sent == response.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(response.mid(sent++, 1));
        });
        timer->start(interval);
    }

    QMap<QByteArray, Entry> Responses;
    QMap<QByteArray, int> Counted;
    std::atomic<int> Open = 0;
};
