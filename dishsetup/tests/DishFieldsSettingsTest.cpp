// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/DishFieldsSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// What the dish dialogs were given last comes back in the next run; a
// settings file without the sections leaves the dialogs' own defaults.
TEST(DishFieldsSettings, TheLastEntriesComeBackInTheNextRun)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("ortolanx.ini"));
    DishPointingFields pointing;
    SunOutageFields outage;
    LoadDishPointingFields(settings, pointing);
    LoadSunOutageFields(settings, outage);
    EXPECT_EQ(pointing.Diameter, "60");
    EXPECT_EQ(outage.Frequency, "11.7");

    pointing.Diameter = QStringLiteral("80");
    pointing.Frequency = QStringLiteral("12,1");
    pointing.Offset = QStringLiteral("24.5");
    outage.Diameter = QStringLiteral("120");
    outage.Frequency = QStringLiteral("10.7");
    ASSERT_TRUE(SaveDishPointingFields(settings, pointing));
    ASSERT_TRUE(SaveSunOutageFields(settings, outage));

    DishPointingFields nextPointing;
    SunOutageFields nextOutage;
    LoadDishPointingFields(settings, nextPointing);
    LoadSunOutageFields(settings, nextOutage);
    EXPECT_EQ(nextPointing.Diameter, "80");
    EXPECT_EQ(nextPointing.Frequency, "12,1");
    EXPECT_EQ(nextPointing.Offset, "24.5");
    EXPECT_EQ(nextOutage.Diameter, "120");
    EXPECT_EQ(nextOutage.Frequency, "10.7");
    EXPECT_TRUE(nextPointing.SatelliteLine.isEmpty());
}
