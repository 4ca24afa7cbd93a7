// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/ElementAge.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The test sets' epoch is 15.03.2025 06:00 UTC: a month later the list
// still counts as current, later its age is named; no store, no line.
TEST(ElementAge, AnOldStoreBesideTheListIsNamedWithItsAge)
{
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("SATELLIT.DAT"));
    const QDateTime epoch(QDate(2025, 3, 15), QTime(6, 0), QTimeZone::utc());
    EXPECT_EQ(ElementAge::Line(list, epoch.addDays(100)), QString());
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + QStringLiteral("/orbits/tests/data/geo-elements.tle"),
                            folder.filePath(QStringLiteral("Bahnelemente.tle"))));
    EXPECT_EQ(ElementAge::Line(list, epoch.addDays(30)), QString());
    EXPECT_EQ(ElementAge::Line(list, epoch.addDays(45).addSecs(60)),
              QStringLiteral("  Bahnelemente vom 15.03.2025, 45 Tage alt: die Positionen können abweichen."));
}
