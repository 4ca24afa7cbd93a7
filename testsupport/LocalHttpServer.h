// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for tests of downloads: each path gets
// the raw response set for it (status line, headers, body), sent at once,
// then the connection is closed; a path set with Stall() gets its response
// and the connection stays open without a byte more. Other paths answer
// "404 Not Found".
class LocalHttpServer : public QTcpServer
{
public:
    LocalHttpServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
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

    void Set(const QByteArray &path, const QByteArray &response) { Responses[path] = {response, false}; }
    void Stall(const QByteArray &path, const QByteArray &response) { Responses[path] = {response, true}; }

private:
    struct Entry
    {
        QByteArray Response;
        bool Stalls = false;
    };

    void Answer(QTcpSocket *socket)
    {
        const QByteArray path = socket->readAll().split(' ').value(1);
        const auto found = Responses.constFind(path);
        if (found == Responses.constEnd()) {
            socket->write(Response("404 Not Found", "Content-Length: 9\r\n", "not found"));
        } else {
            socket->write(found->Response);
            if (found->Stalls) {
                socket->flush();
                return;
            }
        }
        socket->disconnectFromHost();
    }

    QMap<QByteArray, Entry> Responses;
};
