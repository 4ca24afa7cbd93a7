// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTable.h"
#include "app/OptionsDialog.h"
#include "app/WindowChoiceDialog.h"
#include "calendar/CalendarDialog.h"
#include "calendar/RiseListDialog.h"
#include "locations/AboutDialog.h"
#include "locations/StandortDialog.h"
#include "platform/DialogBuilder.h"
#include "platform/InterfaceTranslations.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteUpdateDialog.h"
#include "sky/SkyDialog.h"
#include "dishsetup/DishPointingDialog.h"
#include "dishsetup/MotorDialog.h"
#include "dishsetup/MultifeedDialog.h"
#include "dishsetup/SunOutageDialog.h"
#include "testsupport/EnglishCatalogue.h"

#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The templates of every dialog of the program.
std::vector<DialogTemplate> ProgramTemplates()
{
    // Kept by hand: a dialog that is not listed here is not tested. Each template becomes one run
    // of the EnglishDialog test.
    return {
        OptionsDialog::Template(),     WindowChoiceDialog::Template(), StandortDialog::Template(),
        AboutDialog::Template(),       CalendarDialog::Template(),     RiseListDialog::Template(),
        SkyDialog::Template(),         SatelliteDialog::Template(),    SatelliteUpdateDialog::Template(),
        SunOutageDialog::Template(),   DishPointingDialog::Template(),
        MotorDialog::Template(),       MultifeedDialog::Template(),
    };
}

// Texts of the templates that are the same in every language: the product's
// name, its version and the about box's hidden button.
bool LanguageNeutral(const QString &text)
{
    // Compared as whole texts, so a new version number has to be entered here too; otherwise the
    // dialog test asks for a translation of it.
    return text == QLatin1String("Ortolan") || text == QLatin1String("Version 1.0") || text == QLatin1String("Text");
}

// True when one of the embedded English catalogues has the text.
bool Catalogued(const char *context, const QString &text)
{
    // Loaded once, at the first call, and kept for all later ones. The pointers are needed because
    // a QTranslator is a QObject and cannot be copied into a vector.
    static const std::vector<std::shared_ptr<QTranslator>> catalogues = [] {
        std::vector<std::shared_ptr<QTranslator>> loaded;
        // entryList gives bare file names, so load gets the folder again as its second argument.
        for (const QString &file : QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("*_en.qm")})) {
            auto translator = std::make_shared<QTranslator>();
            if (translator->load(file, QStringLiteral(":/translations")))
                loaded.push_back(translator);
        }
        return loaded;
    }();
    // QTranslator looks up source texts as UTF-8, which matters for umlauts.
    const QByteArray source = text.toUtf8();
    // The catalogues are asked directly, because a translator returns an empty string for a text
    // it lacks, where QCoreApplication::translate would return the source text and hide the gap. A
    // translation equal to its source counts as found.
    for (const auto &catalogue : catalogues)
        if (!catalogue->translate(context, source.constData()).isEmpty())
            return true;
    return false;
}

// Keeps the English interface in place while a menu test runs; GoogleTest builds a new fixture for
// each test.
class EnglishTexts : public testing::Test
{
protected:
    InterfaceTranslations English{InterfaceLanguage::English};
};

// The same for tests that run once per dialog template; TEST_P needs a fixture with a parameter,
// so EnglishTexts cannot serve here.
class EnglishDialog : public testing::TestWithParam<DialogTemplate>
{
protected:
    InterfaceTranslations English{InterfaceLanguage::English};
};
} // namespace

// A template as the test's parameter is named by its name.
void PrintTo(const DialogTemplate &dialog, std::ostream *out)
{
    *out << dialog.Name.toStdString();
}

// Mnemonics have to differ only among texts that are open together: the items of one popup form a
// group, and the titles of the menu bar form another.
TEST_F(EnglishTexts, EveryMenuHasItsOwnMnemonicsAndEveryTextIsTranslated)
{
    QStringList titles;
    for (const MenuPopup &popup : MainMenu()) {
        EXPECT_TRUE(Catalogued("MainMenu", popup.Title)) << popup.Title.toStdString();
        titles.append(MenuText(popup.Title));
        QStringList items;
        for (const MenuItem &item : popup.Items) {
            // An item with Id 0 is left out of both checks.
            if (item.Id == 0)
                continue;
            // The catalogue is asked for the source text, while the mnemonics are compared in the
            // text MenuText gives.
            EXPECT_TRUE(Catalogued("MainMenu", item.Text)) << item.Text.toStdString();
            items.append(MenuText(item.Text));
        }
        // Compared with an empty list and not by its size, so that a failure prints what is
        // shared.
        EXPECT_EQ(SharedMnemonics(items), QStringList()) << MenuText(popup.Title).toStdString();
    }
    EXPECT_EQ(SharedMnemonics(titles), QStringList()) << "menu bar";
}

TEST_P(EnglishDialog, HasItsOwnMnemonicsAndEveryTextIsTranslated)
{
    const DialogTemplate &dialog = GetParam();
    // The template's name is the translation context: renaming a template cuts its texts off from
    // their catalogue entries.
    const QByteArray context = dialog.Name.toUtf8();
    EXPECT_TRUE(Catalogued(context.constData(), dialog.Caption)) << dialog.Caption.toStdString();
    QStringList texts;
    for (const DialogControl &control : dialog.Controls) {
        // Controls without a text have nothing to translate and no mnemonic.
        if (control.Text.isEmpty())
            continue;
        EXPECT_TRUE(LanguageNeutral(control.Text) || Catalogued(context.constData(), control.Text))
            << control.Text.toStdString();
        texts.append(DialogBuilder::ShownText(dialog, control.Text));
    }
    // All controls of a dialog form one group, unlike the menus with a group for each popup.
    EXPECT_EQ(SharedMnemonics(texts), QStringList());
}

// The templates are built when GoogleTest registers the tests, before a fixture has set English;
// the shown texts are therefore fetched inside the test.
INSTANTIATE_TEST_SUITE_P(Templates, EnglishDialog, testing::ValuesIn(ProgramTemplates()),
                         [](const testing::TestParamInfo<DialogTemplate> &info) {
                             // GoogleTest accepts only letters, digits and underscores here and no
                             // name twice, so the names of the templates must keep to that.
                             return info.param.Name.toStdString();
                         });
