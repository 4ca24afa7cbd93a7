// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/GzipFile.h"
#include "installer/tests/GzipFixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace
{
// Runs ExpandGzip from memory to memory. The target writes into out from its first byte and
// doesn't empty it, since a QBuffer opened with WriteOnly keeps what is there, so a caller clears
// out before using it again. Without a limit argument the largest quint64 stands in place of a
// bound.
ExpandResult Expand(const QByteArray &gzip, QByteArray &out, quint64 limit = std::numeric_limits<quint64>::max())
{
    QBuffer source;
    source.setData(gzip);
    source.open(QIODevice::ReadOnly);
    QBuffer target(&out);
    target.open(QIODevice::WriteOnly);
    return ExpandGzip(source, target, limit);
}
} // namespace

TEST(ExpandGzip, TakesEveryMemberAndRefusesEveryCut)
{
    const QByteArray content = QByteArray("Sonne, Mond und Sterne ").repeated(40);
    const QByteArray whole = GzipOf(content, "STERNE.DAT");
    QByteArray out;
    // Two members in a row give one output: 23 * 40 = 920 bytes of content, then "!" from the
    // second member.
    EXPECT_EQ(Expand(whole + GzipOf("!", ""), out).Status, ExpandStatus::Done);
    EXPECT_EQ(out, content + "!");
    // Starts at size 0, so empty input counts as damaged too, and ends one byte short of the
    // whole, which covers cuts in the header, the packed data and the trailer.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        out.clear();
        EXPECT_EQ(Expand(whole.left(size), out).Status, ExpandStatus::Damaged) << size;
    }
    out.clear();
    // Bytes after a complete member must begin another member; "Rest" does not.
    EXPECT_EQ(Expand(whole + "Rest", out).Status, ExpandStatus::Damaged);
}

TEST(ExpandedName, ComesFromTheHeaderOrTheFileNameAndNeverFromACutHeader)
{
    QTemporaryDir temp;
    struct Case
    {
        const char *File;
        QByteArray Bytes;
        const char *Expanded; // nullptr: no name, the file cannot be expanded
    };
    const QByteArray named = GzipOf("x", "WORLD.BMP");
    // The fixed gzip header takes 10 bytes, so left(12) keeps two letters of the name and no
    // closing zero.
    const Case cases[] = {
        {"w.gz", named, "WORLD.BMP"},
        {"w2.gz", GzipOf("x", "daten\\hilfe\\WORLD.BMP"), "WORLD.BMP"},
        {"STAEDTE.DAT.gz", GzipOf("x", ""), "STAEDTE.DAT"},
        {"punkt.gz", GzipOf("x", ".."), "punkt"},
        {"kurz.gz", named.left(12), nullptr},
        {"leer.gz", "", nullptr},
        {"fehlt.gz", {}, nullptr},
    };
    for (const Case &c : cases) {
        const QString path = temp.path() + '/' + c.File;
        // "" is empty but not null, so leer.gz is made with no content, while {} is null and
        // fehlt.gz is not made at all.
        if (!c.Bytes.isNull()) {
            ASSERT_TRUE(WriteBytes(path, c.Bytes));
        }
        const std::optional<QString> name = ExpandedName(path);
        if (c.Expanded == nullptr) {
            EXPECT_FALSE(name.has_value()) << c.File;
        } else {
            EXPECT_EQ(name.value_or("-"), c.Expanded) << c.File;
        }
    }
}

TEST(ExpandGzip, StopsBeforeTheLimit)
{
    const QByteArray content(200000, 'x');
    const QByteArray gzip = GzipOf(content, "X");
    QByteArray out;
    // A limit equal to the expanded size still passes; one byte less, as below, is too large.
    EXPECT_EQ(Expand(gzip, out, content.size()).Status, ExpandStatus::Done);
    EXPECT_EQ(out, content);
    out.clear();
    const ExpandResult cut = Expand(gzip, out, content.size() - 1);
    EXPECT_EQ(cut.Status, ExpandStatus::TooLarge);
    EXPECT_LT(cut.BytesWritten, quint64(content.size()));
    // What is reported as written has to match the target even when the run is cut off.
    EXPECT_EQ(quint64(out.size()), cut.BytesWritten);
}
