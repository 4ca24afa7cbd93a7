// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/HelpContextTable.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteInputMap.h"
#include "satellites/SatelliteListWindow.h"
#include "satellites/SatelliteSkyWindow.h"

#include <QFile>

#include <gtest/gtest.h>

// Follows the help context numbers of the satellite dialog, list window, sky window and map to
// their goal: each number is looked up in the context table, the resulting target names a page and
// an anchor, and the page is opened and searched for that anchor's id.
TEST(HelpTopics, EveryContextOfTheSatelliteDialogAndWindowsHasItsPageAndAnchor)
{
    const QString help = QStringLiteral(ORTOLAN_HELP_DIR "/");
    const HelpContextTable table = HelpContextTable::Load(help + QStringLiteral("kontexte.txt"));
    for (int context : {int(SatelliteDialog::HelpContextNumber), int(SatelliteListWindow::HelpContextNumber),
                        int(SatelliteSkyWindow::HelpContextNumber), int(SatelliteInputMap::HelpContextNumber)}) {
        const QString target = table.Target(context);
        // The target has the form page#anchor; section() below takes part 0 as the file name and
        // part 1 as the id, so a target without '#' must stop here.
        ASSERT_TRUE(target.startsWith(QStringLiteral("satelliten.html#"))) << context << " " << target.toStdString();
        QFile page(help + target.section('#', 0, 0));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << context;
        const QString anchor = QStringLiteral("id=\"%1\"").arg(target.section('#', 1));
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(anchor)) << context << " " << anchor.toStdString();
    }
}
