// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The window that shows the pages of the help book.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    // The one viewer of the run, made on first use.
    static HelpViewer *Instance();
    // Null when no viewer is open.
    static HelpViewer *Existing();

    // Opens `page` (a file of the help book) at `anchor`; false when the
    // page does not exist.
    bool Open(const QString &page, const QString &anchor = QString());

    QUrl CurrentPage() const;
    QTextBrowser *Browser() const { return Pages; }

private:
    explicit HelpViewer(QWidget *parent = nullptr);

    QTextBrowser *Pages;
};
