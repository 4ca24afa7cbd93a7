// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where the element sets of a satellite list update come from: an address
// (anything with "://", of which only https: and http: are loaded) or a
// local file. This header knows no Qt, so that kosmo stays a plain program
// around it.
namespace ElementSource
{
struct Text
{
    bool Read = false;
    std::string Bytes;
    std::string Message; // in the interface's language, UTF-8: what failed, naming the address or file
};

bool IsAddress(const std::string &fileOrAddress);

// The bytes of a regular file of at most 5 MiB.
Text ReadFile(const std::string &path);

// The whole answer of a download (ElementDownload), waited for; a
// QCoreApplication is made for it when the program has none.
Text Download(const std::string &address);

Text Fetch(const std::string &fileOrAddress);

}
