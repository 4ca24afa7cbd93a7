// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The binary interface of the built library: every name of the ordinal
// table resolves, the dynamic symbol table holds those names and nothing
// else, and calls through the resolved addresses work with the header's types.
#include "kosmolib.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Ordinal {
    int number;
    std::string name;
};

// Takes the name from the text before '@' and the number from the text after it, so a row "RANGE
// @96" gives RANGE and 96. A file that cannot be opened yields an empty table, which the size
// check of the first test catches.
std::vector<Ordinal> ReadOrdinalTable()
{
    std::vector<Ordinal> table;
    std::ifstream file(KOSMOLIB_DEF_FILE);
    std::string line;
    while (std::getline(file, line)) {
        const auto at = line.find('@');
        if (line.empty() || line[0] == ';' || at == std::string::npos)
            continue;
        std::istringstream fields(line.substr(0, at));
        Ordinal entry;
        fields >> entry.name;
        // stoi stops at the first character after the digits, so trailing attributes do no harm; a
        // row without a number throws and fails the test.
        entry.number = std::stoi(line.substr(at + 1));
        table.push_back(entry);
    }
    return table;
}

std::set<std::string> DynamicSymbols()
{
    std::set<std::string> names;
    // The single quotes keep the shell from splitting paths that contain spaces.
    FILE *pipe = popen("'" KOSMOLIB_NM "' -D --defined-only '" KOSMOLIB_FILE "'", "r");
    if (pipe == nullptr)
        return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields(line);
        std::string address, type, name;
        fields >> address >> type >> name;
        // A symbol listed without an address has only two fields, which shifts its name into type.
        if (name.empty()) {
            name = type;
        }
        names.insert(name);
    }
    pclose(pipe);
    return names;
}

class EngineAbi : public testing::Test {
protected:
    void SetUp() override
    {
        // RTLD_NOW makes a library with unresolved functions fail here and not in the middle of a
        // test.
        library = dlopen(KOSMOLIB_FILE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when there is no handle to close.
        if (library != nullptr)
            dlclose(library);
    }
    template <typename Function> Function *Resolve(const char *name)
    {
        // An unknown name gives a null pointer, so callers check the result before calling through
        // it.
        return reinterpret_cast<Function *>(dlsym(library, name));
    }

    void *library = nullptr;
};

}

TEST_F(EngineAbi, EveryOrdinalNamesAnExportedFunction)
{
    const std::vector<Ordinal> table = ReadOrdinalTable();
    // A fatal check, because front() and back() below must not run on an empty table.
    ASSERT_EQ(table.size(), 96u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The rows have to be in order and without gaps, from 1 to 96.
        EXPECT_EQ(table[i].number, static_cast<int>(i + 1)) << table[i].name;
        EXPECT_NE(dlsym(library, table[i].name.c_str()), nullptr) << table[i].name;
    }
    EXPECT_EQ(table.front().name, "WEP");
    EXPECT_EQ(table.back().name, "RANGE");
}

TEST_F(EngineAbi, NothingElseIsExported)
{
    std::set<std::string> expected;
    for (const Ordinal &entry : ReadOrdinalTable())
        expected.insert(entry.name);
    const std::set<std::string> exported = DynamicSymbols();
    // Separates a failed nm run from a library with wrong exports; the set comparison then reports
    // missing and surplus names alike.
    ASSERT_FALSE(exported.empty()) << "could not read the dynamic symbol table";
    EXPECT_EQ(exported, expected);
}

TEST_F(EngineAbi, CallsThroughResolvedAddresses)
{
    auto timeToText = Resolve<decltype(TIME_TOA)>("TIME_TOA");
    auto textToTime = Resolve<decltype(ATOTIME)>("ATOTIME");
    auto exitHook = Resolve<decltype(WEP)>("WEP");
    auto setTime = Resolve<decltype(CAL_SET_TIME)>("CAL_SET_TIME");
    auto timeText = Resolve<decltype(CAL_GET_TIME_STR)>("CAL_GET_TIME_STR");
    auto range = Resolve<decltype(RANGE)>("RANGE");
    ASSERT_TRUE(timeToText && textToTime && exitHook && setTime && timeText && range);
    char buffer[TIME_TOA_SIZE];
    // 0.2583 h is 15.498 minutes, and the text shows only the whole minutes.
    EXPECT_STREQ(timeToText(14.2583, buffer, 0), "14:15");
    EXPECT_DOUBLE_EQ(textToTime("12.30"), 12.5);
    EXPECT_EQ(exitHook(0), 1);
    setTime(textToTime("07:05"));
    EXPECT_STREQ(timeText(), "07:05");
    double distance = -1, course = -1;
    // Eastern longitudes are negative here, as the engine counts west positive.
    range(48.2, -16.37, 52.52, -13.4, &distance, &course);
    EXPECT_NEAR(distance, 524.4, 0.1);
}
