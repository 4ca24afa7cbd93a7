// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Help.h"

#include "app/HelpContextTable.h"
#include "app/HelpViewer.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>

namespace
{
const QString HelpOnHelpPage = QStringLiteral("hilfe.html");
const QString ContextTableFile = QStringLiteral("kontexte.txt");
} // namespace

HelpBook::HelpBook(const QString &indexFile) : IndexFile(indexFile)
{
}

bool HelpBook::OpenTarget(const QString &target)
{
    const qsizetype hash = target.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return OpenViewer()->Open(target);
    return OpenViewer()->Open(target.left(hash), target.mid(hash + 1));
}

HelpViewer *HelpBook::OpenViewer()
{
    if (!Window)
        Window = new HelpViewer(IndexFile);
    // A modal dialog blocks every window but its own: help asked for from a
    // dialog is shown as a window of that dialog, so that it can be read and
    // scrolled while the dialog is open.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && Window->parentWidget() != modal && modal != Window) {
        HelpViewer *viewer = Window;
        viewer->setParent(modal, Qt::Window);
        // When the dialog ends, the help stays open on its own, as it was.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            QObject::connect(dialog, &QDialog::finished, viewer, [viewer, dialog] {
                if (viewer->parentWidget() != dialog)
                    return;
                const bool shown = !viewer->isHidden();
                const QRect place = viewer->geometry();
                viewer->setParent(nullptr, Qt::Window);
                viewer->setGeometry(place);
                if (shown)
                    viewer->show();
            });
    }
    return Window;
}

QString HelpBook::IndexPage() const
{
    return QFileInfo(IndexFile).fileName();
}

QString HelpBook::ContextTarget(int context) const
{
    const QString table = QFileInfo(IndexFile).absolutePath() + QLatin1Char('/') + ContextTableFile;
    const QString target = HelpContextTable::Load(table).Target(context);
    return target.isEmpty() ? IndexPage() : target;
}

bool HelpBook::Show(HelpCommand command, int context)
{
    if (command == HelpCommand::Quit) {
        if (Window)
            Window->close();
        return true;
    }
    if (!QFileInfo(IndexFile).isFile())
        return false;
    bool shown = false;
    switch (command) {
    case HelpCommand::Context:
        // A line whose page is missing from the book leads to the index too.
        shown = OpenTarget(ContextTarget(context)) || OpenTarget(IndexPage());
        break;
    case HelpCommand::Index: shown = OpenTarget(IndexPage()); break;
    case HelpCommand::HelpOnHelp: shown = OpenTarget(HelpOnHelpPage); break;
    case HelpCommand::Quit: break;
    }
    if (shown)
        WasUsed = true;
    return shown;
}

HelpViewer *HelpBook::Viewer() const
{
    return Window;
}

bool HelpBook::ShowTopic(int context)
{
    return context != 0 ? Show(HelpCommand::Context, context) : Show(HelpCommand::Index);
}
