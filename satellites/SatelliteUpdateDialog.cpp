// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteUpdateDialog.h"

#include "fetch/ElementSource.h"
#include "fetch/ListRenewal.h"
#include "platform/DialogBuilder.h"
#include "platform/InterfaceTexts.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>

namespace {

// Renews the satellite list from a download or a local file. Both ways meet in Complete, which
// hands the bytes to the renewal, or in Fail, which brings the dialog back to rest with its text
// still there for another try. Busy is the shared state: it is set before a download starts, bars
// a second load or file choice, and turns the cancel button into a stop for the download. The
// dialog ends with OK only after Complete has seen the list written.
const QString Caption = QStringLiteral(QT_TRANSLATE_NOOP("SATUPDATEDLG", "Satellitenliste aktualisieren"));

// The progress bar's place in dialog units, below the status line.
constexpr int ProgressX = 8, ProgressY = 62, ProgressWidth = 244, ProgressHeight = 10;

}

const DialogTemplate &SatelliteUpdateDialog::Template()
{
    using namespace ControlStyle;
    using K = ControlKind;
    static const DialogTemplate dialog{
        .Name = QStringLiteral("SATUPDATEDLG"),
        .Caption = Caption,
        .X = 20, .Y = 30, .Width = 260, .Height = 100,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("SATUPDATEDLG", "&Bahnelemente von (Adresse mit https: oder http:, oder eine Datei)")), 8,
             6, 244, 8},
            {IdSource, K::Edit, QString(), 8, 16, 244, 12, None, 255},
            {IdChooseFile, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("SATUPDATEDLG", "&Datei...")), 212, 32, 40, 14},
            {IdStatus, K::Label, QString(), 8, 50, 244, 8},
            {IdHelp, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("SATUPDATEDLG", "&Hilfe")), 8, 80, 34, 14},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("SATUPDATEDLG", "&Abbruch")), 176, 80, 36, 14},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("SATUPDATEDLG", "&Laden")), 216, 80, 36, 14, DefaultButton},
        },
    };
    return dialog;
}

SatelliteUpdateDialog::SatelliteUpdateDialog(QWidget *parent, const QString &source,
                                             const SatelliteListRenewal::Places &places, int stallTime)
    : BaseDialog(parent, Template(), HelpContextNumber), Places(places), Download(nullptr, stallTime),
      Progress(new QProgressBar(this))
{
    Edit(IdSource)->setText(source);
    // The bar is not part of the template, so its dialog units are converted here with the
    // template's own font to line up with the controls.
    const QSize base = DialogBuilder::BaseUnits(DialogBuilder::TemplateFont(Template()));
    Progress->setGeometry(DialogBuilder::ToPixels(ProgressX, ProgressY, ProgressWidth, ProgressHeight, base));
    Progress->setTextVisible(false);
    // An idle bar needs a range that is not empty: 0 to 0 would make it run to and fro.
    Progress->setRange(0, 1);
    Progress->setValue(0);
    connect(&Download, &ElementDownload::Progress, this, &SatelliteUpdateDialog::ShowProgress);
    connect(&Download, &ElementDownload::Finished, this, &SatelliteUpdateDialog::Complete);
    connect(&Download, &ElementDownload::Failed, this, &SatelliteUpdateDialog::Fail);
}

QString SatelliteUpdateDialog::Source() const
{
    return Edit(IdSource)->text().trimmed();
}

void SatelliteUpdateDialog::HandleCommand(int id)
{
    if (id == IdOk) {
        // The command is consumed even while busy, so OK never reaches the base class from here;
        // the dialog closes through Complete instead.
        if (!Busy)
            Load();
        return;
    }
    if (id == IdChooseFile) {
        if (!Busy)
            ChooseFile();
        return;
    }
    if (id == IdCancel && Busy) {
        // Set before Cancel(), so that Fail already finds it should the failure be reported from
        // within that call.
        Cancelling = true;
        Download.Cancel();
        return;
    }
    BaseDialog::HandleCommand(id);
}

void SatelliteUpdateDialog::reject()
{
    // Qt calls reject() for the Escape key too, so that key stops a running download first instead
    // of closing the dialog over it.
    HandleCommand(IdCancel);
}

void SatelliteUpdateDialog::Load()
{
    const QString source = Source();
    // Whatever is not an address is taken as a file name. The file is read at once, without the
    // busy state, and its result goes the same way as a download's.
    if (!ElementSource::IsAddress(source.toStdString())) {
        const ElementSource::Text text = ElementSource::ReadFile(source.toStdString());
        if (text.Read)
            Complete(QByteArray::fromStdString(text.Bytes));
        else
            Fail(QString::fromStdString(text.Message));
        return;
    }
    // Before Start(), so that a result can only arrive after the busy state is set and is not
    // overwritten by it.
    SetBusy(true);
    Status()->setText(tr("Die Bahnelemente werden geladen..."));
    Download.Start(QUrl(source));
}

void SatelliteUpdateDialog::ChooseFile()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Datei mit Bahnelementen"), QString(),
                                                      tr("Bahnelemente (*.tle *.txt);;Alle Dateien (*)"));
    // An empty name means the choice was cancelled; the source entered before stays.
    if (!file.isEmpty())
        Edit(IdSource)->setText(file);
}

void SatelliteUpdateDialog::ShowProgress(qint64 received, qint64 total)
{
    // Without a known length the bar runs to and fro; the amount shows as text.
    Progress->setRange(0, total > 0 ? 1000 : 0);
    if (total > 0)
        Progress->setValue(int(received * 1000 / total));
    // The number follows the interface language, not the system's: 1536 bytes show as 1.5 in
    // English and 1,5 in German.
    const QLocale numbers(ShownLanguage() == InterfaceLanguage::English ? QLocale::English : QLocale::German);
    Status()->setText(tr("%1 KiB geladen").arg(numbers.toString(received / 1024.0, 'f', 1)));
}

void SatelliteUpdateDialog::Complete(const QByteArray &bytes)
{
    SetBusy(false);
    // Taken once, so that a second run after the question judges the elements at the same moment
    // as the first.
    const double now = ListRenewal::JulianDateNow();
    Outcome = SatelliteListRenewal::Renew(bytes, Source(), Places, now);
    if (Outcome.Doubtful
        && ShowMessage(this, Outcome.Message + tr(" Ersetzen?"), tr("Achtung"), MessageButtons::YesNo,
                       MessageIcon::Question)
               == MessageAnswer::Yes)
        Outcome = SatelliteListRenewal::Renew(bytes, Source(), Places, now, true);
    // Without a Yes the first outcome stands, still doubtful; the dialog then stays open with only
    // a status line, as this is no error.
    if (Outcome.Doubtful) {
        Status()->setText(tr("Die Satellitenliste bleibt unverändert."));
        return;
    }
    if (!Outcome.Written) {
        Fail(Outcome.Message);
        return;
    }
    done(IdOk);
}

void SatelliteUpdateDialog::Fail(const QString &message)
{
    SetBusy(false);
    // Ends the running to and fro that SetBusy or a download of unknown length has started.
    Progress->setRange(0, 1);
    Progress->setValue(0);
    QLabel *status = Status();
    if (Cancelling) {
        // Reset here, so that the next failure shows its message box again.
        Cancelling = false;
        status->setText(tr("Das Laden wurde abgebrochen; die Satellitenliste bleibt unverändert."));
        return;
    }
    status->clear();
    ShowMessage(this, message, tr("Fehler"), MessageButtons::Ok, MessageIcon::Stop);
}

void SatelliteUpdateDialog::SetBusy(bool busy)
{
    Busy = busy;
    // The controls are switched before the focus moves, since a disabled widget cannot take it.
    // While busy it goes to the cancel button, the one useful key target then.
    Edit(IdSource)->setEnabled(!busy);
    Button(IdOk)->setEnabled(!busy);
    Button(IdChooseFile)->setEnabled(!busy);
    if (busy) {
        Progress->setRange(0, 0); // running to and fro until the first progress
        Button(IdCancel)->setFocus(Qt::OtherFocusReason);
    } else {
        Edit(IdSource)->setFocus(Qt::OtherFocusReason);
    }
}

QLabel *SatelliteUpdateDialog::Status() const
{
    return qobject_cast<QLabel *>(Control(IdStatus));
}
