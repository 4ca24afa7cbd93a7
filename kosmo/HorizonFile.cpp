// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/HorizonFile.h"

#include "horizon/HorizonText.h"
#include "text/Phrase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole regular file, or nothing (opened without blocking, so that a
// pipe without a writer does not stop kosmo).
std::optional<std::string> RegularFileBytes(const std::string &path, bool &refused)
{
    refused = false;
    // O_NOCTTY keeps a terminal device named as the file from becoming kosmo's controlling
    // terminal.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat facts{};
    std::optional<std::string> bytes;
    // The checks use the open descriptor and not the path, so the file tested is the file read. A
    // size of exactly 1048576 bytes still passes.
    if (::fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_size > KosmoHorizonFile::MaximumBytes) {
        refused = true;
    } else {
        std::string text(static_cast<std::size_t>(facts.st_size), '\0');
        std::size_t done = 0;
        ssize_t got = 0;
        // read may deliver less than it was asked for, so the loop goes on until the size from
        // fstat is reached. A 0 (the file has shrunk meanwhile) or a -1 ends it early.
        while (done < text.size() && (got = ::read(file, text.data() + done, text.size() - done)) > 0)
            done += static_cast<std::size_t>(got);
        // After an early end `bytes` stays empty with `refused` false, which Read reports as
        // "cannot be read". An empty file needs no read and gives an empty string, which is not
        // the same as nothing.
        if (done == text.size())
            bytes = std::move(text);
    }
    ::close(file);
    return bytes;
}

std::string Reason(HorizonTextError error, InterfaceLanguage language)
{
    // Read asks for a reason only when there is no profile; None gives an empty text.
    switch (error) {
    case HorizonTextError::NotANumber:
        return Phrase(language, "zwei Zahlen erwartet (Richtung und Höhe)", "two numbers expected (direction and altitude)");
    case HorizonTextError::OutOfRange:
        return Phrase(language, "Richtung nicht zwischen 0 und 360° oder Höhe nicht zwischen -90 und 90°",
                      "direction not between 0 and 360° or altitude not between -90 and 90°");
    case HorizonTextError::NotSorted:
        return Phrase(language, "die Richtungen müssen von Zeile zu Zeile wachsen", "the directions must grow from line to line");
    case HorizonTextError::ThreeOnOneAzimuth:
        return Phrase(language, "mehr als zwei Punkte in derselben Richtung", "more than two points in the same direction");
    case HorizonTextError::TooManyPoints:
        return Phrase(language, "mehr als 3600 Punkte", "more than 3600 points");
    case HorizonTextError::None:
        break;
    }
    return {};
}

}

std::optional<HorizonProfile> KosmoHorizonFile::Read(const std::string &path, InterfaceLanguage language,
                                                     std::string &message)
{
    bool refused = false;
    const std::optional<std::string> bytes = RegularFileBytes(path, refused);
    if (!bytes) {
        message = path + (refused ? Phrase(language, ": keine gewöhnliche Datei oder größer als 1024 KB",
                                           ": not a regular file or larger than 1024 KB")
                                  : Phrase(language, ": kann nicht gelesen werden", ": cannot be read"));
        return std::nullopt;
    }
    const HorizonTextResult read = ReadHorizonText(*bytes);
    if (!read.Profile)
        message = path + Phrase(language, ", Zeile ", ", line ") + std::to_string(read.Line) + ": " + Reason(read.Error, language);
    return read.Profile;
}
