// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>

#include <functional>

// Answers every message box of the program that is shown while it lives, by
// `answer` for the request the box was made for. The one made last answers
// first, so a test may set one for a while inside another.
class MessageAnswerer : public QObject
{
public:
    using Answer = std::function<MessageAnswer(const MessageRequest &)>;

    explicit MessageAnswerer(Answer answer) : Answering(std::move(answer)) { qApp->installEventFilter(this); }
    MessageAnswerer(const MessageAnswerer &) = delete;
    MessageAnswerer &operator=(const MessageAnswerer &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                if (const std::optional<MessageRequest> request = MessageRequestOf(*box);
                    request && !box->property(AnsweringProperty).isValid()) {
                    box->setProperty(AnsweringProperty, true);
                    AnswerMessageBox(*box, Answering(*request));
                }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char *AnsweringProperty = "ortolanMessageAnswering";
    Answer Answering;
};
