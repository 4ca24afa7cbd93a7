// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/FetchHelper.h"

#include "text/Phrase.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Finds the running program's own folder through /proc, looks there for the helper in two places
// and execs the first one that may be run. A successful execv never returns, so the code after the
// loop handles failure alone.
constexpr int Failure = 1;

// The helper as installed, seen from kosmo's own folder, and in a build.
constexpr const char *Installed = ORTOLAN_INSTALLED_FETCH;
constexpr const char *Beside = "kosmo-fetch";

}

int RunFetchHelper(char **argv, InterfaceLanguage language)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    std::string tried;
    for (const char *name : {Installed, Beside}) {
        const std::string helper = (folder / name).lexically_normal().string();
        if (::access(helper.c_str(), X_OK) != 0)
            continue;
        tried = helper;
        ::execv(helper.c_str(), argv);
        break;
    }
    // ENOENT stands for "neither place had an executable file". Otherwise errno still holds the
    // reason execv failed, and it is saved here before Phrase or fprintf can change it.
    const int reason = tried.empty() ? ENOENT : errno;
    std::fprintf(stderr,
                 Phrase(language, "kosmo: das Hilfsprogramm kosmo-fetch lässt sich nicht starten (%s: %s)\n",
                        "kosmo: the helper program kosmo-fetch cannot be started (%s: %s)\n"),
                 tried.empty() ? (folder / Installed).lexically_normal().c_str() : tried.c_str(), std::strerror(reason));
    return Failure;
}
