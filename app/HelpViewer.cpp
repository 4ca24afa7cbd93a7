// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpViewer.h"

#include "app/ProgramPaths.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>

namespace
{
QPointer<HelpViewer> &TheViewer()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}
} // namespace

HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent), Pages(new QTextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ortolan - Hilfe"));
    auto *contents = new QPushButton(QStringLiteral("&Inhalt"), this);
    auto *back = new QPushButton(QStringLiteral("&Zurück"), this);
    auto *forward = new QPushButton(QStringLiteral("&Vor"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Pages);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(Pages, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(Pages, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, Pages, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, Pages, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this,
            [this] { Open(QFileInfo(HelpFile).fileName()); });
    // Room below the last line, so that a topic near the end of its page
    // still starts at the top of the window.
    connect(Pages, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        QTextFrame *root = Pages->document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        format.setBottomMargin(height());
        root->setFrameFormat(format);
        if (url.hasFragment())
            Pages->scrollToAnchor(url.fragment());
    });
    resize(560, 480);
}

HelpViewer *HelpViewer::Instance()
{
    if (!TheViewer())
        TheViewer() = new HelpViewer;
    // A modal dialog blocks every window but its own: help asked for from a
    // dialog is shown as a window of that dialog, so that it can be read and
    // scrolled while the dialog is open.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && TheViewer()->parentWidget() != modal && modal != TheViewer()) {
        HelpViewer *viewer = TheViewer();
        viewer->setParent(modal, Qt::Window);
        // When the dialog ends, the help stays open on its own, as it was.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            connect(dialog, &QDialog::finished, viewer, [viewer, dialog] {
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
    return TheViewer();
}

HelpViewer *HelpViewer::Existing()
{
    return TheViewer();
}

bool HelpViewer::Open(const QString &page, const QString &anchor)
{
    // Pages are files of the help book's own folder.
    if (page.isEmpty() || page.contains(QLatin1Char('/')) || page.contains(QLatin1Char('\\')))
        return false;
    const QString path = QFileInfo(HelpFile).absolutePath() + QLatin1Char('/') + page;
    if (!QFileInfo(path).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    Pages->setSource(url);
    show();
    raise();
    activateWindow();
    return true;
}

QUrl HelpViewer::CurrentPage() const
{
    return Pages->source();
}
