// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VersionCheck.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QVersionNumber>
#include <QtGlobal>

// Compares Qt versions number by number, so that 6.10.0 counts as newer than 6.9.2, and reports a
// run-time that is too old. The overload without arguments passes on the version of the Qt library
// loaded, while the required one is fixed at compile time.
bool RunTimeVersionSufficient(const QString &runTimeVersion, const QString &builtForVersion)
{
    return QVersionNumber::fromString(runTimeVersion)
           >= QVersionNumber::fromString(builtForVersion);
}

bool CheckPlatformVersion()
{
    return CheckPlatformVersion(QString::fromLatin1(qVersion()));
}

bool CheckPlatformVersion(const QString &runTimeVersion)
{
    const QString builtFor = QStringLiteral(QT_VERSION_STR);
    if (RunTimeVersionSufficient(runTimeVersion, builtFor))
        return true;
    ShowMessage(nullptr, QCoreApplication::translate("VersionCheck", "Dieses Programm benötigt Qt ab Version %1").arg(builtFor),
                QStringLiteral("Ortolan"), MessageButtons::Ok, MessageIcon::Stop);
    return false;
}
