// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ListRenewal.h"

#include "fetch/ElementStore.h"
#include "fetch/ListReplacement.h"
#include "orbits/ElementSet.h"
#include "profile/CodePage.h"
#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

constexpr double UnixEpochJulianDate = 2440587.5;
constexpr double MillisecondsPerDay = 86400000.0;

// The satellites the list window shows of the list in use.
std::vector<SatelliteListEntry> ListInUse(const std::string &path)
{
    if (path.empty())
        return {};
    const std::optional<QByteArray> bytes =
        ReadOutsideFile(QString::fromStdString(path), ListReplacement::MaximumPrevious);
    return bytes ? ListedSatellites(ReadSatelliteList(CodePage::Decode(*bytes).toStdString()))
                 : std::vector<SatelliteListEntry>();
}

std::string Say(const char *text)
{
    return QCoreApplication::translate("ListRenewal", text).toStdString();
}

ListRenewal::Result Refused(ListRenewal::Outcome kind, const char *words)
{
    ListRenewal::Result result;
    result.Kind = kind;
    result.Message = Say(words);
    return result;
}

// The store's step, after the list's: every set read kept for the passes,
// when the list was written or the sets only lacked a satellite for it.
void KeepElementSets(const ElementSetList &elements, const ListRenewal::Files &files, ListRenewal::Result &result)
{
    using ListRenewal::Outcome;
    if (files.ElementStore.empty() || (result.Kind != Outcome::Written && result.Kind != Outcome::NoSatellite))
        return;
    ElementStore::Keep(elements, files.ElementStore, result.StoreMessage);
}

}

namespace ListRenewal
{

// The list's step: the new list from the sets, written over Target.
static Result RenewList(const ElementSetList &elements, const Files &files, double julianDate)
{
    if (elements.Sets.empty())
        return Refused(Outcome::NoElementSets, QT_TRANSLATE_NOOP("ListRenewal", "enthält keine Bahnelemente; die "
                                                                                "Satellitenliste bleibt unverändert."));
    Result result;
    result.Update = SatelliteListUpdate::Make(elements, julianDate, ListInUse(files.ReadFrom));
    // Element sets of other orbits alone would leave the program without
    // a satellite; the list in use stays.
    if (result.Update.Entries.empty()) {
        Result refused = Refused(Outcome::NoSatellite,
                                 QT_TRANSLATE_NOOP("ListRenewal", "enthält keinen Satelliten im geostationären Dienst; "
                                                                  "die Satellitenliste bleibt unverändert."));
        refused.Update.Summary = result.Update.Summary;
        return refused;
    }
    result.Text = SatelliteFileText(result.Update.Entries);
    result.Kind = Outcome::Made;
    if (files.Target.empty())
        return result;
    QString message;
    const bool written = ListReplacement::Replace(QString::fromStdString(files.Target),
                                                  QByteArray::fromStdString(result.Text),
                                                  QString::fromStdString(files.ReadFrom),
                                                  QString::fromStdString(files.Backup), message);
    result.Kind = written ? Outcome::Written : Outcome::NotWritten;
    result.Message = message.toStdString();
    return result;
}

Result Renew(std::string_view elementText, const Files &files, double julianDate)
{
    const ElementSetList elements = ReadElementSets(elementText);
    Result result = RenewList(elements, files, julianDate);
    KeepElementSets(elements, files, result);
    return result;
}

double JulianDateNow()
{
    return UnixEpochJulianDate + double(QDateTime::currentMSecsSinceEpoch()) / MillisecondsPerDay;
}

}
