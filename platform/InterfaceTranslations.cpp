// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InterfaceTranslations.h"

#include "platform/DialogLanguage.h"

#include <QCoreApplication>
#include <QDir>

namespace
{
const QString EmbeddedCatalogues = QStringLiteral(":/translations");

std::unique_ptr<QTranslator> Loaded(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
} // namespace

InterfaceTranslations::InterfaceTranslations(InterfaceLanguage language)
{
    if (language == InterfaceLanguage::German) {
        // The toolkit's German catalogue belongs to the application for the
        // whole run, as it always did.
        if (QCoreApplication *application = QCoreApplication::instance())
            GermanToolkit = InstallGermanDialogTexts(*application);
        return;
    }
    // Every layer embeds its catalogue in the same resource folder, so the
    // folder's listing finds all that are linked into the program.
    const QStringList catalogues =
        QDir(EmbeddedCatalogues).entryList({QStringLiteral("*_en.qm")}, QDir::Files, QDir::Name);
    for (const QString &catalogue : catalogues)
        if (auto translator = Loaded(catalogue, EmbeddedCatalogues))
            Translators.push_back(std::move(translator));
}

int InterfaceTranslations::Count() const
{
    return static_cast<int>(Translators.size()) + (GermanToolkit ? 1 : 0);
}
