// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InterfaceTexts.h"

#include <QCoreApplication>

InterfaceLanguage ShownLanguage()
{
    // The catalogue of this layer translates its own language's name.
    const QString name = QCoreApplication::translate("InterfaceLanguage", "de");
    return LanguageNamed(name.toStdString()).value_or(InterfaceLanguage::German);
}
