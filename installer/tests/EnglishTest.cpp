// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/CopyFiles.h"
#include "installer/ExitPicture.h"
#include "installer/InstallOptionsDialog.h"
#include "installer/InstallerTexts.h"
#include "installer/tests/GzipFixture.h"
#include "installer/tests/RecordingSink.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// The installer's texts in English for the length of a test.
class EnglishTest : public testing::Test
{
protected:
    // Texts is a member, so it lives as long as the test; MessageText and the dialogs created
    // after this point pick up English.
    void SetUp() override { Texts.Install(); }

    InstallerTexts Texts {InterfaceLanguage::English};
};

std::unique_ptr<InstallOptionsDialog> OpenDialog()
{
    // The check passed as the last argument accepts any target, so the dialog can be opened
    // without a disk or a real directory.
    auto dialog = std::make_unique<InstallOptionsDialog>("Install - Ortolan", "~/Ortolan", "Ortolan", true,
                                                         QStringList {"Astronomie"},
                                                         [](const QString &) { return CheckOutcome::Passed; });
    // Shown without being modal: the layout is carried out and the sizes are real, while the test
    // keeps control.
    dialog->show();
    return dialog;
}

// Every text the dialog shows in its labels, buttons and frames.
QStringList ShownTexts(const QWidget &dialog)
{
    QStringList texts;
    // The search covers all nested children. Labels without text are left out, as they show no
    // words to compare.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        texts.append(button->text());
    for (const QGroupBox *box : dialog.findChildren<QGroupBox *>())
        texts.append(box->title());
    return texts;
}

// The letter after each single '&' of the texts, in lower case.
QList<QChar> Accelerators(const QStringList &texts)
{
    QList<QChar> keys;
    for (const QString &text : texts) {
        // Stops one before the end, because an '&' in last place has no letter after it.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&')
                continue;
            // A doubled '&' stands for a visible ampersand and marks no key.
            if (text[i + 1] != u'&')
                keys.append(text[i + 1].toLower());
            // Skips the character after the '&' in both cases. In "A && B &C" the second '&' is
            // thus not taken for the start of a new mark, and only c is found.
            ++i;
        }
    }
    return keys;
}

// Runs the built installer with no display and returns what it writes to the error output, or an
// empty string if it does not end in time.
QString InstallWithoutDisplay(const QList<QPair<const char *, const char *>> &locale)
{
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All variables that could supply a display or a language are removed first; otherwise the
    // settings of the machine running the test would decide the result.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(name);
    // Set after the removal, so only the case's own values remain.
    for (const auto &[name, value] : locale)
        environment.insert(name, value);
    install.setProcessEnvironment(environment);
    // The installer is expected in the same directory as the test program.
    install.start(QCoreApplication::applicationDirPath() + "/install");
    if (!install.waitForFinished(10000))
        return {};
    return QString::fromUtf8(install.readAllStandardError());
}
} // namespace

// The language comes from the environment as in the program; the message
// said before any window is the first text the installer shows.
TEST(InstallerLanguage, TheEnvironmentChoosesTheLanguage)
{
    const QString english = "ERROR: No graphical display found. INSTALL can only be started on a graphical display.\n";
    const QString german = QString::fromUtf8("FEHLER: Keine grafische Oberfläche gefunden. INSTALL kann nur auf einem "
                                             "grafischen Bildschirm gestartet werden.\n");
    // LANGUAGE is a list in order of preference: in "fr:en:de" French has no texts, so English is
    // next, ahead of LANG. A C locale switches LANGUAGE off, and German, the language the texts
    // are written in, remains.
    const struct
    {
        const char *Name;
        QList<QPair<const char *, const char *>> Locale;
        QString Expected;
    } cases[] = {
        {"English locale", {{"LANG", "en_US.UTF-8"}}, english},
        {"English first in LANGUAGE", {{"LANGUAGE", "fr:en:de"}, {"LANG", "de_DE.UTF-8"}}, english},
        {"German locale", {{"LANG", "de_DE.UTF-8"}}, german},
        {"untranslated language", {{"LANG", "fr_FR.UTF-8"}}, german},
        {"C locale over English", {{"LC_ALL", "C"}, {"LANGUAGE", "en"}}, german},
        {"no locale", {}, german},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InstallWithoutDisplay(c.Locale), c.Expected) << c.Name;
}

// In German Qt's own texts (the buttons of message boxes, the field's
// context menu) come from the toolkit's German catalogue; in English they
// stay as the toolkit has them.
TEST(InstallerLanguage, QtsOwnTextsFollowTheLanguage)
{
    const struct
    {
        InterfaceLanguage Language;
        const char *Cancel;
    } cases[] = {{InterfaceLanguage::German, "Abbrechen"}, {InterfaceLanguage::English, "Cancel"}};
    for (const auto &c : cases) {
        // Local to the pass, so the German texts are gone before the English case is checked.
        InstallerTexts texts(c.Language);
        texts.Install();
        // For German this needs the toolkit's catalogue; for English the source text comes back
        // unchanged.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.Cancel);
    }
}

TEST_F(EnglishTest, TheDialogShowsEveryTextInEnglish)
{
    const std::unique_ptr<InstallOptionsDialog> dialog = OpenDialog();
    const QStringList expected = {
        "INSTALL copies this application to the following directory:",
        "For another directory, please type its full path.",
        "&new group",
        "&existing group",
        "&OK",
        "&Cancel",
        "Install in",
    };
    const QStringList shown = ShownTexts(*dialog);
    // As sets, order and repetition do not matter, but a missing text fails just as one too many
    // does, such as a leftover German label.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(expected.begin(), expected.end()));
}

TEST_F(EnglishTest, TheDialogsAcceleratorsAreUniqueAndItsTextsFit)
{
    const std::unique_ptr<InstallOptionsDialog> dialog = OpenDialog();
    const QList<QChar> keys = Accelerators(ShownTexts(*dialog));
    // The four keys are n, e, o and c, from the two group choices and the two buttons.
    EXPECT_EQ(keys.size(), 4);
    // A set drops duplicates, so equal sizes mean that no key is used twice.
    EXPECT_EQ(QSet<QChar>(keys.begin(), keys.end()).size(), keys.size());
    // A button's size hint grows with its caption; it must not exceed the width that the dialog
    // gives it.
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            // The height the text needs when wrapped at the label's present width must fit the
            // height it has, or lines would be cut off.
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
        }
    }
}

TEST_F(EnglishTest, MessagesAndCaptionsAreEnglish)
{
    // The arguments are the same in every language, but a sentence may use them in another order:
    // for the missing space they are need, drive and free bytes, while the English text names the
    // drive last.
    const struct
    {
        InstallMessage Id;
        QStringList Arguments;
        const char *Text;
        const char *Caption;
    } cases[] = {
        {MsgNoScript, {}, "INSTALL.INI not found. The installation is cancelled!", "Error"},
        {MsgInstalledWithGroup, {"Ortolan"}, "'Ortolan' was installed successfully and a program group was created.",
         "Note"},
        {MsgNotInstalled, {"Ortolan"}, "'Ortolan' could not be installed.", "Note"},
        {MsgNotEnoughSpace, {"5000", "/home", "12"}, "5000 bytes are needed, but only 12 bytes are free on drive /home.",
         "Error"},
        {MsgMissingFolder, {"/opt/x"},
         "The directory\n/opt/x\ndoes not exist. INSTALL creates only the last level of the path. "
         "Please type a path in an existing directory.",
         "Error"},
    };
    for (const auto &c : cases) {
        // Text and caption are looked up at the time of the call, so this works only while the
        // fixture's texts are installed.
        EXPECT_EQ(MessageText(c.Id, c.Arguments), c.Text) << c.Id;
        EXPECT_EQ(StyleOf(c.Id).Caption, c.Caption) << c.Id;
    }
}

// Every message of the table has its English text: none is left as the
// German one it is written as.
TEST(InstallerLanguage, NoMessageStaysGerman)
{
    // The list is kept by hand: a new message is covered only once it is added here.
    const InstallMessage all[] = {MsgNoScript,       MsgInvalidPath,       MsgNoSpaceGiven, MsgSpaceUnavailable,
                                  MsgOutOfMemory,    MsgOpenInput,         MsgCreateOutput, MsgOpenCompressed,
                                  MsgCreateCompressed, MsgInstalledWithGroup, MsgInstalled,  MsgNotInstalled,
                                  MsgNotExpanded,    MsgNotEnoughSpace,    MsgForbiddenEntry, MsgWriteOutput,
                                  MsgLinkedFolder,   MsgExpandsTooFar,     MsgDiskWouldFill, MsgMissingFolder};
    QStringList german;
    // The German texts must be collected before English is installed. Both passes use the same
    // arguments, so a difference can come only from the wording.
    for (const InstallMessage id : all)
        german.append(MessageText(id, {"x", "y", "z"}));
    InstallerTexts texts(InterfaceLanguage::English);
    texts.Install();
    for (qsizetype i = 0; i < german.size(); ++i) {
        const QString english = MessageText(all[i], {"x", "y", "z"});
        // Needed beside the comparison, as an empty text would also differ from the German one.
        EXPECT_FALSE(english.isEmpty()) << all[i];
        EXPECT_NE(english, german[i]) << all[i];
    }
}

TEST_F(EnglishTest, TheProgressLinesAreEnglish)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QDir(temp.path()).mkpath("quelle");
    QDir(temp.path()).mkpath("ziel");
    InstallState state;
    state.SourceDir = temp.path() + "/quelle/";
    state.TargetDir = temp.path() + "/ziel/";
    state.BytesNeeded = 1000;
    // One plain and one compressed file, because the two are announced with different lines.
    ASSERT_TRUE(WriteBytes(state.SourceDir + "ortolanx", "programm"));
    ASSERT_TRUE(WriteBytes(state.SourceDir + "WORLD.BM_", GzipOf("karte", "WORLD.BMP")));
    RecordingSink sink;
    RecordingObserver observer;
    ASSERT_TRUE(CopyFiles({{"ortolanx", "0,Programm,N,J"}, {"WORLD.BM_", "0,Weltkarte,J,J"}}, state, sink, observer));
    const QList<QPair<QString, QString>> expected = {{"Copying ortolanx", ""}, {"Copying WORLD.BM_ ...", "to WORLD.BMP"}};
    // The compressed entry has dots after its name and the stored name in the second line; the
    // plain one has an empty second line.
    EXPECT_EQ(observer.Lines, expected);
}

// The exit picture's word is part of the picture: English has its own.
TEST(InstallerLanguage, TheExitPictureHasTheWordOfTheLanguage)
{
    // Taken while German is still in force. The image is kept after the temporary widget is gone,
    // so it can be compared later.
    const QImage german = ExitPicture(nullptr).Picture().toImage();
    InstallerTexts texts(InterfaceLanguage::English);
    texts.Install();
    const QImage english = ExitPicture(nullptr).Picture().toImage();
    ASSERT_FALSE(english.isNull());
    // Images of different size would count as unequal in any case; with equal sizes the next check
    // really compares what is drawn.
    EXPECT_EQ(english.size(), german.size());
    EXPECT_NE(english, german);
}
