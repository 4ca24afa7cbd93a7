// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BitmapFile.h"

#include "testsupport/PipeWriter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// Assembles four bytes, lowest first, on any host. Each byte passes through quint8 because char
// may be signed: a plain 0xFF would widen to 0xFFFFFFFF and overwrite the higher bytes.
quint32 U32At(const QByteArray &data, int offset)
{
    return quint32(quint8(data[offset])) | quint32(quint8(data[offset + 1])) << 8
        | quint32(quint8(data[offset + 2])) << 16 | quint32(quint8(data[offset + 3])) << 24;
}

quint16 U16At(const QByteArray &data, int offset)
{
    return quint16(quint8(data[offset]) | quint8(data[offset + 1]) << 8);
}

// Appends the lowest byte first whatever the host's byte order, so 54 becomes 36 00 00 00 in
// hexadecimal.
void Put32(QByteArray &data, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data.append(char((value >> (8 * i)) & 0xFF));
}

void Put16(QByteArray &data, quint16 value)
{
    data.append(char(value & 0xFF)).append(char(value >> 8));
}

// A BMP file as other programs write it: headers, `extra` (colour table or
// masks) right after the information header, then `bits`.
QByteArray MakeFile(qint32 width, qint32 height, quint16 bitCount, quint32 compression, const QByteArray &extra,
                    const QByteArray &bits, quint32 coloursUsed = 0)
{
    QByteArray file("BM");
    // The file header takes 14 bytes and the information header 40. `extra` pushes the bits back:
    // a table of three colours at four bytes each gives 66.
    const quint32 offset = 54 + quint32(extra.size());
    Put32(file, offset + quint32(bits.size()));
    Put32(file, 0);
    Put32(file, offset);
    Put32(file, 40);
    Put32(file, quint32(width));
    // The cast keeps the two's complement pattern, so a height of -2 is written as 0xFFFFFFFE, the
    // mark of rows stored top-down.
    Put32(file, quint32(height));
    Put16(file, 1);
    Put16(file, bitCount);
    Put32(file, compression);
    Put32(file, quint32(bits.size()));
    Put32(file, 0);
    Put32(file, 0);
    // Zero stands for the full table of the depth, so a caller with a shorter table has to pass
    // its length.
    Put32(file, coloursUsed);
    Put32(file, 0);
    return file + extra + bits;
}

// Colour table entries are stored as blue, green, red and a zero byte, so pure red becomes 00 00
// FF 00.
QByteArray Table(std::initializer_list<QRgb> colours)
{
    QByteArray table;
    for (QRgb colour : colours)
        table.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    return table;
}

QImage IndexedPicture(int width, int height, int colours)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    // `colours` lies between 1 and 256. Green falls by one per entry, so no two entries share a
    // colour and a wrong index shows up as a wrong pixel.
    for (int i = 0; i < colours; ++i)
        table.append(qRgb(i * 7 % 256, 255 - i, i * 3 % 256));
    image.setColorTable(table);
    // The step of 3 per column and 5 per row makes neighbours differ in both directions, so
    // shifted or swapped rows are noticed.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x * 3 + y * 5) % colours));
    return image;
}

QImage MonoPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    // Neither colour is pure black or white, so a decoder that ignored the stored table would fail
    // the comparison.
    image.setColorTable({ qRgb(10, 20, 30), qRgb(240, 230, 220) });
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x + y) % 3 == 0));
    return image;
}

// The factors 19 and 23 are odd, so below 256 columns and rows each column has its own red and
// each row its own green. A moved pixel or swapped channels therefore can't go unnoticed.
QImage ColourPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 19 % 256, y * 23 % 256, (x * y) % 256));
    return image;
}

// Compares resolved colours rather than indices, so the two pictures may differ in format. The
// size check comes first so that no pixel outside `actual` is read. A failed ASSERT leaves only
// this helper; the calling test goes on.
void ExpectSamePixels(const QImage &expected, const QImage &actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(expected.pixel(x, y), actual.pixel(x, y)) << "at " << x << "," << y;
}

struct DepthCase
{
    // Goes into the trace, so a failure in the shared loop tells which depth it belongs to.
    const char *Name;
    QImage Picture;
    // Expected both in the written header and as the depth of the picture read back.
    int Bits;
};
}

TEST(BitmapFile, RoundTripKeepsPixelsAndDepthWithTheWrittenLayout)
{
    // Odd widths make every depth pad its rows.
    const DepthCase cases[] = {
        { "1 bit", MonoPicture(13, 5), 1 },
        { "4 bits", IndexedPicture(13, 5, 16), 4 },
        { "8 bits", IndexedPicture(13, 5, 200), 8 },
        { "24 bits", ColourPicture(13, 5), 24 },
    };
    for (const DepthCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray file = EncodeBitmap(c.Picture);
        // Four bytes for each of 2^Bits entries: 8, 64 and 1024 bytes, and no table at 24 bits.
        // The table is written in full, even for the picture with only 200 colours.
        const quint32 table = c.Bits == 24 ? 0 : 4u << c.Bits;
        // Rows are rounded up to whole groups of 32 bits. For 13 pixels that gives 4, 8, 16 and 40
        // bytes at 1, 4, 8 and 24 bits.
        const quint32 rowSize = (13 * c.Bits + 31) / 32 * 4;
        EXPECT_EQ(file.left(2), QByteArray("BM"));
        // The 58 is made of 54 header bytes and a gap of four bytes between table and bits. At 8
        // bits the file has 1024 + 58 + 80 = 1162 bytes.
        EXPECT_EQ(U32At(file, 2), table + 58 + rowSize * 5);
        EXPECT_EQ(U32At(file, 10), table + 58);
        EXPECT_EQ(U32At(file, 14), 40u);
        EXPECT_EQ(U16At(file, 28), c.Bits);
        EXPECT_EQ(U32At(file, 34), rowSize * 5);
        EXPECT_EQ(quint32(file.size()), U32At(file, 2));
        // Checking the header alone would not show wrong row order or indices, so the encoded
        // bytes also go through the decoder.
        const QImage back = DecodeBitmap(file);
        EXPECT_EQ(BitmapFileDepth(back), c.Bits);
        ExpectSamePixels(c.Picture, back);
    }
}

TEST(BitmapFile, EightBitPictureHasFullColourTableAndBitsAt1082)
{
    QImage picture = IndexedPicture(4, 2, 3);
    // Three different byte values make the order of the channels visible in the file.
    picture.setColor(2, qRgb(0x12, 0x34, 0x56));
    const QByteArray file = EncodeBitmap(picture);
    ASSERT_EQ(BitmapFileDepth(IndexedPicture(4, 2, 17)), 8);
    // Three colours fit in 4 bits; a picture of more than 16 goes to 8 bits.
    EXPECT_EQ(U32At(file, 10), 4u * 16 + 58);
    const QByteArray eight = EncodeBitmap(IndexedPicture(4, 2, 17));
    // 54 header bytes, 1024 of table and the gap of four.
    EXPECT_EQ(U32At(eight, 10), 1082u);
    // The gap starts where the table ends, at 54 + 1024 = 1078, and is filled with zeros.
    EXPECT_EQ(eight.mid(1078, 4), QByteArray(4, '\0'));
    EXPECT_EQ(eight.size(), 1082 + 4 * 2);
    // Entry 2 starts 2 * 4 = 8 bytes into the table and holds blue, green, red, zero. The length
    // is given because the literal contains a zero byte.
    EXPECT_EQ(file.mid(54 + 8, 4), QByteArray("\x56\x34\x12\x00", 4));
}

TEST(BitmapFile, SavedFileLoadsBackAndUnwritablePathFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bild.bmp");
    const QImage picture = ColourPicture(31, 17);
    ASSERT_TRUE(SaveBitmapFile(path, picture));
    ExpectSamePixels(picture, LoadBitmapFile(path));
    // The folder does not exist, and saving reports failure instead of creating it.
    EXPECT_FALSE(SaveBitmapFile(dir.filePath("fehlt/bild.bmp"), picture));
    // A null picture is refused without touching the file already at that path, which the next
    // line proves by loading it again.
    EXPECT_FALSE(SaveBitmapFile(path, QImage()));
    ExpectSamePixels(picture, LoadBitmapFile(path));
    EXPECT_TRUE(LoadBitmapFile(dir.filePath("keine.bmp")).isNull());
    // A folder is no more readable as a picture than a missing file; both end in a null picture.
    EXPECT_TRUE(LoadBitmapFile(dir.path()).isNull());
    EXPECT_TRUE(LoadBitmapFile("/dev/zero").isNull()); // endless, must not be read
}

TEST(BitmapFile, APipeIsNotWaitedFor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("WORLD.BMP");
    // Opening a FIFO for reading normally blocks until a writer opens the other end, so a pipe
    // under a picture's name could hang the program.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The pipe is offered a valid bitmap, so the null result below can't come from damaged
    // contents.
    PipeWriter writer(path, EncodeBitmap(ColourPicture(3, 2)));
    EXPECT_TRUE(LoadBitmapFile(path).isNull());
    EXPECT_FALSE(writer.Finish()) << "waited for a writer";
}

TEST(BitmapFile, ReadsFormatsOfOtherWriters)
{
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    {
        SCOPED_TRACE("16 bits 5-5-5, two rows bottom first");
        QByteArray bits;
        // One pixel fills two of the row's four bytes, and the zero after it is padding. Five set
        // bits, 31, have to widen to the full 255, since `red` is compared exactly.
        Put16(bits, 0x7C00); // red, bottom row
        Put16(bits, 0);
        Put16(bits, 0x001F); // blue, top row
        Put16(bits, 0);
        const QImage image = DecodeBitmap(MakeFile(1, 2, 16, 0, {}, bits));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(0, 1), red);
        EXPECT_EQ(image.pixel(0, 0), blue);
    }
    {
        SCOPED_TRACE("16 bits 5-6-5 masks");
        QByteArray masks;
        // Compression 3 puts the red, green and blue masks after the header. Green has six bits
        // here, so its largest value, 63, must reach 255 just as 31 does in a five-bit channel.
        Put32(masks, 0xF800);
        Put32(masks, 0x07E0);
        Put32(masks, 0x001F);
        QByteArray bits;
        Put16(bits, 0x07E0);
        Put16(bits, 0);
        const QImage image = DecodeBitmap(MakeFile(1, 1, 16, 3, masks, bits));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    }
    {
        SCOPED_TRACE("32 bits, one mask of all 32 bits");
        QByteArray masks;
        // The widest possible mask: its largest value is 0xFFFFFFFF, so scaling by 255 overflows
        // in 32-bit arithmetic. The empty green and blue masks must yield 0 and not lead to a
        // division by zero.
        Put32(masks, 0xFFFFFFFF);
        Put32(masks, 0);
        Put32(masks, 0);
        QByteArray bits;
        Put32(bits, 0xFFFFFFFF);
        const QImage image = DecodeBitmap(MakeFile(1, 1, 32, 3, masks, bits));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(0, 0), red);
    }
    {
        SCOPED_TRACE("32 bits, top-down");
        QByteArray bits;
        // Without masks the value reads 0x00RRGGBB. The top byte is zero here, yet the pixel has
        // to come out opaque, as `white` has full alpha.
        Put32(bits, 0x00FFFFFF);
        Put32(bits, 0x00FF0000);
        const QImage image = DecodeBitmap(MakeFile(1, -2, 32, 0, {}, bits));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(0, 0), white);
        EXPECT_EQ(image.pixel(0, 1), red);
    }
    {
        SCOPED_TRACE("RLE8: run, end of line, delta, absolute run, end");
        // Three pixels of index 1, end of line, then a move by one column and no rows. The
        // absolute run holds indices 2, 1, 2 and a filler byte that makes its length even. Zero
        // bytes occur throughout, hence the explicit length.
        const QByteArray bits("\x03\x01\x00\x00" "\x00\x02\x01\x00" "\x00\x03\x02\x01\x02\x00" "\x00\x01", 16);
        const QImage image = DecodeBitmap(MakeFile(4, 2, 8, 1, Table({ white, red, blue }), bits, 3));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(0, 1), red); // bottom row: three red pixels
        EXPECT_EQ(image.pixel(2, 1), red);
        // The run ends before this pixel. Untouched pixels keep index 0, which the table makes
        // white rather than black.
        EXPECT_EQ(image.pixel(3, 1), white);
        EXPECT_EQ(image.pixel(0, 0), white); // top row: skipped by the delta
        EXPECT_EQ(image.pixel(1, 0), blue);
        EXPECT_EQ(image.pixel(2, 0), red);
        EXPECT_EQ(image.pixel(3, 0), blue);
    }
    {
        SCOPED_TRACE("RLE4: alternating run and absolute nibbles");
        // The run 04 12 alternates the nibbles 1, 2, 1, 2. The absolute run takes nibbles 2, 1, 2
        // from the bytes 21 20; the last nibble is filler, and two bytes are already even, so no
        // further byte follows.
        const QByteArray bits("\x04\x12" "\x00\x00" "\x00\x03\x21\x20" "\x00\x01", 10);
        const QImage image = DecodeBitmap(MakeFile(4, 2, 4, 2, Table({ white, red, blue }), bits, 3));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(BitmapFileDepth(image), 4);
        EXPECT_EQ(image.pixel(0, 1), red);
        EXPECT_EQ(image.pixel(1, 1), blue);
        EXPECT_EQ(image.pixel(2, 1), red);
        EXPECT_EQ(image.pixel(0, 0), blue);
        EXPECT_EQ(image.pixel(1, 0), red);
        EXPECT_EQ(image.pixel(2, 0), blue);
        EXPECT_EQ(image.pixel(3, 0), white);
    }
}

TEST(BitmapFile, DamagedFilesGiveNoPicture)
{
    const QByteArray table = Table({ qRgb(0, 0, 0), qRgb(255, 255, 255) });
    // 54 header bytes, 8 of table and 16 of bits make 78 bytes. This file must decode, or the null
    // results below would prove nothing about the single damage in each case.
    const QByteArray good = MakeFile(8, 2, 8, 0, table, QByteArray(16, '\x01'), 2);
    ASSERT_FALSE(DecodeBitmap(good).isNull());
    // Patches a fresh copy, so damages never add up. Offsets count from the file's start: 10 bits
    // offset, 14 header size, 18 width, 22 height, 30 compression, 46 colours used.
    const auto with32 = [&good](int offset, quint32 value) {
        QByteArray file = good;
        for (int i = 0; i < 4; ++i)
            file[offset + i] = char((value >> (8 * i)) & 0xFF);
        return file;
    };
    const auto with16 = [&good](int offset, quint16 value) {
        QByteArray file = good;
        file[offset] = char(value & 0xFF);
        file[offset + 1] = char(value >> 8);
        return file;
    };
    // Some values sit on a limit. Without its last byte the file lacks one pixel of the second
    // row. A table of 200 colours needs 800 bytes where 8 are free. 0x80000000 is the lowest
    // 32-bit height, whose sign can't be turned within 32 bits, and 0xFFFFFFF8 is a width of -8.
    // The masks need 12 bytes but only 4 lie before the bits.
    const struct
    {
        const char *Name;
        QByteArray File;
    } cases[] = {
        { "empty", QByteArray() },
        { "short file header", good.left(10) },
        { "short information header", good.left(40) },
        { "wrong type", with16(0, 0x4142) },
        { "header size 12", with32(14, 12) },
        { "header size 108", with32(14, 108) },
        { "bits offset beyond the file", with32(10, 5000) },
        { "bits offset inside the headers", with32(10, 20) },
        { "pixel rows beyond the file", good.left(good.size() - 1) },
        { "colour table beyond the bits offset", with32(46, 200) },
        { "huge width", with32(18, 20000) },
        { "huge height", with32(22, 0x7FFFFFFF) },
        { "huge top-down height", with32(22, 0x80000000) },
        { "zero width", with32(18, 0) },
        { "negative width", with32(18, 0xFFFFFFF8) },
        { "zero height", with32(22, 0) },
        { "two planes", with16(26, 2) },
        { "7 bits per pixel", with16(28, 7) },
        { "RLE4 with 8 bits", with32(30, 2) },
        { "unknown compression", with32(30, 9) },
        { "RLE8 without end mark", MakeFile(4, 2, 8, 1, table, QByteArray("\x04\x01\x00\x00", 4), 2) },
        { "RLE8 absolute run past the end", MakeFile(4, 2, 8, 1, table, QByteArray("\x00\x06\x01\x01", 4), 2) },
        { "RLE8 delta cut short", MakeFile(4, 2, 8, 1, table, QByteArray("\x00\x02\x01", 3), 2) },
        { "RLE top-down", MakeFile(4, -2, 8, 1, table, QByteArray("\x00\x01", 2), 2) },
        { "masks beyond the bits offset", MakeFile(1, 1, 32, 3, QByteArray(4, '\0'), QByteArray(4, '\0')) },
    };
    for (const auto &c : cases)
        EXPECT_TRUE(DecodeBitmap(c.File).isNull()) << c.Name;
}

TEST(BitmapFile, RandomlyDamagedFilesNeverGiveOversizedPictures)
{
    const QByteArray table = Table({ qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0) });
    // Both run-length forms, the 8-bit table form and plain 24 bits are covered, so damage reaches
    // each of these ways of reading.
    const QByteArray samples[] = {
        MakeFile(8, 3, 8, 1, table, QByteArray("\x05\x01\x00\x03\x02\x01\x02\x00\x00\x02\x01\x01\x00\x01", 14), 3),
        MakeFile(8, 3, 4, 2, table, QByteArray("\x05\x12\x00\x00\x00\x03\x21\x20\x00\x01", 10), 3),
        EncodeBitmap(IndexedPicture(9, 4, 200)),
        EncodeBitmap(ColourPicture(5, 3)),
    };
    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    QRandomGenerator random(4711);
    for (const QByteArray &sample : samples) {
        for (int round = 0; round < 3000; ++round) {
            QByteArray file = sample;
            // One to four bytes change; a position may be hit twice or receive its old value.
            const int changes = 1 + int(random.bounded(4));
            for (int i = 0; i < changes; ++i)
                file[int(random.bounded(file.size()))] = char(random.bounded(256));
            // About one file in four is also cut. The new length is below the old one and may be
            // 0.
            if (random.bounded(4) == 0)
                file.truncate(int(random.bounded(file.size())));
            const QImage image = DecodeBitmap(file);
            // A changed pixel byte can leave a valid file, so a picture is allowed, but only
            // within the side limit. Getting through all rounds without a crash is the other half
            // of the test.
            ASSERT_TRUE(image.isNull() || (image.width() <= MaxBitmapSide && image.height() <= MaxBitmapSide));
        }
    }
}
