// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "locations/AboutDialog.h"
#include "locations/ShowLocationWindow.h"
#include "locations/StandortDialog.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/ListDirectory.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The location dialog on a list file of its own, with the English
// catalogue of the locations installed.
class LocationsInEnglish : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test compares texts
        // without a loaded catalogue. The list goes in last because its name is relative and has
        // to land in the test's own directory.
        ASSERT_TRUE(Catalogue.IsLoaded());
        ASSERT_TRUE(Directory.Entered());
        ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), "Wien\t48.21\t-16.37\t1\r\nFrankfurt\t50.11\t-8.68\t1\r\n"));
    }

    StandortDialog &Open()
    {
        Dialog = std::make_unique<StandortDialog>(nullptr, State, nullptr, &Status);
        Dialog->show();
        QApplication::processEvents();
        return *Dialog;
    }
    // Longitude and zone are fixed at values the dialog accepts, so a refusal can come from the
    // name or the latitude alone.
    void Type(const QString &ort, const QString &breite)
    {
        Dialog->Edit(StandortDialog::IdOrt)->setText(ort);
        Dialog->Edit(StandortDialog::IdBreite)->setText(breite);
        Dialog->Edit(StandortDialog::IdLaenge)->setText(QStringLiteral("-14.55"));
        Dialog->Edit(StandortDialog::IdZeitzone)->setText(QStringLiteral("1"));
    }
    // Text and caption of every box that clicking the button asks for.
    QStringList Boxes(int id, MessageAnswer answer = MessageAnswer::Ok)
    {
        // The recorder lives for one click, so boxes of earlier clicks don't mix in. Each box adds
        // two strings, first text and then caption, the order that Expected uses.
        MessageRecorder boxes(answer);
        Dialog->Button(id)->click();
        QStringList seen;
        for (const MessageRequest &box : boxes.Seen())
            seen << box.Text << box.Caption;
        return seen;
    }

    // Members are built in this order and destroyed in reverse: the translator is installed before
    // the status window and the dialog take their texts, and the dialog goes before the State and
    // Status it was given.
    EnglishCatalogue Catalogue{QStringLiteral("locations")};
    ListDirectory Directory;
    ProgramState State;
    StatusWindow Status{nullptr, QStringLiteral("Ortolan")};
    std::unique_ptr<StandortDialog> Dialog;
};
}

TEST_F(LocationsInEnglish, DialogMessagesAndStatusAreEnglish)
{
    QStringList shown;
    Open();
    struct Case
    {
        const char *Name;
        const char *Ort, *Breite;
        int Button;
        QStringList Expected;
    };
    const Case cases[] = {
        {"name exists", "Wien", "48", StandortDialog::IdEinfuegen, {"The entry already exists", "Information"}},
        {"latitude out of range", "Graz", "95", StandortDialog::IdEinfuegen, {"Invalid input: 95", "Error"}},
        {"delete asks", "Frankfurt", "1", StandortDialog::IdLoeschen, {"Delete Frankfurt?", "Warning"}},
    };
    // The No answer leaves Frankfurt in the list when the delete question comes, so both entries
    // are still there for the selection that follows.
    for (const Case &c : cases) {
        Type(QString::fromUtf8(c.Ort), QString::fromUtf8(c.Breite));
        const QStringList boxes = Boxes(c.Button, MessageAnswer::No);
        EXPECT_EQ(boxes, c.Expected) << c.Name;
        shown << boxes;
    }
    // The file names Wien first, but the list is sorted: Frankfurt is row 0 and Wien row 1.
    Dialog->ListBox(StandortDialog::IdListe)->setCurrentRow(1);
    Dialog->Button(StandortDialog::IdWaehlen)->click();
    EXPECT_EQ(Status.Text(), " Chosen location: Wien");
    shown << Status.Text();
    // GermanIn returns each leftover piece together with the text it stands in, so comparing with
    // an empty list prints the culprits on failure.
    EXPECT_EQ(Catalogue.GermanIn(shown), QStringList());
}

TEST_F(LocationsInEnglish, MissingListIsReportedInEnglish)
{
    // The file has to go, and the recorder has to exist, before Open, since the dialog reads the
    // list while it is being set up.
    QFile::remove(QStringLiteral("STAEDTE.DAT"));
    MessageRecorder boxes;
    Open();
    ASSERT_EQ(boxes.Seen().size(), 1);
    EXPECT_EQ(boxes.Seen()[0].Text, "Error reading the data\nSTAEDTE.DAT");
    EXPECT_EQ(boxes.Seen()[0].Caption, "Error");
}

TEST_F(LocationsInEnglish, ShowLocationWindowTitles)
{
    EXPECT_EQ(ShowLocationWindow::DefaultTitle(), "Show Location");
    Standort wien;
    wien.Ort = QStringLiteral("Wien");
    const QString title = ShowLocationWindow::TitleFor(wien);
    EXPECT_TRUE(title.startsWith("Place:  Wien ")) << title.toStdString();
    EXPECT_EQ(Catalogue.GermanIn({ShowLocationWindow::DefaultTitle(), title}), QStringList());
}

TEST_F(LocationsInEnglish, DialogTemplatesAreEnglishWithTheirOwnAccelerators)
{
    // The caption comes first, then the non-empty control texts in template order, so moving a
    // control in the template changes this list too.
    EXPECT_EQ(TranslatedTemplateTexts(StandortDialog::Template()),
              QStringList({"Choose Location from List", "&List", "&Place", "L&at.", "Lo&ng.", "&Zone", "D&ST", "&Yes",
                           "&Help", "Sho&w", "&Choose", "&Delete", "&Insert", "&OK", "Place", "Lat.", "Long.", "Zone",
                           "Time zone &region", "Canc&el"}));
    EXPECT_EQ(TranslatedTemplateTexts(AboutDialog::Template()),
              QStringList({"About", "Ortolan", "Version 1.0", "System resources", "Free memory", "&OK", "Text"}));
    for (const DialogTemplate *dialog : {&StandortDialog::Template(), &AboutDialog::Template()}) {
        const QStringList texts = TranslatedTemplateTexts(*dialog);
        EXPECT_EQ(SharedMnemonics(texts), QStringList()) << dialog->Name.toStdString();
        EXPECT_EQ(Catalogue.GermanIn(texts), QStringList()) << dialog->Name.toStdString();
    }
}

// A plain TEST without the fixture, so no catalogue is installed and the German source texts come
// through. This relies on EnglishCatalogue removing its translator when an earlier test ends.
TEST(LocationsInGerman, MessagesStayAsTheyAre)
{
    EXPECT_EQ(ShowLocationWindow::DefaultTitle(), "Ort zeigen");
    EXPECT_EQ(TranslatedTemplateTexts(AboutDialog::Template()).first(), "Information");
}
