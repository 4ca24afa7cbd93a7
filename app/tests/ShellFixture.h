// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProgramState.h"
#include "testsupport/MessageAnswerer.h"
#include "platform/MessageBox.h"

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

// A plain MDI child for the frame's tests.
class TestChild : public QWidget
{
public:
    QSize sizeHint() const override { return QSize(200, 150); }
};

// A fresh program state with its settings in a fresh folder and the help
// book of the build, and every message box answered with `Answer` and
// recorded.
class ShellTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteSettings(const QByteArray &bytes);
    QByteArray ReadSettings() const;
    // Runs the event loop (so that the idle step runs) for `ms` milliseconds.
    static void RunEventLoop(int ms = 20);

    QTemporaryDir Folder;
    ProgramState State;
    std::vector<MessageRequest> Messages;
    MessageAnswer Answer = MessageAnswer::Ok;

private:
    MessageAnswerer Answerer{[this](const MessageRequest &request) {
        Messages.push_back(request);
        return Answer;
    }};
};
