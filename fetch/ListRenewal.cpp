// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ListRenewal.h"

#include "elementstore/ElementStore.h"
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

// The last line of the text, without its line end and trailing blanks.
std::string_view LastLine(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos)
        return {};
    const std::size_t lineEnd = text.find_last_of("\r\n", end);
    const std::size_t start = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
    return text.substr(start, end + 1 - start);
}

// True when the text ends with a whole line 2 of an element set, as every
// complete element file does; a transfer cut short ends elsewhere.
bool EndsWithWholeSet(std::string_view text)
{
    constexpr std::size_t ChecksumColumn = 68;
    const std::string_view last = LastLine(text);
    return last.size() > ChecksumColumn && last.substr(0, 2) == "2 " && last[ChecksumColumn] >= '0'
           && last[ChecksumColumn] <= '9' && ElementLineChecksum(last) == last[ChecksumColumn] - '0';
}

// What makes the new list doubtful, in the interface's language; empty
// when nothing does.
std::string Doubt(std::string_view elementText, const ListRenewal::Result &result, std::size_t inUse)
{
    const bool cut = !EndsWithWholeSet(elementText);
    const bool loses = std::size_t(result.Update.Summary.Gone) * 2 > inUse;
    if (!cut && !loses)
        return {};
    QString text = cut ? QCoreApplication::translate("ListRenewal", "Die Bahnelemente enden mitten in einem Satz; die "
                                                                    "Übertragung ist wohl abgebrochen. ")
                       : QString();
    return (text + QCoreApplication::translate("ListRenewal",
                                               "Die neue Liste enthält %1 Satelliten; %2 der bisherigen fehlen darin.")
                       .arg(result.Update.Entries.size())
                       .arg(result.Update.Summary.Gone))
        .toStdString();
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
static Result RenewList(std::string_view elementText, const ElementSetList &elements, const Files &files,
                        double julianDate, bool confirmed)
{
    if (elements.Sets.empty())
        return Refused(Outcome::NoElementSets, QT_TRANSLATE_NOOP("ListRenewal", "enthält keine Bahnelemente; die "
                                                                                "Satellitenliste bleibt unverändert."));
    Result result;
    const std::vector<SatelliteListEntry> inUse = ListInUse(files.ReadFrom);
    result.Update = SatelliteListUpdate::Make(elements, julianDate, inUse);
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
    result.Message = confirmed ? std::string() : Doubt(elementText, result, inUse.size());
    if (!result.Message.empty()) {
        result.Kind = Outcome::Doubtful;
        return result;
    }
    QString message;
    const bool written = ListReplacement::Replace(QString::fromStdString(files.Target),
                                                  QByteArray::fromStdString(result.Text),
                                                  QString::fromStdString(files.ReadFrom),
                                                  QString::fromStdString(files.Backup), message);
    result.Kind = written ? Outcome::Written : Outcome::NotWritten;
    result.Message = message.toStdString();
    return result;
}

Result Renew(std::string_view elementText, const Files &files, double julianDate, bool confirmed)
{
    const ElementSetList elements = ReadElementSets(elementText);
    Result result = RenewList(elementText, elements, files, julianDate, confirmed);
    KeepElementSets(elements, files, result);
    return result;
}

double JulianDateNow()
{
    return UnixEpochJulianDate + double(QDateTime::currentMSecsSinceEpoch()) / MillisecondsPerDay;
}

}
