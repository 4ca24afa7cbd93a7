// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QWidget;

// The program's message boxes: a text, a caption, a set of buttons and an
// icon, as the platform's message box took them. Every box of the program is
// shown through ShowMessage, so that tests can answer them without a person
// (see MessageRequestOf and AnswerMessageBox).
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

class QMessageBox;

// What a box that ShowMessage shows was asked for; empty for any other box.
std::optional<MessageRequest> MessageRequestOf(const QMessageBox &box);

// Ends a box that ShowMessage shows, as if the person had given `answer`:
// ShowMessage then returns `answer` (whatever buttons the box has). False
// when the box was answered so already.
bool AnswerMessageBox(QMessageBox &box, MessageAnswer answer);
