// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The installer's string table of messages and how each one is shown.
enum InstallMessage {
    MsgNoScript = 100,
    MsgInvalidPath = 130,
    MsgNoSpaceGiven = 140,
    MsgSpaceUnavailable = 150,
    MsgOutOfMemory = 160,
    MsgOpenInput = 170,
    MsgCreateOutput = 180,
    MsgOpenCompressed = 190,
    MsgCreateCompressed = 200,
    MsgInstalledWithGroup = 230,
    MsgInstalled = 240,
    MsgNotInstalled = 250,
    MsgNotExpanded = 280,
    MsgNotEnoughSpace = 290,
    MsgForbiddenEntry = 300,
    MsgWriteOutput = 310,
    MsgLinkedFolder = 320,
    MsgExpandsTooFar = 330,
    MsgDiskWouldFill = 340,
    MsgMissingFolder = 350,
};

struct MessageStyle
{
    QString Caption;
    bool ErrorIcon;
    bool Beep;
};

MessageStyle StyleOf(InstallMessage id);

// The text of id with its arguments put in for %1, %2, ...
QString MessageText(InstallMessage id, const QStringList &arguments = {});

// Where the work steps report what went wrong (a message box in the
// program, a record in the tests).
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void Show(InstallMessage id, const QStringList &arguments = {}) = 0;
};
