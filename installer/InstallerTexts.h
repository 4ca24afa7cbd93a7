// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <QString>
#include <QTranslator>

// The installer's texts in one language: in English its own catalogue, in
// German (the language its texts are written in) the toolkit's German
// catalogue for the buttons and menus Qt itself shows. The catalogues are
// read at once, so that a message can be said before the application
// exists; they take effect with Install().
class InstallerTexts
{
public:
    explicit InstallerTexts(InterfaceLanguage language);

    // The language the environment asks for, read as desktop programs read it.
    static InterfaceLanguage OfEnvironment();

    // Said on standard error when there is no display to show a window on.
    QString NoDisplayMessage() const;

    // Puts the catalogues into the running application.
    void Install();

private:
    QTranslator Own;
    QTranslator Toolkit;
};
