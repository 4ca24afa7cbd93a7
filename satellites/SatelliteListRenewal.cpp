// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListRenewal.h"

#include "elementstore/ElementStore.h"
#include "fetch/ListRenewal.h"
#include "platform/InterfaceTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Decides where a renewed satellite list is read, written and backed up, has ListRenewal do the
// work and turns its outcome into texts to show. PlacesFor comes first, and its result serves both
// Renew and SummaryMessage.
const QString ListName = QStringLiteral("SATELLIT.DAT");
const QString BackupName = QStringLiteral("SATELLIT.BAK");

}

namespace SatelliteListRenewal
{

Places PlacesFor(const QString &readFrom, const QString &userFolder)
{
    Places places;
    places.ReadFrom = readFrom;
    if (!userFolder.isEmpty()) {
        // Creates missing parent folders as well; a folder that already exists is left as it is.
        QDir().mkpath(userFolder);
        places.Target = QDir(userFolder).filePath(ListName);
    } else {
        places.Target = readFrom.isEmpty() ? QFileInfo(ListName).absoluteFilePath() : readFrom;
    }
    // The backup follows the target, not the list read: with a list read from /a and a target in
    // /b, it lies in /b. The target must therefore be settled before this and the next line.
    places.Backup = QFileInfo(places.Target).dir().filePath(BackupName);
    places.ElementStore = QString::fromStdString(ElementStore::BesideList(places.Target.toStdString()));
    return places;
}

Result Renew(const QByteArray &elementText, const QString &source, const Places &places, double julianDate,
             bool confirmed)
{
    // The element text is passed as a view of the caller's bytes, without a copy, so it has to
    // stay unchanged during the call.
    const ListRenewal::Result renewal =
        ListRenewal::Renew(std::string_view(elementText.constData(), elementText.size()),
                           {places.ReadFrom.toStdString(), places.Target.toStdString(), places.Backup.toStdString(),
                            places.ElementStore.toStdString()},
                           julianDate, confirmed);
    Result result;
    result.Written = renewal.Kind == ListRenewal::Outcome::Written;
    result.Doubtful = renewal.Kind == ListRenewal::Outcome::Doubtful;
    result.Summary = renewal.Update.Summary;
    result.Message = QString::fromStdString(renewal.Message);
    result.StoreMessage = QString::fromStdString(renewal.StoreMessage);
    // These two outcomes concern the element text itself, so its source is put on a line above the
    // message.
    if (renewal.Kind == ListRenewal::Outcome::NoElementSets || renewal.Kind == ListRenewal::Outcome::NoSatellite)
        result.Message = source + QLatin1Char('\n') + result.Message;
    return result;
}

QString SummaryMessage(const Places &places, const SatelliteListSummary &summary)
{
    QString text = QCoreApplication::translate("SatelliteListRenewal", "Die Satellitenliste\n%1\nist neu geschrieben.")
                       .arg(QDir::toNativeSeparators(places.Target));
    // With no list in use before, there is no former one to point to.
    if (!places.ReadFrom.isEmpty())
        text += QCoreApplication::translate("SatelliteListRenewal", " Die bisherige steht in %1.")
                    .arg(QFileInfo(places.Backup).fileName());
    return text + QStringLiteral("\n\n") + QString::fromStdString(SummaryText(summary, ShownLanguage())).trimmed();
}

}
