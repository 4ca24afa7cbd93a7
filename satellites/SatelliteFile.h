// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/SatelliteListEntry.h"

#include <QString>

#include <vector>

class QIODevice;
struct DataPlaces;

// The satellite list file "SATELLIT.DAT", looked for in the program's
// current directory, then in its data folders (FindDataFile): one satellite
// a line, its name, a TAB and its orbital longitude in degrees, west
// positive. The program only reads it, from start to end each time it is
// needed, into its lines and what they say (ReadSatelliteList).
namespace SatelliteFile
{
// A list of satellites is a few kilobytes; anything far larger is no list.
constexpr qint64 MaxFileSize = 1024 * 1024;

enum class Status {
    Read,       // every line was read
    Unopened,   // no such file, or it could not be opened
    Unreadable, // not a plain file of sane size, or reading stopped early
};

struct Contents
{
    Status State = Status::Unopened;
    // The lines read (all of them, or those before the failure), without
    // their line ends, each of at most SatelliteListLine::MaxLength
    // characters.
    std::vector<SatelliteListLine> Lines;
};

// The file found in the current directory or in `places`, or the bare
// name when there is none.
QString FileName(const DataPlaces &places);

Contents Read(const QString &path);

// The list from an opened device that holds `size` bytes (at most
// MaxFileSize). When the device delivers less, the lines complete before
// the failure come back as Unreadable.
Contents ReadOpened(QIODevice &device, qint64 size);
}
