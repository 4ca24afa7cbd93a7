// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementstore/ElementStore.h"
#include "fetch/ListRenewal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks that ListRenewal::Renew keeps the element sets it reads in a store beside the list, and
// how the list's outcome decides about it. Each test works in a temporary Folder, renews from the
// two sets below, alone or together, and compares the files with the text given in. The store is
// replaced after a written list and also when only a satellite is lacking, but not when the text
// holds no set.
const std::string Astra = "ASTRA 1KR\n"
                          "1 29055U 00000A   25074.25000000  .00000000  00000-0  00000-0 0  9996\n"
                          "2 29055   0.0500  95.2000 0003000 210.0000 337.0982  1.00271000 10004\n";
// About 15.5 revolutions a day against about one for the set above, so it is no geostationary
// satellite.
const std::string Station = "ISS-LIKE\n"
                            "1 99001U 98067A   27070.50000000  .00015000  00000-0  30000-3 0  9992\n"
                            "2 99001  51.6400 120.5000 0004500  80.0000 280.0000 15.50123456 10005\n";

// The mark for a file that cannot be opened keeps it apart from an empty one.
QByteArray Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

struct Folder
{
    // Members are initialised in this order: List needs Dir, and Store needs List.
    QTemporaryDir Dir;
    QString List = Dir.filePath(QStringLiteral("SATELLIT.DAT"));
    QString Store = QString::fromStdString(ElementStore::BesideList(List.toStdString()));

    ListRenewal::Files Files() const
    {
        // The order is that of ListRenewal::Files: read from, target, backup, store. All four are
        // strings, so a swap would still compile. The list in use is also the target.
        return {List.toStdString(), List.toStdString(), Dir.filePath(QStringLiteral("SATELLIT.BAK")).toStdString(),
                Store.toStdString()};
    }
};

}

TEST(ElementStore, KeepsEverySetReadBesideTheListAndReplacesTheOldStore)
{
    Folder folder;
    EXPECT_TRUE(folder.Store.endsWith(QStringLiteral("/Bahnelemente.tle")));
    // The station is no satellite for the list, but it is kept.
    ListRenewal::Result result = ListRenewal::Renew(Astra + Station, folder.Files(), 2460749.75);
    // With no list in use none can be lost, and the text ends in a whole set, so the list is
    // written without being confirmed.
    ASSERT_EQ(result.Kind, ListRenewal::Outcome::Written);
    EXPECT_TRUE(result.StoreMessage.empty());
    EXPECT_EQ(Content(folder.Store).toStdString(), Astra + Station);
    const std::optional<ElementSetList> back = ElementStore::Read(folder.Store.toStdString());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Sets.size(), 2u);
    EXPECT_EQ(back->Sets[1].Name, "ISS-LIKE");
    // Sets without a satellite for the list leave the list but renew the store.
    result = ListRenewal::Renew(Station, folder.Files(), 2460749.75);
    EXPECT_EQ(result.Kind, ListRenewal::Outcome::NoSatellite);
    // The earlier Astra set is gone: the store is replaced as a whole, not added to.
    EXPECT_EQ(Content(folder.Store).toStdString(), Station);
    // A text without sets leaves both.
    result = ListRenewal::Renew("<html>Wartung</html>", folder.Files(), 2460749.75);
    EXPECT_EQ(result.Kind, ListRenewal::Outcome::NoElementSets);
    EXPECT_EQ(Content(folder.Store).toStdString(), Station);
}

TEST(ElementStore, AStoreThatCannotBeWrittenLeavesTheOldOneAndSaysSo)
{
    Folder folder;
    ASSERT_TRUE(QDir().mkdir(folder.Store)); // a folder under the store's name
    // The date is the epoch of Astra's own set: 25074.25 is day 74.25 of 2025, and 2460676.5 (1
    // January) + 73.25 = 2460749.75.
    const ListRenewal::Result result = ListRenewal::Renew(Astra, folder.Files(), 2460749.75);
    // The store comes after the list, so its failure shows only in StoreMessage and leaves the
    // outcome Written.
    EXPECT_EQ(result.Kind, ListRenewal::Outcome::Written);
    EXPECT_NE(result.StoreMessage.find("Bahnelemente.tle"), std::string::npos);
    EXPECT_FALSE(ElementStore::Read(folder.Store.toStdString()));
    EXPECT_FALSE(ElementStore::Read(folder.Dir.filePath(QStringLiteral("missing.tle")).toStdString()));
}
