// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program walked as a user walks it: every command of the menu,
// every dialog it opens (answered with OK), every window it opens (shown,
// copied, printed, and its text and CSV files), the map windows clicked, the
// hints, the speedbar's tooltips and the message boxes. In English none of what it shows may hold
// a German text of the program's translation files; in German the same look
// finds them.
#include "app/Commands.h"
#include "app/CommandTable.h"
#include "app/MainApplication.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/MenuTable.h"
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "app/StringTable.h"
#include "app/TextPane.h"
#include "app/TextResultWindow.h"
#include "platform/InterfaceTexts.h"
#include "platform/InterfaceTranslations.h"
#include "platform/Printer.h"
#include "platform/TemplateDialog.h"
#include "program/Features.h"
#include "satellites/SatelliteUpdateDialog.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"
#include "testsupport/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The folders whose catalogues the program installs.
const char *const TranslatedFolders[] = {"profile",  "platform",   "app",       "fetch", "locations",
                                         "calendar", "satellites", "dishsetup", "sky", "horizonsetup"};

// German words of the reports the libraries without Qt write (dish
// pointing, sun outages, satellite and rise/set CSV, planets), which no
// catalogue holds.
const char *const ReportWords[] = {"Datum",      "Wochentag",     "Richtung",         "Höhe",     "Entfernung",
                                   "Satellit",   "Sonnenstörungen", "Antennenausrichtung", "Missweisung",
                                   "Kompassrichtung", "Merkur",   "Neptun",           "Ost",      "Süd",
                                   "Nord",       "abends",        "morgens",          "Helligkeit", "sichtbar"};

// What a widget and its children show: titles, labels, buttons, frames,
// list and box entries, and tooltips.
QStringList WidgetTexts(const QWidget &widget)
{
    QStringList texts{widget.windowTitle()};
    for (const QWidget *child : widget.findChildren<QWidget *>()) {
        texts << child->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(child))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            texts << button->text();
        else if (const auto *box = qobject_cast<const QGroupBox *>(child))
            texts << box->title();
        else if (const auto *list = qobject_cast<const QListWidget *>(child))
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
        else if (const auto *combo = qobject_cast<const QComboBox *>(child))
            for (int row = 0; row < combo->count(); ++row)
                texts << combo->itemText(row);
    }
    texts.removeAll(QString());
    return texts;
}

// The texts of every menu title and item, with their hints.
QStringList MenuTexts(QMenuBar &bar)
{
    QStringList texts;
    for (QAction *title : bar.actions()) {
        texts << title->text();
        if (QMenu *menu = title->menu())
            for (QAction *item : menu->actions())
                texts << item->text() << item->statusTip() << item->toolTip();
    }
    for (const CommandFacts &facts : CommandTable())
        texts << LoadString(facts.Id);
    for (int position = 0; position < bar.actions().size(); ++position)
        texts << LoadString(FirstPopupHint + position);
    texts.removeAll(QString());
    return texts;
}

// The text a widget paints, read back from a PDF it was rendered into.
QStringList PaintedTexts(QWidget &widget, const QString &pdf)
{
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(widget.size() * 2, QPageSize::Point));
        QPainter painter(&writer);
        widget.render(&painter);
    }
    return PdfPageTexts(pdf);
}

class ProgramWalk : public testing::TestWithParam<InterfaceLanguage>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        const QString bin = QCoreApplication::applicationDirPath();
        State.Language = GetParam();
        ASSERT_TRUE(MainApplication::PrepareProgram(State, bin + QStringLiteral("/ortolanx"), bin));
        State.Paths.SettingsFile = Folder.filePath(QStringLiteral("ortolanx.ini"));
        const QString book = GetParam() == InterfaceLanguage::English ? QStringLiteral("/help/en/index.html")
                                                                       : QStringLiteral("/help/index.html");
        ASSERT_EQ(State.Paths.HelpFile, bin + book);
        Program = std::make_unique<MainApplication>(State, QStringLiteral("Ortolan"));
        Frame().resize(1200, 900);
        RegisterFeatures(Frame(), Features);
        Frame().PrinterObject()->SetOutputFile(Folder.filePath(QStringLiteral("print.pdf")));
        Frame().PrinterObject()->SetPrompting(false);
        QObject::connect(Answerer, &QTimer::timeout, [this] { AnswerModal(); });
        Answerer->start(20);
    }

    MainFrame &Frame() { return *Program->Frame(); }
    void Walk();

    // A dialog is answered with OK the first time it shows and cancelled
    // if it is still there (OK refused); the satellite list update and the
    // toolkit's own dialogs are cancelled.
    void AnswerModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || qobject_cast<QMessageBox *>(modal))
            return;
        const bool again = modal->property("walked").isValid();
        modal->setProperty("walked", true);
        Shown << WidgetTexts(*modal);
        auto *dialog = qobject_cast<TemplateDialog *>(modal);
        if (dialog && !again && !qobject_cast<SatelliteUpdateDialog *>(modal))
            dialog->HandleCommand(TemplateDialog::IdOk);
        else if (auto *other = qobject_cast<QDialog *>(modal))
            other->reject();
    }

    // Shows, copies and prints every child not looked at yet, and closes
    // every other window (the help book) after reading it.
    void LookAtNewWindows()
    {
        QTest::qWait(50);
        for (QMdiSubWindow *child : Frame().Client()->subWindowList()) {
            if (Seen.contains(child))
                continue;
            Seen.insert(child);
            Frame().Client()->setActiveSubWindow(child);
            QWidget &window = *child->widget();
            Shown << WidgetTexts(*child);
            Shown << PaintedTexts(window, Folder.filePath(QStringLiteral("window.pdf")));
            if (const auto *text = qobject_cast<const TextResultWindow *>(&window)) {
                Shown << text->Pane()->Lines();
                Shown << text->FileText() << QString::fromUtf8(text->CsvFileText());
            }
            QApplication::clipboard()->clear();
            Frame().Command(Cmd::Copy);
            Shown << QApplication::clipboard()->text();
            QFile::remove(Folder.filePath(QStringLiteral("print.pdf")));
            Frame().Command(Cmd::Print);
            Shown << PdfPageTexts(Folder.filePath(QStringLiteral("print.pdf")));
        }
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &Frame() && top->isVisible() && !qobject_cast<QMenu *>(top)) {
                Shown << WidgetTexts(*top);
                top->close();
            }
        }
    }

    // The German pieces of every catalogue found in what was shown.
    QStringList GermanShown()
    {
        for (const MessageRequest &request : Boxes.Seen())
            Shown << request.Caption << request.Text;
        QStringList found;
        qsizetype pieces = 0;
        for (const char *folder : TranslatedFolders) {
            const EnglishCatalogue catalogue(QString::fromLatin1(folder));
            pieces += catalogue.GermanPieces().size();
            found << catalogue.GermanIn(Shown);
        }
        EXPECT_GE(pieces, 300) << "the catalogues' German texts (ORTOLAN_SOURCE_DIR names the sources)";
        for (const char *word : ReportWords) {
            const QRegularExpression whole(QStringLiteral("(?<!\\p{L})%1(?!\\p{L})").arg(QString::fromUtf8(word)));
            for (const QString &text : std::as_const(Shown))
                if (text.contains(whole))
                    found << QString::fromUtf8(word) + QStringLiteral(" in \"") + text + QLatin1Char('"');
        }
        found.removeDuplicates();
        return found;
    }

    QTemporaryDir Folder;
    InterfaceTranslations Texts{GetParam()};
    MessageRecorder Boxes;
    ProgramState State;
    FeatureRecords Features;
    std::unique_ptr<MainApplication> Program;
    QTimer *Answerer = new QTimer(qApp);
    QSet<QMdiSubWindow *> Seen;
    QStringList Shown;

    void TearDown() override
    {
        Answerer->stop();
        delete Answerer;
    }
};

// The commands of the menu, in menu order, without the ones that end the
// program, close the windows or only move the speedbar.
QList<int> WalkedCommands()
{
    const QSet<int> skipped{Cmd::Exit, Cmd::SpeedbarTop, Cmd::SpeedbarRight, Cmd::SpeedbarLeft, Cmd::CloseAll};
    QList<int> ids;
    for (const MenuPopup &popup : MainMenu())
        for (const MenuItem &item : popup.Items)
            if (item.Id != 0 && !skipped.contains(item.Id))
                ids << item.Id;
    return ids;
}
} // namespace

// A language as the test's parameter is named by its name.
void PrintTo(InterfaceLanguage language, std::ostream *out)
{
    *out << (language == InterfaceLanguage::English ? "English" : "German");
}

// Every command given, then the map windows clicked, which ask for the
// moment and open the sky or the satellite sky over the place clicked.
void ProgramWalk::Walk()
{
    Frame().show();
    Shown << MenuTexts(*Frame().menuBar()) << WidgetTexts(Frame());
    const QList<int> commands = WalkedCommands();
    ASSERT_GE(commands.size(), 20) << "the menu's commands";
    QSet<int> walked;
    for (int id : commands) {
        if (walked.contains(id))
            continue;
        walked.insert(id);
        Frame().Command(id);
        LookAtNewWindows();
        Shown << Frame().StatusLine()->Text();
    }
    for (QMdiSubWindow *child : Frame().Client()->subWindowList()) {
        QWidget &window = *child->widget();
        if (!QByteArray(window.metaObject()->className()).contains("InputMap"))
            continue;
        Frame().Client()->setActiveSubWindow(child);
        QTest::mouseClick(&window, Qt::LeftButton, {}, window.rect().center());
        LookAtNewWindows();
    }
    EXPECT_GE(Seen.size(), 14) << "windows looked at";
}

TEST_P(ProgramWalk, EnglishShowsNoGermanTextAndGermanIsFoundWhereItIsShown)
{
    ASSERT_EQ(ShownLanguage(), GetParam());
    Walk();
    const QStringList german = GermanShown();
    if (GetParam() == InterfaceLanguage::English) {
        EXPECT_EQ(german, QStringList());
    } else {
        // The same look finds the German texts where the program shows them.
        EXPECT_GE(german.size(), 100) << german.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramWalk,
                         testing::Values(InterfaceLanguage::German, InterfaceLanguage::English),
                         [](const testing::TestParamInfo<InterfaceLanguage> &info) {
                             return info.param == InterfaceLanguage::English ? "English" : "German";
                         });
