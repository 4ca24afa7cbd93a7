// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartRequest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Checks how the command line and the environment decide whether the program opens a window,
// prints its help or version, or reports that no display is there, and then checks the texts
// printed for the last three. Each case carries its own arguments and variables, so the result
// does not depend on the session in which the tests run.
struct RequestCase
{
    const char *Name;
    // Without the program's name. The views point to string literals, which outlive the test.
    std::vector<std::string_view> Arguments;
    // A name that is absent here counts as unset, which is not the same as one set to an empty
    // text.
    std::map<std::string, std::string> Environment;
    StartRequest Request;
};

class StartRequestTest : public testing::TestWithParam<RequestCase>
{
};

TEST_P(StartRequestTest, AsksForAWindowOnlyWhereOneCanBeShown)
{
    const RequestCase &c = GetParam();
    // Behaves like getenv: a null pointer for an unset variable, else a pointer into the case's
    // own map, which stays valid for the whole test.
    const auto variable = [&c](const char *name) -> const char * {
        const auto found = c.Environment.find(name);
        return found == c.Environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(StartRequestOf(c.Arguments, variable), c.Request);
}

using enum StartRequest;
// An empty DISPLAY counts as no display. Help and version need no display, and help wins over
// version even when it comes second. Options match as a whole, so "--helpful" is not help. The
// names become parts of the test names and must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartRequestTest,
    testing::Values(RequestCase{"X11", {}, {{"DISPLAY", ":0"}}, Run},
                    RequestCase{"Wayland", {}, {{"WAYLAND_DISPLAY", "wayland-0"}}, Run},
                    RequestCase{"OffscreenPlatform", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, Run},
                    RequestCase{"PlatformArgument", {"-platform", "offscreen"}, {}, Run},
                    RequestCase{"PlatformArgumentWithTwoDashes", {"--platform", "offscreen"}, {}, Run},
                    RequestCase{"NoDisplay", {}, {}, NoDisplay},
                    RequestCase{"EmptyDisplay", {"--language", "en"}, {{"DISPLAY", ""}}, NoDisplay},
                    RequestCase{"HelpWithoutDisplay", {"--help"}, {}, Help},
                    RequestCase{"HelpAfterLanguage", {"--language", "en", "--help"}, {{"DISPLAY", ":0"}}, Help},
                    RequestCase{"VersionWithoutDisplay", {"--version"}, {}, Version},
                    RequestCase{"HelpBeforeVersion", {"--version", "--help"}, {}, Help},
                    RequestCase{"SimilarArgument", {"--helpful"}, {}, NoDisplay}),
    [](const testing::TestParamInfo<RequestCase> &info) { return std::string(info.param.Name); });

TEST(StartRequestText, SaysWhatIsMissingAndNamesEveryOptionInBothLanguages)
{
    EXPECT_EQ(StartRequestText(NoDisplay, "ortolanx", InterfaceLanguage::German),
              "Ortolan braucht eine grafische Oberfläche (X11 oder Wayland); DISPLAY ist nicht gesetzt.\n");
    EXPECT_EQ(StartRequestText(NoDisplay, "ortolanx", InterfaceLanguage::English),
              "Ortolan needs a graphical session (X11 or Wayland); DISPLAY is not set.\n");
    for (const InterfaceLanguage language : {InterfaceLanguage::German, InterfaceLanguage::English}) {
        const QString help = StartRequestText(Help, "ortolanx", language);
        EXPECT_TRUE(help.contains("ortolanx [--language de|en]")) << help.toStdString();
        // The line break and two spaces require a line of its own for each option, so a mention in
        // the usage line is not enough.
        for (const char *option : {"--language", "--help", "--version"})
            EXPECT_TRUE(help.contains(QString("\n  ") + option)) << option;
        // The version text is the same in both languages.
        EXPECT_EQ(StartRequestText(Version, "ortolanx", language), "ortolanx (Ortolan) " ORTOLAN_VERSION "\n");
    }
    // Fails if one language simply shows the other's help.
    EXPECT_NE(StartRequestText(Help, "x", InterfaceLanguage::German),
              StartRequestText(Help, "x", InterfaceLanguage::English));
}
} // namespace
