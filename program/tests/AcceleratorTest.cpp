// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTable.h"
#include "app/OptionsDialog.h"
#include "app/WindowChoiceDialog.h"
#include "platform/DialogBuilder.h"
#include "platform/InterfaceTranslations.h"

#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The templates of the program's dialogs that are translated; a dialog of
// a feature joins this list with its catalogue.
const std::vector<const DialogTemplate *> &TranslatedTemplates()
{
    static const std::vector<const DialogTemplate *> templates = {
        &OptionsDialog::Template(),
        &WindowChoiceDialog::Template(),
    };
    return templates;
}

// The mnemonic letter of a text ("Hori&zontal" gives 'z'), null for none;
// "&&" is a plain ampersand.
QChar Mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The texts among `texts` whose mnemonic another text has already.
QStringList SharedMnemonics(const QStringList &texts)
{
    QMap<QChar, QString> owners;
    QStringList shared;
    for (const QString &text : texts) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull())
            continue;
        if (owners.contains(letter))
            shared.append(owners[letter] + QStringLiteral(" / ") + text);
        else
            owners.insert(letter, text);
    }
    return shared;
}

// True when one of the embedded English catalogues has the text.
bool Catalogued(const char *context, const QString &text)
{
    static const std::vector<std::shared_ptr<QTranslator>> catalogues = [] {
        std::vector<std::shared_ptr<QTranslator>> loaded;
        for (const QString &file : QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("*_en.qm")})) {
            auto translator = std::make_shared<QTranslator>();
            if (translator->load(file, QStringLiteral(":/translations")))
                loaded.push_back(translator);
        }
        return loaded;
    }();
    const QByteArray source = text.toUtf8();
    for (const auto &catalogue : catalogues)
        if (!catalogue->translate(context, source.constData()).isEmpty())
            return true;
    return false;
}

class EnglishTexts : public testing::Test
{
protected:
    InterfaceTranslations English{InterfaceLanguage::English};
};

class EnglishDialog : public testing::TestWithParam<const DialogTemplate *>
{
protected:
    InterfaceTranslations English{InterfaceLanguage::English};
};
} // namespace

TEST_F(EnglishTexts, EveryMenuHasItsOwnMnemonicsAndEveryTextIsTranslated)
{
    QStringList titles;
    for (const MenuPopup &popup : MainMenu()) {
        EXPECT_TRUE(Catalogued("MainMenu", popup.Title)) << popup.Title.toStdString();
        titles.append(MenuText(popup.Title));
        QStringList items;
        for (const MenuItem &item : popup.Items) {
            if (item.Id == 0)
                continue;
            EXPECT_TRUE(Catalogued("MainMenu", item.Text)) << item.Text.toStdString();
            items.append(MenuText(item.Text));
        }
        EXPECT_EQ(SharedMnemonics(items), QStringList()) << MenuText(popup.Title).toStdString();
    }
    EXPECT_EQ(SharedMnemonics(titles), QStringList()) << "menu bar";
}

TEST_P(EnglishDialog, HasItsOwnMnemonicsAndEveryTextIsTranslated)
{
    const DialogTemplate &dialog = *GetParam();
    const QByteArray context = dialog.Name.toUtf8();
    EXPECT_TRUE(Catalogued(context.constData(), dialog.Caption)) << dialog.Caption.toStdString();
    QStringList texts;
    for (const DialogControl &control : dialog.Controls) {
        if (control.Text.isEmpty())
            continue;
        EXPECT_TRUE(Catalogued(context.constData(), control.Text)) << control.Text.toStdString();
        texts.append(DialogBuilder::ShownText(dialog, control.Text));
    }
    EXPECT_EQ(SharedMnemonics(texts), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Templates, EnglishDialog, testing::ValuesIn(TranslatedTemplates()),
                         [](const testing::TestParamInfo<const DialogTemplate *> &info) {
                             return info.param->Name.toStdString();
                         });
