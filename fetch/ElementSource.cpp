// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ElementSource.h"

#include "fetch/ElementDownload.h"
#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <memory>

namespace ElementSource
{

bool IsAddress(const std::string &fileOrAddress)
{
    return fileOrAddress.find("://") != std::string::npos;
}

Text ReadFile(const std::string &path)
{
    const QString name = QString::fromStdString(path);
    QByteArray bytes;
    // The limit is the download's own constant, but the Refused message below spells it out as 5
    // MiB: change both together.
    const OutsideFileStatus status = ReadOutsideFile(name, ElementDownload::MaximumSize, bytes);
    QString reason;
    switch (status) {
    case OutsideFileStatus::Read:
        return {true, bytes.toStdString(), {}};
    case OutsideFileStatus::Missing:
        reason = QCoreApplication::translate("ElementSource", "Die Datei gibt es nicht.");
        break;
    case OutsideFileStatus::Refused:
        reason = QCoreApplication::translate("ElementSource", "Sie ist keine gewöhnliche Datei oder größer als 5 MiB.");
        break;
    case OutsideFileStatus::Failed:
        reason = QCoreApplication::translate("ElementSource", "Sie lässt sich nicht lesen.");
        break;
    }
    const QString message = QCoreApplication::translate("ElementSource", "Die Bahnelemente konnten nicht aus\n%1\ngelesen werden: %2")
                                .arg(QDir::toNativeSeparators(name), reason);
    return {false, {}, message.toStdString()};
}

Text Download(const std::string &address)
{
    // A command-line caller has no application object: one lives for the
    // download, and its arguments outlive it.
    int argumentCount = 1;
    char programName[] = "kosmo";
    char *arguments[] = {programName, nullptr};
    // Declared before loop and download, so that it is destroyed after them; their timers and
    // network objects need a living application.
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argumentCount, arguments);
    Text text;
    QEventLoop loop;
    ElementDownload download;
    QObject::connect(&download, &ElementDownload::Finished, &loop, [&](const QByteArray &bytes) {
        text = {true, bytes.toStdString(), {}};
        loop.quit();
    });
    QObject::connect(&download, &ElementDownload::Failed, &loop, [&](const QString &message) {
        text = {false, {}, message.toStdString()};
        loop.quit();
    });
    // Connected first, started second. Even a refused address reports through the event queue, so
    // quit() reaches a loop that is already running; before exec() it would be lost and the wait
    // would not end.
    download.Start(QUrl(QString::fromStdString(address)));
    loop.exec();
    return text;
}

Text Fetch(const std::string &fileOrAddress)
{
    return IsAddress(fileOrAddress) ? Download(fileOrAddress) : ReadFile(fileOrAddress);
}

}
