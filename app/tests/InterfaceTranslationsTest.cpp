// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTable.h"
#include "app/StringTable.h"
#include "platform/InterfaceTexts.h"
#include "platform/InterfaceTranslations.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// The buttons' texts of a Yes/No/Cancel box as it is shown.
QStringList ShownButtons()
{
    // The lambda below writes here by reference, so this list has to outlive it; it does, because
    // ShowMessage returns only after the box has closed.
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons())
            texts.append(button->text());
        // The texts are gathered in a loop of their own before anything is clicked. The click ends
        // the box, and without it ShowMessage would wait for a user and the test would hang.
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::RejectRole)
                button->click();
    });
    ShowMessage(nullptr, QStringLiteral("Frage"), QStringLiteral("Titel"), MessageButtons::YesNoCancel);
    // The order of a box's buttons depends on the style, so they are compared sorted. "&" sorts
    // before the letters, which puts "&No" and "&Yes" before "Cancel".
    texts.sort();
    return texts;
}
} // namespace

TEST(InterfaceTranslations, EnglishCataloguesTranslateMenusButtonsAndTheLanguageName)
{
    {
        const InterfaceTranslations english(InterfaceLanguage::English);
        // The catalogues of app/ and platform/ at least.
        EXPECT_GE(english.Count(), 2);
        EXPECT_EQ(ShownLanguage(), InterfaceLanguage::English);
        EXPECT_EQ(MenuText(MainMenu().front().Title), QStringLiteral("&File"));
        EXPECT_EQ(LoadString(1007), QStringLiteral("Open the help"));
        EXPECT_EQ(ShownButtons(), (QStringList{"&No", "&Yes", "Cancel"}));
    }
    // Gone with the object: the texts as written.
    EXPECT_EQ(ShownLanguage(), InterfaceLanguage::German);
    // The same first title as above, now looked up after the destructor has run at the end of the
    // block.
    EXPECT_EQ(MenuText(MainMenu().front().Title), QStringLiteral("&Datei"));
    EXPECT_EQ(ShownButtons(), (QStringList{"&Ja", "&Nein", "Abbrechen"}));
}

TEST(InterfaceTranslations, GermanKeepsTheProgramsTextsAsWritten)
{
    // It has to stay in scope for the whole test, since destroying it may change what is shown.
    const InterfaceTranslations german(InterfaceLanguage::German);
    EXPECT_EQ(ShownLanguage(), InterfaceLanguage::German);
    EXPECT_EQ(MenuText(MainMenu().front().Title), QStringLiteral("&Datei"));
    EXPECT_EQ(LoadString(1007), QStringLiteral("Aufruf der Hilfestellung"));
    EXPECT_EQ(ShownButtons(), (QStringList{"&Ja", "&Nein", "Abbrechen"}));
}
