// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

// Stands in for the writer of a named pipe while it lives: if a reader is
// still waiting for the pipe after half a second, it is given `content`
// and the end of the pipe. A reader that waits for pipes then ends instead
// of hanging the test, and Finish() tells that it waited.
class PipeWriter
{
public:
    PipeWriter(const QString &path, QByteArray content)
        : Path(QFile::encodeName(path)), Content(std::move(content)),
          PreviousHandler(std::signal(SIGPIPE, SIG_IGN)), Writer([this] { FeedIfStillWaiting(); })
    {
    }
    ~PipeWriter()
    {
        Finish();
        std::signal(SIGPIPE, PreviousHandler);
    }

    // Stops waiting; true when a reader was found waiting and was fed.
    bool Finish()
    {
        Done = true;
        if (Writer.joinable())
            Writer.join();
        return Fed;
    }
    PipeWriter(const PipeWriter &) = delete;
    PipeWriter &operator=(const PipeWriter &) = delete;

private:
    void FeedIfStillWaiting()
    {
        for (int wait = 0; wait < 50 && !Done; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (Done)
            return;
        // Succeeds only while a reader has the pipe open.
        const int descriptor = ::open(Path.constData(), O_WRONLY | O_NONBLOCK);
        if (descriptor < 0)
            return;
        Fed = true;
        [[maybe_unused]] const ssize_t written = ::write(descriptor, Content.constData(), Content.size());
        ::close(descriptor);
    }

    QByteArray Path;
    QByteArray Content;
    void (*PreviousHandler)(int) = nullptr;
    std::atomic<bool> Done = false;
    bool Fed = false;
    std::thread Writer;
};
