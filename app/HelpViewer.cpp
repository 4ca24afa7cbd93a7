// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpViewer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>

// Shows local help pages in a text browser with buttons for the index page, back and forward. Open
// checks that the page exists and sets it as the browser's source; the sourceChanged handler then
// adjusts the layout and scrolls to the anchor. Links followed inside the browser and the history
// buttons pass through the same handler.
HelpViewer::HelpViewer(const QString &indexFile, QWidget *parent)
    : QWidget(parent), IndexFile(indexFile), Pages(new QTextBrowser(this))
{
    // Closing destroys the object, so holders of a pointer to it need a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Ortolan - Hilfe"));
    auto *contents = new QPushButton(QCoreApplication::translate("HelpViewer", "&Inhalt"), this);
    auto *back = new QPushButton(QCoreApplication::translate("HelpViewer", "&Zurück"), this);
    auto *forward = new QPushButton(QCoreApplication::translate("HelpViewer", "&Vor"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Pages);
    // The history starts empty; the browser's signals switch both buttons from here on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(Pages, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(Pages, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, Pages, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, Pages, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this,
            [this] { Open(QFileInfo(IndexFile).fileName()); });
    // Room below the last line, so that a topic near the end of its page
    // still starts at the top of the window.
    connect(Pages, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        QTextFrame *root = Pages->document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        // Set anew for each page, since the format belongs to the document's content. The margin
        // is the window's height at this moment.
        format.setBottomMargin(height());
        root->setFrameFormat(format);
        // The new margin changes the layout and the scroll range, so the anchor is sought again
        // afterwards.
        if (url.hasFragment())
            Pages->scrollToAnchor(url.fragment());
    });
    resize(560, 480);
}

bool HelpViewer::Open(const QString &page, const QString &anchor)
{
    // Pages are files of the help book's own folder.
    if (page.isEmpty() || page.contains(QLatin1Char('/')) || page.contains(QLatin1Char('\\')))
        return false;
    const QString path = QFileInfo(IndexFile).absolutePath() + QLatin1Char('/') + page;
    // Tested before the browser is touched: on false the page shown so far stays and the window is
    // not raised.
    if (!QFileInfo(path).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(path);
    // Set apart from the path, because fromLocalFile would take a "#" as part of the file name.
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
