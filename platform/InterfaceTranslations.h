// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <QTranslator>

#include <memory>
#include <vector>

// The catalogues that show the program's texts and the toolkit's own dialogs
// in one language, installed in the application while this object lives.
// English: every catalogue the program's layers embed as
// ":/translations/<folder>_en.qm", and none of the toolkit's (its dialogs
// are written in English). German: the program's texts as written and the
// toolkit's German catalogue (which stays
// installed for the rest of the run).
class InterfaceTranslations
{
public:
    explicit InterfaceTranslations(InterfaceLanguage language);

    // How many catalogues were found and installed.
    int Count() const;

private:
    std::vector<std::unique_ptr<QTranslator>> Translators;
    bool GermanToolkit = false;
};
