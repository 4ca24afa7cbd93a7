// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's message boxes: a text, a caption, a set of buttons and an
// icon, as the platform's message box took them. Every box of the program is
// shown through ShowMessage, so that tests can answer them without a person.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Stop, Information, Exclamation, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest
{
    QWidget *Owner = nullptr;
    QString Text;
    QString Caption;
    MessageButtons Buttons = MessageButtons::Ok;
    MessageIcon Icon = MessageIcon::None;
};

// Modal box; `owner` may be null (a box of its own on the desktop).
MessageAnswer ShowMessage(QWidget *owner, const QString &text, const QString &caption,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None);

// Replaces the modal box by `handler` (an empty one restores the box) and
// gives back the handler that was set before.
using MessageHandler = std::function<MessageAnswer(const MessageRequest &)>;
MessageHandler SetMessageHandler(MessageHandler handler);
