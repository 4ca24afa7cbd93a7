// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/StarMapLoad.h"

#include "starcatalogue/StarCatalogueFile.h"

#include <QFile>

StarMapLoad LoadStarMap(const DataPlaces &places, InterfaceLanguage language)
{
    const QString name = QString::fromLatin1(StarCatalogueFileName);
    const QString found = FindDataFile(places, name);
    // A file found nowhere is named as the program looks for it.
    StarCatalogueRead read = ReadStarCatalogue(QFile::encodeName(found.isEmpty() ? name : found).toStdString(), language);
    return {std::move(read.Catalogue), QString::fromStdString(read.Message)};
}
