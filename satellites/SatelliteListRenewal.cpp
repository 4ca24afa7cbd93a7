// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListRenewal.h"

#include "orbits/ElementSet.h"
#include "fetch/ListFileWriter.h"
#include "platform/InterfaceTexts.h"
#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ListName = QStringLiteral("SATELLIT.DAT");
const QString BackupName = QStringLiteral("SATELLIT.BAK");
constexpr double UnixEpochJulianDate = 2440587.5;
constexpr double MillisecondsPerDay = 86400000.0;

std::vector<SatelliteEntry> ListInUse(const QString &path)
{
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = ReadOutsideFile(path, ListFileWriter::MaximumPrevious);
    return bytes ? ReadSatelliteEntries(bytes->toStdString()) : std::vector<SatelliteEntry>();
}

}

namespace SatelliteListRenewal
{

Places PlacesFor(const QString &readFrom, const QString &userFolder)
{
    Places places;
    places.ReadFrom = readFrom;
    if (!userFolder.isEmpty()) {
        QDir().mkpath(userFolder);
        places.Target = QDir(userFolder).filePath(ListName);
    } else {
        places.Target = readFrom.isEmpty() ? QFileInfo(ListName).absoluteFilePath() : readFrom;
    }
    places.Backup = QFileInfo(places.Target).dir().filePath(BackupName);
    return places;
}

Result Renew(const QByteArray &elementText, const QString &source, const Places &places, double julianDate)
{
    Result result;
    const ElementSetList elements = ReadElementSets(std::string_view(elementText.constData(), elementText.size()));
    if (elements.Sets.empty()) {
        result.Message = QCoreApplication::translate("SatelliteListRenewal",
                                                     "%1\nenthält keine Bahnelemente; die Satellitenliste bleibt unverändert.")
                             .arg(source);
        return result;
    }
    const SatelliteListUpdate update = SatelliteListUpdate::Make(elements, julianDate, ListInUse(places.ReadFrom));
    result.Summary = update.Summary;
    // Element sets of other orbits alone would leave the program without
    // a satellite; the list in use stays.
    if (update.Entries.empty()) {
        result.Message = QCoreApplication::translate("SatelliteListRenewal",
                                                     "%1\nenthält keinen Satelliten im geostationären Dienst; die "
                                                     "Satellitenliste bleibt unverändert.")
                             .arg(source);
        return result;
    }
    result.Written = ListFileWriter::Replace(places.Target, QByteArray::fromStdString(SatelliteFileText(update.Entries)),
                                             places.ReadFrom, places.Backup, result.Message);
    return result;
}

double JulianDateNow()
{
    return UnixEpochJulianDate + double(QDateTime::currentMSecsSinceEpoch()) / MillisecondsPerDay;
}

QString SummaryMessage(const Places &places, const SatelliteListSummary &summary)
{
    QString text = QCoreApplication::translate("SatelliteListRenewal", "Die Satellitenliste\n%1\nist neu geschrieben.")
                       .arg(QDir::toNativeSeparators(places.Target));
    if (!places.ReadFrom.isEmpty())
        text += QCoreApplication::translate("SatelliteListRenewal", " Die bisherige steht in %1.")
                    .arg(QFileInfo(places.Backup).fileName());
    return text + QStringLiteral("\n\n") + QString::fromStdString(SummaryText(summary, ShownLanguage())).trimmed();
}

}
