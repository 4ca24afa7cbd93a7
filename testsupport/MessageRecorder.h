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
        previous = SetMessageHandler([this, answer](const MessageRequest &request) {
            seen.append(request);
            return answer;
        });
    }
    ~MessageRecorder() { SetMessageHandler(previous); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    const QVector<MessageRequest> &Seen() const { return seen; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const MessageRequest &request : seen)
            texts << request.Text;
        return texts;
    }

private:
    QVector<MessageRequest> seen;
    MessageHandler previous;
};
