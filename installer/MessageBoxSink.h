// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/InstallMessages.h"

class QWidget;

// Shows the installer's messages in message boxes, with the error beep
// where the message has one.
class MessageBoxSink : public MessageSink
{
public:
    void SetParent(QWidget *parent) { Parent = parent; }
    void Show(InstallMessage id, const QStringList &arguments = {}) override;

private:
    QWidget *Parent = nullptr;
};
