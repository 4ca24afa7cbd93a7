// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "fetch/ElementDownload.h"
#include "satellites/SatelliteListRenewal.h"

class QLabel;
class QProgressBar;

// The dialog "SATUPDATEDLG" ("Satellitenliste aktualisieren"): where the
// element sets come from, an https:/http: address or a local file. "&Laden"
// downloads them (with a progress bar; "&Abbruch" stops the download) or
// reads the file, then writes the new list to `places`. A failure shows its
// message and leaves the dialog open and the old list as it was; after the
// list is written the dialog ends with OK.
class SatelliteUpdateDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdSource = 2080,
        IdChooseFile = 2081,
        IdStatus = 2082,
    };
    static constexpr int HelpContextNumber = 2008;

    // `source` is the address (or file) offered first.
    SatelliteUpdateDialog(QWidget *parent, const QString &source, const SatelliteListRenewal::Places &places,
                          int stallTime = ElementDownload::StallTime);

    static const DialogTemplate &Template();

    // The source the list was made from, and the summary of the update.
    QString Source() const;
    const SatelliteListSummary &Summary() const { return Outcome.Summary; }
    const QString &StoreMessage() const { return Outcome.StoreMessage; }
    bool Downloading() const { return Busy; }

    void HandleCommand(int id) override;
    void reject() override;

private:
    void Load();
    void ChooseFile();
    void ShowProgress(qint64 received, qint64 total);
    void Complete(const QByteArray &bytes);
    void Fail(const QString &message);
    void SetBusy(bool busy);
    QLabel *Status() const;

    SatelliteListRenewal::Places Places;
    ElementDownload Download;
    QProgressBar *Progress;
    bool Busy = false;
    bool Cancelling = false;
    SatelliteListRenewal::Result Outcome;
};
