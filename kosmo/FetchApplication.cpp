// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/FetchApplication.h"

#include <QCoreApplication>
#include <QTranslator>

#include <clocale>

// The application's arguments outlive it; the catalogue goes before it.
struct FetchApplication::Parts
{
    int ArgumentCount = 1;
    char ProgramName[6] = "kosmo";
    char *Arguments[2] = {ProgramName, nullptr};
    QCoreApplication Application{ArgumentCount, Arguments};
    QTranslator English;
};

FetchApplication::FetchApplication(InterfaceLanguage language) : Held(std::make_unique<Parts>())
{
    // The application sets the C library to the environment's locale; the
    // list file's longitudes and kosmo's numbers keep their decimal point.
    std::setlocale(LC_NUMERIC, "C");
    if (language == InterfaceLanguage::English && Held->English.load(QStringLiteral(":/translations/fetch_en.qm")))
        QCoreApplication::installTranslator(&Held->English);
}

FetchApplication::~FetchApplication() = default;
