// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "starcatalogue/StarCatalogueFile.h"

#include "profile/OutsideFile.h"
#include "starcatalogue/StarCatalogueText.h"

#include <QByteArray>
#include <QFile>

#include <string_view>

namespace {

std::string Phrase(InterfaceLanguage language, const char *german, const char *english)
{
    return language == InterfaceLanguage::English ? english : german;
}

// Why a file that was not read could not be: the sentence after the file's name.
std::string Reason(OutsideFileStatus status, InterfaceLanguage language)
{
    switch (status) {
    case OutsideFileStatus::Missing:
        return Phrase(language, " fehlt.", " is missing.");
    case OutsideFileStatus::Refused:
        return Phrase(language, " ist keine gewöhnliche Datei oder zu groß.", " is not a regular file or too large.");
    case OutsideFileStatus::Failed:
    case OutsideFileStatus::Read:
        break;
    }
    return Phrase(language, " kann nicht gelesen werden.", " cannot be read.");
}

std::string Damage(int line, InterfaceLanguage language)
{
    if (line == 0)
        return Phrase(language, " enthält keine Sterne.", " holds no stars.");
    return Phrase(language, " ist beschädigt (Zeile ", " is damaged (line ") + std::to_string(line) + ").";
}

}

StarCatalogueRead ReadStarCatalogue(const std::string &path, InterfaceLanguage language)
{
    const std::string subject = Phrase(language, "Der Sternkatalog ", "The star catalogue ") + path;
    QByteArray bytes;
    const OutsideFileStatus status =
        ReadOutsideFile(QFile::decodeName(path.c_str()), LargestStarCatalogue, bytes);
    if (status != OutsideFileStatus::Read)
        return {std::nullopt, subject + Reason(status, language)};
    StarCatalogueParse parse = ParseStarCatalogue(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parse.Catalogue)
        return {std::nullopt, subject + Damage(parse.FaultLine, language)};
    return {std::move(parse.Catalogue), {}};
}
