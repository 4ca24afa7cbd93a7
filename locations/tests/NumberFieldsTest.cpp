// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NumberFields.h"

#include <gtest/gtest.h>

namespace
{
// Cleaned is the text expected after the call, because ParseRealField rewrites its argument, even
// when it reports an error.
struct RealCase
{
    const char *Name;
    const char *Text;
    double Value;
    bool Error;
    const char *Cleaned;
};

// Blanks are dropped and commas become points before the number is read: "4 8.2 1" gives 48.21,
// while "1,2.3" turns into "1.2.3" and fails. Failures carry the value 0.0. That includes inf, nan
// and 0x10, which strtod would accept, and 1e999, which is beyond the range of double.
const RealCase realCases[] = {
    {"Dezimalkomma", "48,21", 48.21, false, "48.21"},
    {"Blanks zwischen Ziffern", "4 8.2 1", 48.21, false, "48.21"},
    {"Komma kurz", "1,5", 1.5, false, "1.5"},
    {"negativ", "-16.37", -16.37, false, "-16.37"},
    {"Plus", "+12", 12.0, false, "+12"},
    {"Punkt am Ende", "5.", 5.0, false, "5."},
    {"Punkt am Anfang", ".5", 0.5, false, ".5"},
    {"Exponent", "1.5e2", 150.0, false, "1.5e2"},
    {"Exponent gross mit Vorzeichen", "25E-1", 2.5, false, "25E-1"},
    {"leer", "", 0.0, true, ""},
    {"nur Blanks", "   ", 0.0, true, ""},
    {"Buchstabe am Ende", "12a", 0.0, true, "12a"},
    {"Exponent ohne Ziffern", "1e", 0.0, true, "1e"},
    {"zwei Punkte", "1.2.3", 0.0, true, "1.2.3"},
    {"Komma und Punkt", "1,2.3", 0.0, true, "1.2.3"},
    {"nur Vorzeichen", "-", 0.0, true, "-"},
    {"unendlich", "inf", 0.0, true, "inf"},
    {"keine Zahl", "nan", 0.0, true, "nan"},
    {"hexadezimal", "0x10", 0.0, true, "0x10"},
    {"zu gross", "1e999", 0.0, true, "1e999"},
    {"Tabulator bleibt", "1\t2", 0.0, true, "1\t2"},
};

TEST(ParseRealField, TableOfTexts)
{
    for (const RealCase &c : realCases) {
        // A fresh variable for each case, since the call changes it.
        QString text = QString::fromUtf8(c.Text);
        const RealField field = ParseRealField(text);
        EXPECT_EQ(field.Error, c.Error) << c.Name;
        EXPECT_DOUBLE_EQ(field.Value, c.Value) << c.Name;
        EXPECT_EQ(text, QString::fromUtf8(c.Cleaned)) << c.Name;
    }
}

struct IntCase
{
    const char *Name;
    const char *Text;
    short Value;
    bool Error;
};

// The limits are those of a 16-bit short: 32768 is an error with value 0 and does not wrap round
// to -32768. Blanks inside the number are dropped here too, so " 1 2 " gives 12.
const IntCase intCases[] = {
    {"Jahr", "1996", 1996, false},
    {"mit Blanks", " 1 2 ", 12, false},
    {"negativ", "-999", -999, false},
    {"Plus", "+7", 7, false},
    {"Grenze oben", "32767", 32767, false},
    {"Grenze unten", "-32768", -32768, false},
    {"ueber 16 Bit", "32768", 0, true},
    {"Komma wird nicht ersetzt", "1,5", 0, true},
    {"Dezimalpunkt", "1.5", 0, true},
    {"leer", "", 0, true},
    {"Buchstabe", "12a", 0, true},
    {"Exponent", "1e2", 0, true},
};

TEST(ParseIntField, TableOfTexts)
{
    for (const IntCase &c : intCases) {
        QString text = QString::fromUtf8(c.Text);
        const IntField field = ParseIntField(text);
        EXPECT_EQ(field.Error, c.Error) << c.Name;
        EXPECT_EQ(field.Value, c.Value) << c.Name;
    }
}

TEST(StripBlanks, RemovesOnlyCode32)
{
    // Three blanks go, while the tab and the no-break space stay.
    QString text = QStringLiteral(" a b\tc\u00A0d ");
    StripBlanks(text);
    EXPECT_EQ(text, QStringLiteral("ab\tc\u00A0d"));
}
}
