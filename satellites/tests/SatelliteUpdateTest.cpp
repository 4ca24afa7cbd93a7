// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/ProgramPaths.h"
#include "app/StatusWindow.h"
#include "testsupport/ListDirectory.h"
#include "platform/IniFile.h"
#include "app/Standort.h"
#include "app/ProgramState.h"
#include "satellites/tests/FileLines.h"
#include "satellites/SatelliteSelection.h"
#include "sky/ChartLayers.h"
#include "sky/SkyDialogFields.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteListRenewal.h"
#include "satellites/SatelliteUpdateDialog.h"
#include "testsupport/LocalHttpServer.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/MessageAnswerer.h"
#include "testsupport/MessageRecorder.h"
#include "satellites/SatelliteListWindow.h"
#include "app/TextPane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Two satellites, of which only THOR 7 is also in the new element sets; the counts of new and gone
// satellites below follow from that.
const QByteArray OldList = "Astra 1KR/1L/1M/1N\t-19.2\r\nThor 7\t0.6\r\n";

// An unreadable file gives an empty array, which then shows up as wrong counts in the tests.
QByteArray Elements()
{
    QFile file(QString::fromLocal8Bit(qgetenv("ORTOLAN_SOURCE_DIR")) + QStringLiteral("/orbits/tests/data/geo-elements.tle"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The marker for a file that cannot be opened differs from an empty array, so a missing backup is
// not mistaken for an empty one.
QByteArray Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A folder with an old list and the dialog that updates it in place.
struct Update
{
    // The initialisers depend on their order: the folder is entered and the old list written
    // first, then the relative name is made absolute in that folder, and only then is the dialog
    // built on it. A failure is kept in entered, as a constructor cannot use ASSERT.
    explicit Update(const QString &source, const QByteArray &oldList = OldList)
        : entered(folder.Entered() && WriteAll("SATELLIT.DAT", oldList)),
          places(SatelliteListRenewal::PlacesFor(QFileInfo(QStringLiteral("SATELLIT.DAT")).absoluteFilePath(),
                                                 QString())),
          dialog(nullptr, source, places, 500)
    {
        dialog.show();
    }

    // Presses "&Laden" and waits until the download or reading is over.
    void Load()
    {
        dialog.HandleCommand(TemplateDialog::IdOk);
        // Waiting through qWait keeps the event loop running, without which the download could not
        // go on. The limit of about ten seconds keeps a download that does not end from blocking
        // the whole run.
        for (int waited = 0; dialog.Downloading() && waited < 10000; waited += 10)
            QTest::qWait(10);
    }
    QString Status() const
    {
        return qobject_cast<QLabel *>(dialog.Control(SatelliteUpdateDialog::IdStatus))->text();
    }

    // The members have to stay in this order, since they are initialised as declared and not as
    // the constructor lists them.
    ListDirectory folder;
    bool entered;
    SatelliteListRenewal::Places places;
    SatelliteUpdateDialog dialog;
};

}

// Takes the usual way from the dialog through the download to the files, and then checks the
// counts against the list that was there.
TEST(SatelliteUpdate, ADownloadReplacesTheListAndKeepsTheOldOneAsBackup)
{
    LocalHttpServer server;
    server.Set("/geo.txt", LocalHttpServer::Ok(Elements()));
    MessageRecorder messages;
    Update update(server.Address(QStringLiteral("/geo.txt")).toString());
    ASSERT_TRUE(update.entered);
    EXPECT_EQ(update.dialog.objectName(), "SATUPDATEDLG");
    EXPECT_EQ(update.dialog.windowTitle(), "Satellitenliste aktualisieren");
    update.Load();
    // Success is silent in the dialog itself; the summary is put together separately further down.
    EXPECT_TRUE(messages.Seen().isEmpty()) << messages.Texts().join(" | ").toStdString();
    EXPECT_EQ(update.dialog.result(), TemplateDialog::IdOk);
    EXPECT_EQ(Content(QStringLiteral("SATELLIT.BAK")), OldList);
    const QByteArray written = Content(QStringLiteral("SATELLIT.DAT"));
    // Nine satellites are written with CR LF at each end, so splitting at the line feed leaves a
    // tenth, empty piece and a CR on every line. The loop below takes account of both.
    EXPECT_EQ(written.count("\r\n"), 9);
    EXPECT_TRUE(written.startsWith("THOR 7\t") || written.contains("\nTHOR 7\t")) << written.toStdString();
    // Every line is one the list window reads as a satellite.
    for (const QByteArray &line : written.split('\n').mid(0, 9))
        EXPECT_TRUE(ListLine(QString::fromLatin1(line.chopped(1)), Standort()).contains(QStringLiteral("° ")))
            << line.toStdString();
    const SatelliteListSummary &summary = update.dialog.Summary();
    // 13 sets are read and 9 kept. One of the 9 was in the old list, which leaves 8 new; of the 2
    // old ones 1 is gone. "Thor 7" and "THOR 7" count as the same satellite.
    EXPECT_EQ(summary.Read, 13);
    EXPECT_EQ(summary.Kept, 9);
    EXPECT_EQ(summary.New, 8);  // THOR 7 was there already,
    EXPECT_EQ(summary.Gone, 1); // the Astra line is gone.
    const QString message = SatelliteListRenewal::SummaryMessage(update.places, summary);
    EXPECT_TRUE(message.contains(QStringLiteral("Gelesen: 13 Satelliten\nBehalten (im geostationären Dienst): 9")));
    EXPECT_TRUE(message.contains(QStringLiteral("SATELLIT.BAK")));
}

// Whatever goes wrong, the user gets one message with the source and the reason, and neither the
// list nor a backup is touched.
TEST(SatelliteUpdate, EveryFailureIsNamedAndLeavesTheListAsItWas)
{
    LocalHttpServer server;
    // Arrives with status 200, so only a look at the content can show that it is no list of
    // elements.
    server.Set("/page.html", LocalHttpServer::Ok("<html><body>Wartungsarbeiten</body></html>\n"));
    // A proper element set, but of a satellite that goes round more than 15 times a day, so it is
    // read and then sorted out.
    server.Set("/station.tle", LocalHttpServer::Ok("ISS (ZARYA)\r\n1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\r\n"
                          "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\r\n"));
    // Promises 1000 bytes and sends none of them, so the download can end only because the dialog
    // loses patience.
    server.Stall("/slow", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    // Announces 90000 bytes but sends just the element sets. What did arrive would be readable, so
    // the short length itself has to count as a failure.
    server.Set("/truncated", LocalHttpServer::Response("200 OK", "Content-Length: 90000\r\n", Elements()));
    const struct
    {
        const char *Name;
        QString Source;
        // A part of the message that belongs to this failure alone. The last two cases do not
        // reach the server: one has a scheme that is not accepted, the other is taken for the name
        // of a file.
        QString Reason;
    } cases[] = {
        {"Nicht gefunden", server.Address(QStringLiteral("/missing")).toString(), QStringLiteral("Status 404")},
        {"Keine Bahnelemente", server.Address(QStringLiteral("/page.html")).toString(),
         QStringLiteral("enthält keine Bahnelemente")},
        {"Kein geostationärer Satellit", server.Address(QStringLiteral("/station.tle")).toString(),
         QStringLiteral("enthält keinen Satelliten im geostationären Dienst")},
        {"Zu langsam", server.Address(QStringLiteral("/slow")).toString(), QStringLiteral("keine Daten")},
        {"Abgebrochen", server.Address(QStringLiteral("/truncated")).toString(), QStringLiteral("vorzeitig")},
        {"Falsches Schema", QStringLiteral("ftp://127.0.0.1/geo.txt"), QStringLiteral("https: oder http:")},
        {"Keine Datei", QStringLiteral("fehlt.tle"), QStringLiteral("Die Datei gibt es nicht")},
    };
    for (const auto &c : cases) {
        MessageRecorder messages;
        Update update(c.Source);
        update.Load();
        // Exactly one message, and asserted, because the next lines read the first one.
        ASSERT_EQ(messages.Seen().size(), 1) << c.Name;
        EXPECT_TRUE(messages.Texts().first().contains(c.Source)) << c.Name << " " << messages.Texts().first().toStdString();
        EXPECT_TRUE(messages.Texts().first().contains(c.Reason)) << c.Name << " " << messages.Texts().first().toStdString();
        EXPECT_EQ(messages.Seen().first().Caption, "Fehler");
        EXPECT_EQ(Content(QStringLiteral("SATELLIT.DAT")), OldList) << c.Name;
        // The backup belongs to a successful replacement; made too early, it would show up here.
        EXPECT_FALSE(QFile::exists(QStringLiteral("SATELLIT.BAK"))) << c.Name;
        // The dialog stays open for another try.
        EXPECT_TRUE(update.dialog.isVisible()) << c.Name;
        EXPECT_TRUE(update.dialog.Button(TemplateDialog::IdOk)->isEnabled()) << c.Name;
    }
}

// The same button has two meanings: during a download it stops the download, otherwise it closes
// the dialog.
TEST(SatelliteUpdate, CancelStopsTheDownloadAndASecondCancelClosesTheDialog)
{
    LocalHttpServer server;
    server.Stall("/slow", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    MessageRecorder messages;
    Update update(server.Address(QStringLiteral("/slow")).toString());
    // Not Load(), which would wait for the end of the download that is to be interrupted here.
    update.dialog.HandleCommand(TemplateDialog::IdOk);
    ASSERT_TRUE(update.dialog.Downloading());
    EXPECT_FALSE(update.dialog.Button(TemplateDialog::IdOk)->isEnabled());
    EXPECT_EQ(update.dialog.findChild<QProgressBar *>()->maximum(), 0); // running to and fro
    // Gives the request time to get under way, so that a running transfer is cancelled and not one
    // that has hardly begun.
    QTest::qWait(50);
    update.dialog.HandleCommand(TemplateDialog::IdCancel);
    // The end of the download may arrive through the event loop, so the test waits for it instead
    // of expecting it at once.
    for (int waited = 0; update.dialog.Downloading() && waited < 5000; waited += 10)
        QTest::qWait(10);
    EXPECT_FALSE(update.dialog.Downloading());
    // Stopping is the user's own wish and no error: the status line mentions it, but no message
    // box opens.
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_TRUE(update.Status().contains(QStringLiteral("abgebrochen")));
    EXPECT_TRUE(update.dialog.isVisible());
    EXPECT_EQ(Content(QStringLiteral("SATELLIT.DAT")), OldList);
    update.dialog.HandleCommand(TemplateDialog::IdCancel);
    EXPECT_EQ(update.dialog.result(), TemplateDialog::IdCancel);
}

// A new list that lacks most of the satellites in use is written only
// when the user agrees; in both languages.
TEST(SatelliteUpdate, AListThatLosesMostSatellitesIsWrittenOnlyWhenTheUserAgrees)
{
    QTemporaryDir elements;
    const QString path = elements.filePath(QStringLiteral("geo.tle"));
    ASSERT_TRUE(WriteAll(path, Elements()));
    // Five satellites, of which only THOR 7 is in the new list, so 4 are missing and the question
    // is asked. In the download test 1 of 2 is missing, and nothing is asked there.
    const QByteArray oldList = OldList + "Eins\t1.0\r\nZwei\t2.0\r\nDrei\t3.0\r\n";
    const struct
    {
        bool English;
        const char *Question;
        const char *Caption;
    } languages[] = {
        {false, "Die neue Liste enthält 9 Satelliten; 4 der bisherigen fehlen darin. Ersetzen?", "Achtung"},
        {true, "The new list has 9 satellites; 4 of the current ones are missing from it. Replace it?", "Warning"},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.English);
        // Filled only in the English pass, so the German one runs without catalogues; both are
        // gone again at the end of the pass.
        std::optional<EnglishCatalogue> fetch, satellites;
        if (language.English) {
            fetch.emplace(QStringLiteral("fetch"));
            satellites.emplace(QStringLiteral("satellites"));
        }
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            QVector<MessageRequest> asked;
            // Has to be in place before Load(), which asks the question while it runs. The request
            // is kept so that its text and buttons can be checked afterwards.
            const MessageAnswerer answerer([&](const MessageRequest &request) {
                asked.append(request);
                return answer;
            });
            Update update(path, oldList);
            update.Load();
            ASSERT_EQ(asked.size(), 1);
            EXPECT_EQ(asked[0].Text, QString::fromUtf8(language.Question));
            EXPECT_EQ(asked[0].Caption, QString::fromUtf8(language.Caption));
            EXPECT_EQ(asked[0].Buttons, MessageButtons::YesNo);
            const bool replaced = answer == MessageAnswer::Yes;
            // After "No" the result is still 0, as the dialog has not been closed.
            EXPECT_EQ(update.dialog.result(), replaced ? TemplateDialog::IdOk : 0);
            // Nine lines when replaced, otherwise the five of the old list, which then has no
            // backup either.
            EXPECT_EQ(Content(QStringLiteral("SATELLIT.DAT")).count("\r\n"), replaced ? 9 : 5);
            EXPECT_EQ(Content(QStringLiteral("SATELLIT.BAK")), replaced ? oldList : QByteArray("<none>"));
        }
    }
}

// A path in place of an address goes through the same dialog and the same Load(), and no server is
// needed.
TEST(SatelliteUpdate, ALocalFileServesAsWell)
{
    QTemporaryDir elements;
    const QString path = elements.filePath(QStringLiteral("geo.tle"));
    ASSERT_TRUE(WriteAll(path, Elements()));
    MessageRecorder messages;
    Update update(path);
    update.Load();
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_EQ(update.dialog.result(), TemplateDialog::IdOk);
    EXPECT_EQ(Content(QStringLiteral("SATELLIT.DAT")).count("\r\n"), 9);
}

TEST(SatelliteUpdate, InstalledTheListGoesToTheUsersFolderAndTheShippedOneStays)
{
    QTemporaryDir shipped, user;
    const QString read = shipped.filePath(QStringLiteral("SATELLIT.DAT"));
    // With a folder of the user's own, reading and writing part: the list is read from the shipped
    // folder, while target and backup lie in the user's. Nothing in this test creates the
    // "ortolan" folder beforehand.
    const SatelliteListRenewal::Places places = SatelliteListRenewal::PlacesFor(read, user.filePath("ortolan"));
    EXPECT_EQ(places.Target, user.filePath(QStringLiteral("ortolan/SATELLIT.DAT")));
    EXPECT_EQ(places.Backup, user.filePath(QStringLiteral("ortolan/SATELLIT.BAK")));
    // A satellite at 90.0 west that the new elements put elsewhere, so that one counts as moved
    // and not as new.
    const QByteArray oldList = OldList + "SES 1\t90.0\r\n";
    ASSERT_TRUE(WriteAll(read, oldList));
    // A day after the element sets' epoch.
    const SatelliteListRenewal::Result result =
        SatelliteListRenewal::Renew(Elements(), QStringLiteral("geo.tle"), places, 2460750.75);
    ASSERT_TRUE(result.Written) << result.Message.toStdString();
    EXPECT_EQ(result.Summary.Moved, 1); // SES 1 from 90 W to 101 W; THOR 7 stays at 0.8 W
    // Nine are kept, and SES 1 and THOR 7 were known before, which leaves 7.
    EXPECT_EQ(result.Summary.New, 7);
    EXPECT_EQ(Content(read), oldList);
    // The backup is a copy of the shipped list, put beside the new one in the user's folder.
    EXPECT_EQ(Content(places.Backup), oldList);
    EXPECT_EQ(Content(places.Target).count("\r\n"), 9);
}

// Runs the command as the menu does, with the list window open, and follows it to the settings
// file and the refreshed list.
TEST(SatelliteUpdate, TheCommandFollowsTheSatelliteItemsAndKeepsTheAddressInTheSettings)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ProgramState state;
    // Points the settings into the temporary folder before the frame is built, so the address is
    // written there and not into the settings of whoever runs the test.
    state.Paths.SettingsFile = QDir::current().filePath(QStringLiteral("ortolanx.ini"));
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", OldList));
    LocalHttpServer server;
    server.Set("/geo.txt", LocalHttpServer::Ok(Elements()));
    const QString address = server.Address(QStringLiteral("/geo.txt")).toString();
    MainFrame frame{state, QStringLiteral("Ortolan")};
    SkyDialogFields fields;
    SatelliteSelection selection;
    const ChartLayers layers;
    // The handlers are registered before the menu is looked at and before any command is sent, as
    // both depend on them.
    RegisterSatelliteCommands(frame.Handlers(), frame, fields, selection, layers);
    frame.show();
    QMenu *satellites = frame.Popup(4);
    ASSERT_NE(satellites, nullptr);
    // After "Antennenausrichtung..." and a separator; later items follow it.
    const QList<QAction *> actions = satellites->actions();
    // Guards the fixed indices 9 and 10 below, and shows that the update is not the last item.
    ASSERT_GE(actions.size(), 12);
    EXPECT_TRUE(actions[9]->isSeparator());
    EXPECT_EQ(actions[10]->text(), QStringLiteral("Satellitenliste a&ktualisieren..."));
    EXPECT_EQ(actions[10]->data().toInt(), Cmd::SatelliteUpdate);
    // Stands in for the mouse moving over the item, which is what puts its description into the
    // status line.
    emit satellites->hovered(actions[10]);
    EXPECT_TRUE(frame.StatusLine()->Text().startsWith(QStringLiteral("Satellitenliste aus aktuellen Bahnelementen")));

    // The list is opened before the update, so that the end of the test can tell whether an open
    // window follows the new file.
    frame.Command(Cmd::SatelliteList);
    auto *listWindow = frame.FindChild<SatelliteListWindow>();
    ASSERT_NE(listWindow, nullptr);
    const QStringList before = listWindow->Pane()->Lines();

    QString offered;
    // The command below runs a modal dialog and returns only when that is closed. The timer
    // therefore has to be set first; it fires inside the dialog's event loop and operates the
    // dialog from there.
    QTimer::singleShot(0, &frame, [&] {
        auto *dialog = qobject_cast<SatelliteUpdateDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Taken before the field is overwritten, as it is the address offered while the settings
        // hold none.
        offered = dialog->Source();
        dialog->Edit(SatelliteUpdateDialog::IdSource)->setText(address);
        dialog->HandleCommand(TemplateDialog::IdOk);
    });
    MessageRecorder messages;
    frame.Command(Cmd::SatelliteUpdate);
    EXPECT_TRUE(offered.startsWith(QStringLiteral("https://")));
    // The dialog alone stays silent on success, so this one message, the summary, comes from the
    // command.
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen().first().Caption, "Satellitenliste aktualisieren");
    EXPECT_TRUE(messages.Texts().first().contains(QStringLiteral("Behalten (im geostationären Dienst): 9")));
    // The settings keep the address the user typed, not the one that was offered.
    EXPECT_EQ(IniFile(state.Paths.SettingsFile).ReadString("Satelliten", "Bahnelemente", QString(), 256), address);
    EXPECT_EQ(Content(QStringLiteral("SATELLIT.BAK")), OldList);
    // The open list window shows the new list: nine satellites where two
    // were, and the age of the test's element sets of March 2025.
    EXPECT_EQ(listWindow->Pane()->Lines().size(), before.size() + 7 + 1);
    // The age of the elements is the very last line, below those of the place. It accounts for the
    // 1 in the count above, and the 7 is nine satellites less two.
    EXPECT_TRUE(listWindow->Pane()->Lines().last().startsWith(QStringLiteral("  Bahnelemente vom 15.03.2025")));
}
