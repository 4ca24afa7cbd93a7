// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/HelpContextTable.h"
#include "calendar/CalendarDialog.h"
#include "calendar/CalendarWindow.h"
#include "calendar/RiseListDialog.h"
#include "calendar/RiseListWindow.h"

#include <QFile>

#include <gtest/gtest.h>

// Follows the help context numbers of two dialogs and two windows through kontexte.txt to the help
// page, and checks that the anchor named there exists in it.
TEST(HelpTopics, EveryContextOfTheDialogsAndWindowsHasItsPageAndAnchor)
{
    const QString help = QStringLiteral(ORTOLAN_HELP_DIR "/");
    const HelpContextTable table = HelpContextTable::Load(help + QStringLiteral("kontexte.txt"));
    for (int context : {int(RiseListDialog::HelpContextNumber), int(CalendarDialog::HelpContextNumber),
                        int(CalendarWindow::HelpContextNumber), int(RiseListWindow::HelpContextNumber)}) {
        const QString target = table.Target(context);
        ASSERT_TRUE(target.startsWith(QStringLiteral("kalender.html#"))) << context << " " << target.toStdString();
        // A target such as "kalender.html#liste-dialog" is cut at the hash: the part before it is
        // the file to open, the part after it the id looked for in the page's text.
        QFile page(help + target.section('#', 0, 0));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << context;
        const QString anchor = QStringLiteral("id=\"%1\"").arg(target.section('#', 1));
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(anchor)) << context << " " << anchor.toStdString();
    }
}
