// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrintAbortDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int PanelMargin = 16;
constexpr int MinimumTextWidth = 240;
constexpr int ButtonWidth = 90;
}

// The panel does not hold up the job that shows it, but it keeps the rest
// of the program from input while pages are produced: a window closed in
// the middle of its own print job would take the printed lines with it.
PrintAbortDialog::PrintAbortDialog(QWidget *parent, const QString &title, const QString &printer,
                                   const QString &port)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("PrintAbortDialog", "Drucken"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    for (const QString &text : { QCoreApplication::translate("PrintAbortDialog", "Es wird gedruckt"), title, QCoreApplication::translate("PrintAbortDialog", "auf den %1 Drucker").arg(printer),
                                 QCoreApplication::translate("PrintAbortDialog", "angeschlossen an %1").arg(port) }) {
        auto *label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(MinimumTextWidth);
        layout->addWidget(label);
    }
    layout->addSpacing(PanelMargin / 2);
    auto *cancel = new QPushButton(QCoreApplication::translate("PrintAbortDialog", "Abbruch"), this);
    cancel->setObjectName("2");
    cancel->setMinimumWidth(ButtonWidth);
    cancel->setDefault(true);
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    connect(cancel, &QPushButton::clicked, this, [this] { UserAborted = true; });
}
