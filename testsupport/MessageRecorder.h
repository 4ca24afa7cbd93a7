// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBox.h"
#include "testsupport/MessageAnswerer.h"

#include <QStringList>
#include <QVector>

// Answers every message box of the program while it lives, with a fixed
// answer, and records the boxes that were asked for.
class MessageRecorder
{
public:
    explicit MessageRecorder(MessageAnswer answer = MessageAnswer::Ok)
        : Answerer([this, answer](const MessageRequest &request) {
              Requests.append(request);
              return answer;
          })
    {
    }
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
    MessageAnswerer Answerer;
};
