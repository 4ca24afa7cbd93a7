// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBox.h"

#include <QStringList>
#include <QVector>

// Answers every message box of the program while it lives, with a fixed
// answer, and records the boxes that were asked for.
class MessageRecorder
{
public:
    explicit MessageRecorder(MessageAnswer answer = MessageAnswer::Ok)
    {
        Previous = SetMessageHandler([this, answer](const MessageRequest &request) {
            Requests.append(request);
            return answer;
        });
    }
    ~MessageRecorder() { SetMessageHandler(Previous); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    const QVector<MessageRequest> &Seen() const { return Requests; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const MessageRequest &request : Requests)
            texts << request.Text;
        return texts;
    }

private:
    QVector<MessageRequest> Requests;
    MessageHandler Previous;
};
