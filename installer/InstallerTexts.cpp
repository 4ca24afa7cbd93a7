// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallerTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <cstdlib>

namespace
{
// Must equal the context named in QT_TRANSLATE_NOOP below, which only marks the text for
// extraction; with another name the lookup finds no translation.
const char *const Context = "InstallerTexts";
const char *const NoDisplay = QT_TRANSLATE_NOOP("InstallerTexts",
                                                "FEHLER: Keine grafische Oberfläche gefunden. INSTALL kann nur auf einem "
                                                "grafischen Bildschirm gestartet werden.\n");
} // namespace

// Only one of the two translators is filled, depending on the language; the other stays empty, and
// the other methods rely on that.
InstallerTexts::InstallerTexts(InterfaceLanguage language)
{
    if (language == InterfaceLanguage::English) {
        // The load stands outside Q_ASSERT because the macro does not evaluate its argument in
        // release builds.
        [[maybe_unused]] const bool loaded = Own.load(QStringLiteral(":/translations/installer_en.qm"));
        Q_ASSERT(loaded); // the catalogue is part of the installer
    } else {
        // Without the toolkit's catalogue Qt's own texts stay English.
        (void)Toolkit.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

InterfaceLanguage InstallerTexts::OfEnvironment()
{
    return LanguageOfEnvironment([](const char *name) -> const char * { return std::getenv(name); });
}

QString InstallerTexts::NoDisplayMessage() const
{
    // Asks the translator directly, which works without an application object. In German this
    // catalogue is empty and the lookup returns nothing, so the source text itself is used.
    const QString translated = Own.translate(Context, NoDisplay);
    return translated.isEmpty() ? QString::fromUtf8(NoDisplay) : translated;
}

void InstallerTexts::Install()
{
    // Qt does not take ownership of an installed translator, so this object has to live as long as
    // its texts are wanted.
    for (QTranslator *translator : {&Own, &Toolkit})
        if (!translator->isEmpty())
            QCoreApplication::installTranslator(translator);
}
