// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What the about box tells of the machine: the operating system, and the
// memory still available to programs, from the kernel's memory statistics.
namespace SystemInfo
{
struct Memory
{
    qint64 TotalKb = 0;     // "MemTotal"
    qint64 AvailableKb = 0; // "MemAvailable"
};

// Reads the two lines of a /proc/meminfo text; missing lines give 0, and
// values are clamped so that they still fit 64 bits counted in bytes.
Memory ParseMeminfo(const QByteArray &meminfo);
Memory ReadMemory(); // from /proc/meminfo

// Kernel name and release, e.g. "Linux 6.1.0-18-amd64".
QString OperatingSystemText();

// Bytes divided by 1024, then "K": 2500000 bytes give "2441K".
QString FreeMemoryText(qint64 bytes);

// Available memory in per cent of the total (at most 100), then " %"; "0 %"
// without a total.
QString AvailablePercentText(const Memory &memory);
}
