// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/StandortEintrag.h"

#include <gtest/gtest.h>

namespace
{
// Checks how one line of the place list is taken apart, put together again and turned into a
// Standort. An entry is text with up to four tab-separated fields: name, latitude, longitude and
// time zone. TabFieldLength measures the first field, Split and Join go between the text and its
// fields, and ToStandort goes on to numbers. The tests share no state.
TEST(TabFieldLength, CountsUpToFirstTab)
{
    EXPECT_EQ(TabFieldLength(QStringLiteral("Wien\t48.21\t-16.37\t1")), 4);
    EXPECT_EQ(TabFieldLength(QStringLiteral("\t48.21")), 0);
    EXPECT_EQ(TabFieldLength(QStringLiteral("ohne Tabulator")), 0);
}

TEST(StandortEintrag, SplitsFourFieldsLatitudeFirst)
{
    const auto felder = StandortEintrag::Split(QStringLiteral("Wien\t48.21\t-16.37\t1"));
    EXPECT_EQ(felder.Ort, QStringLiteral("Wien"));
    EXPECT_EQ(felder.Breite, QStringLiteral("48.21"));
    EXPECT_EQ(felder.Laenge, QStringLiteral("-16.37"));
    EXPECT_EQ(felder.Zeitzone, QStringLiteral("1"));
}

TEST(StandortEintrag, ShortAndLongLines)
{
    const auto kurz = StandortEintrag::Split(QStringLiteral("Nirgendwo\t12.5"));
    EXPECT_EQ(kurz.Ort, QStringLiteral("Nirgendwo"));
    EXPECT_EQ(kurz.Breite, QStringLiteral("12.5"));
    EXPECT_TRUE(kurz.Laenge.isEmpty());
    EXPECT_TRUE(kurz.Zeitzone.isEmpty());

    EXPECT_EQ(StandortEintrag::Split(QStringLiteral("Nur Name")).Ort, QStringLiteral("Nur Name"));
    // Only the first three tabs separate. A fourth one belongs to the last field, so "3\tRest"
    // stays whole in Zeitzone.
    EXPECT_EQ(StandortEintrag::Split(QStringLiteral("A\t1\t2\t3\tRest")).Zeitzone, QStringLiteral("3\tRest"));
}

TEST(StandortEintrag, JoinIsTheInverseOfSplit)
{
    const QString eintrag = QStringLiteral("Graz\t47.07\t-15.44\t1");
    EXPECT_EQ(StandortEintrag::Join(StandortEintrag::Split(eintrag)), eintrag);
}

TEST(StandortEintrag, ChoosingAddsSummerTimeHour)
{
    // The latitude is written with a decimal comma here and must still give 48.21.
    const QString eintrag = QStringLiteral("Wien\t48,21\t-16.37\t1");
    const Standort sommer = StandortEintrag::ToStandort(eintrag, true);
    EXPECT_EQ(sommer.Ort, QStringLiteral("Wien"));
    EXPECT_DOUBLE_EQ(sommer.Breite, 48.21);
    EXPECT_DOUBLE_EQ(sommer.Laenge, -16.37);
    // Summer time adds one hour to the zone of the entry: 1 + 1 = 2.
    EXPECT_DOUBLE_EQ(sommer.Zeitzone, 2.0);
    EXPECT_EQ(sommer.Sommerzeit, 1);

    const Standort winter = StandortEintrag::ToStandort(eintrag, false);
    EXPECT_DOUBLE_EQ(winter.Zeitzone, 1.0);
    EXPECT_EQ(winter.Sommerzeit, 0);
}

TEST(StandortEintrag, FieldsThatAreNoNumbersGiveZero)
{
    const Standort standort = StandortEintrag::ToStandort(QStringLiteral("Atlantis\t31.5\tWest\tx"), false);
    // "West" gives 0.0 without spoiling the latitude read before it.
    EXPECT_DOUBLE_EQ(standort.Laenge, 0.0);
    EXPECT_DOUBLE_EQ(standort.Breite, 31.5);
    EXPECT_DOUBLE_EQ(standort.Zeitzone, 0.0);
}

TEST(StandortEintrag, NameCutToRecordSize)
{
    const QString name(70, QLatin1Char('x'));
    // Of the 70 characters 50 are kept; the cut is no failure.
    EXPECT_EQ(StandortEintrag::ToStandort(name + QStringLiteral("\t1\t2\t3"), false).Ort.size(), 50);
}
}
