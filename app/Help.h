// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>

class HelpViewer;

// The help calls of the whole program.
enum class HelpCommand {
    Context,    // the topic of a context number (unknown numbers: the index)
    Index,      // the index page
    HelpOnHelp, // how to use the help
    Quit,       // close the help viewer
};

// The help book of the run: a set of HTML pages in the folder of its index
// page, with the table "kontexte.txt" from context number to page and
// anchor; the pages are shown in one help viewer window, made on first use.
class HelpBook
{
public:
    // `indexFile` is the index page's path, which lives longer than the
    // book; it is read at each call, so it may be set after the book is made.
    explicit HelpBook(const QString &indexFile);
    explicit HelpBook(QString &&) = delete;

    // False when the help book cannot be opened; nothing is shown then.
    bool Show(HelpCommand command, int context = 0);
    // The topic of `context`, the index for 0.
    bool ShowTopic(int context);

    // Whether a help call succeeded during this run (the frame then closes
    // the viewer when it ends).
    bool Used() const { return WasUsed; }

    // The open viewer, null when none is open.
    HelpViewer *Viewer() const;

private:
    bool OpenTarget(const QString &target);
    HelpViewer *OpenViewer();
    QString IndexPage() const;
    QString ContextTarget(int context) const;

    const QString &IndexFile;
    bool WasUsed = false;
    QPointer<HelpViewer> Window;
};
