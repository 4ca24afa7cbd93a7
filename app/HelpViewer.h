// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The window that shows the pages of the help book whose index page is
// `indexFile`; deleted when closed.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(const QString &indexFile, QWidget *parent = nullptr);

    // Opens `page` (a file of the help book) at `anchor`; false when the
    // page does not exist.
    bool Open(const QString &page, const QString &anchor = QString());

    QUrl CurrentPage() const;
    QTextBrowser *Browser() const { return Pages; }

private:
    QString IndexFile;
    QTextBrowser *Pages;
};
