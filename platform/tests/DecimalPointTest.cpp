// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DecimalPoint.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Checks that KeepDecimalPoint restores the decimal point after a German numeric locale was set.
// The test builds that locale in a temporary directory and first proves that the comma appears, so
// the later point can only come from the call. Printed uses snprintf because its output follows
// LC_NUMERIC.
std::string Printed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
} // namespace

// Under a German desktop's locale the C library writes "19,20"; after the
// application is made the program keeps "19.20".
TEST(DecimalPoint, StaysAPointUnderALocaleWithADecimalComma)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString locale = folder.filePath(QStringLiteral("de_DE.UTF-8"));
    // A localedef that cannot be started also gives a nonzero result, so the test is skipped then
    // too.
    if (QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                                         QStringLiteral("-f"), QStringLiteral("UTF-8"), locale})
        != 0)
        GTEST_SKIP() << "no German locale can be made here (localedef, Debian package locales)";
    // This has to come before setlocale, which searches LOCPATH.
    setenv("LOCPATH", folder.path().toLocal8Bit().constData(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(Printed(19.2), "19,20") << "the locale writes a comma";
    KeepDecimalPoint();
    EXPECT_EQ(Printed(19.2), "19.20");
    unsetenv("LOCPATH");
}
