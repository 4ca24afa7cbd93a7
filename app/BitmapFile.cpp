// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BitmapFile.h"

#include "profile/AtomicFile.h"
#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace
{
// Turns the bytes of a BMP file into a QImage and a QImage back into such bytes. Reading starts
// with ReadHeaders, whose checked InfoHeader decides which of three readers runs: run-length,
// indexed or direct colour. Each reader proves that a block lies inside the data before it reads
// from it, because the accessors of Bytes leave that to their caller. Writing goes the other way:
// the picture's format gives the depth, the picture is converted to suit it, then headers, table,
// gap and rows are appended in file order. Failure travels as a null picture or an empty array.
constexpr qint64 FileHeaderSize = 14;
constexpr qint64 InfoHeaderSize = 40;
constexpr qint64 MaskSize = 12;
// Room for the largest picture allowed, uncompressed at 32 bits.
constexpr qint64 MaxFileSize = FileHeaderSize + InfoHeaderSize + MaskSize + 4 * 256
    + qint64(MaxBitmapSide) * MaxBitmapSide * 4;
// Gap between the colour table and the bits in files the program writes.
constexpr qint64 WrittenGap = 4;

// These are the numbers stored in the file, and ReadHeaders compares them unconverted, so they
// must not be renumbered.
enum Compression : quint32 { Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// Little-endian reads that never look past the end of the data.
class Bytes
{
public:
    explicit Bytes(const QByteArray &data) : Data(data) {}

    qint64 Size() const { return Data.size(); }
    // The accessors below do no range check of their own: ask here for a whole block first, or
    // keep to a checked end as RunLengthDecoder does.
    bool Has(qint64 offset, qint64 count) const { return offset >= 0 && count >= 0 && offset + count <= Size(); }
    quint8 U8(qint64 offset) const { return quint8(Data[offset]); }
    // Low byte first: 0x42 followed by 0x4D gives 0x4D42, the mark ReadHeaders looks for.
    quint16 U16(qint64 offset) const { return quint16(U8(offset) | U8(offset + 1) << 8); }
    // The upper half is widened to unsigned before the shift; as a plain int, a value from 0x8000
    // up would run into the sign bit.
    quint32 U32(qint64 offset) const { return quint32(U16(offset)) | quint32(U16(offset + 2)) << 16; }
    qint32 I32(qint64 offset) const { return qint32(U32(offset)); }
    const uchar *At(qint64 offset) const { return reinterpret_cast<const uchar *>(Data.constData()) + offset; }

private:
    // A reference, not a copy, so the array must outlive this object.
    const QByteArray &Data;
};

struct InfoHeader
{
    int Width = 0;
    int Height = 0; // rows, always positive
    bool TopDown = false;
    int BitCount = 0;
    // Kept as the raw number, since a file can hold any value here until ValidFormat has accepted
    // it.
    quint32 Compression = Uncompressed;
    quint32 ImageSize = 0;
    // 0 stands for a full table of 2^BitCount entries.
    quint32 ColoursUsed = 0;
    qint64 BitsOffset = 0;
};

// An unknown compression number matches no case and is refused by the last return.
bool ValidFormat(int bits, quint32 compression)
{
    switch (compression) {
    case Uncompressed: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case Rle8: return bits == 8;
    case Rle4: return bits == 4;
    case BitFields: return bits == 16 || bits == 32;
    }
    return false;
}

bool ReadHeaders(const Bytes &file, InfoHeader &info)
{
    // The length comes first: every fixed offset read below lies within these 54 bytes.
    if (!file.Has(0, FileHeaderSize + InfoHeaderSize) || file.U16(0) != 0x4D42
        || file.U32(FileHeaderSize) != InfoHeaderSize)
        return false;
    const qint32 width = file.I32(18);
    const qint32 height = file.I32(22);
    info.BitCount = file.U16(28);
    info.Compression = file.U32(30);
    info.ImageSize = file.U32(34);
    info.ColoursUsed = file.U32(46);
    info.BitsOffset = file.U32(10);
    if (file.U16(26) != 1 || !ValidFormat(info.BitCount, info.Compression))
        return false;
    // The range is tested before std::abs, which has no result for the most negative 32-bit
    // number. The limits also keep the row size times the height small enough for the later
    // checks.
    if (width <= 0 || width > MaxBitmapSide || height == 0 || height < -MaxBitmapSide || height > MaxBitmapSide)
        return false;
    info.Width = width;
    info.Height = std::abs(height);
    info.TopDown = height < 0;
    // RunLengthDecoder counts its rows from the bottom only, so a top-down picture cannot go
    // through it.
    if (info.TopDown && (info.Compression == Rle8 || info.Compression == Rle4))
        return false;
    return info.BitsOffset >= FileHeaderSize + InfoHeaderSize && info.BitsOffset <= file.Size();
}

// The colour table padded with black to the full 2^bits entries, so that
// every index the pixels can hold has a colour.
bool ReadColourTable(const Bytes &file, const InfoHeader &info, QList<QRgb> &table)
{
    // Only called for depths up to 8; ValidFormat and the choice in DecodeBitmap see to that.
    const qint64 full = qint64(1) << info.BitCount;
    // A 4-bit file that claims 10 colours has 10 read and 6 left black; an 8-bit file that claims
    // 300 is cut to 256.
    const qint64 stored = info.ColoursUsed == 0 ? full : std::min<qint64>(info.ColoursUsed, full);
    const qint64 start = FileHeaderSize + InfoHeaderSize;
    // The table must also end before the pixels begin: with 256 entries BitsOffset has to be at
    // least 54 + 1024 = 1078.
    if (!file.Has(start, stored * 4) || start + stored * 4 > info.BitsOffset)
        return false;
    table = QList<QRgb>(full, qRgb(0, 0, 0));
    for (qint64 i = 0; i < stored; ++i) {
        const qint64 entry = start + i * 4;
        table[i] = qRgb(file.U8(entry + 2), file.U8(entry + 1), file.U8(entry));
    }
    return true;
}

qint64 RowSize(int width, int bits)
{
    // Rows are filled up to whole groups of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 groups, so 16 bytes.
    return (qint64(width) * bits + 31) / 32 * 4;
}

int TargetRow(const InfoHeader &info, int fileRow)
{
    return info.TopDown ? fileRow : info.Height - 1 - fileRow;
}

// One colour channel taken out of a pixel by its mask, scaled to 0 ... 255.
struct Channel
{
    quint32 Mask = 0;
    int Shift = 0;
    quint32 Max = 0;

    explicit Channel(quint32 mask) : Mask(mask)
    {
        // An empty mask keeps Max at 0, which Of answers with 0; without this test the shift would
        // be 32, undefined for a 32-bit number.
        if (mask != 0) {
            Shift = std::countr_zero(mask);
            Max = mask >> Shift;
        }
    }
    // Mask 0x7C00 gives Shift 10 and Max 31, so a field of 16 becomes 16 * 255 / 31 = 131. The
    // product needs 64 bits because a mask may span the whole pixel.
    int Of(quint32 pixel) const { return Max == 0 ? 0 : int(quint64((pixel & Mask) >> Shift) * 255 / Max); }
};

QImage ReadIndexed(const Bytes &file, const InfoHeader &info)
{
    QList<QRgb> table;
    if (!ReadColourTable(file, info, table))
        return QImage();
    const qint64 row = RowSize(info.Width, info.BitCount);
    // One check covers all rows, so the loops below read without further tests.
    if (!file.Has(info.BitsOffset, row * info.Height))
        return QImage();
    // Format_Mono has the leftmost pixel in the highest bit, as the file does, so 1-bit rows are
    // copied as they are. 4-bit pixels are spread to one byte each, the left one from the high
    // half.
    QImage image(info.Width, info.Height, info.BitCount == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    if (image.isNull())
        return QImage();
    image.setColorTable(table);
    for (int y = 0; y < info.Height; ++y) {
        const uchar *source = file.At(info.BitsOffset + row * y);
        uchar *target = image.scanLine(TargetRow(info, y));
        if (info.BitCount == 1) {
            std::copy(source, source + (info.Width + 7) / 8, target);
        } else if (info.BitCount == 4) {
            for (int x = 0; x < info.Width; ++x)
                target[x] = x % 2 == 0 ? source[x / 2] >> 4 : source[x / 2] & 0x0F;
        } else {
            std::copy(source, source + info.Width, target);
        }
    }
    return image;
}

QImage ReadDirect(const Bytes &file, const InfoHeader &info)
{
    // Used for 32 bits without masks of their own; 24-bit pixels are taken bytewise and skip them.
    quint32 masks[3] = { 0x00FF0000, 0x0000FF00, 0x000000FF };
    if (info.BitCount == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    }
    if (info.Compression == BitFields) {
        const qint64 start = FileHeaderSize + InfoHeaderSize;
        // The three masks stand where a colour table would start, so the pixels may not begin
        // before byte 66.
        if (!file.Has(start, MaskSize) || start + MaskSize > info.BitsOffset)
            return QImage();
        for (int i = 0; i < 3; ++i)
            masks[i] = file.U32(start + 4 * i);
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
    const qint64 row = RowSize(info.Width, info.BitCount);
    if (!file.Has(info.BitsOffset, row * info.Height))
        return QImage();
    QImage image(info.Width, info.Height, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const int bytesPerPixel = info.BitCount / 8;
    for (int y = 0; y < info.Height; ++y) {
        const qint64 rowStart = info.BitsOffset + row * y;
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(TargetRow(info, y)));
        for (int x = 0; x < info.Width; ++x) {
            const qint64 at = rowStart + qint64(x) * bytesPerPixel;
            if (info.BitCount == 24) {
                target[x] = qRgb(file.U8(at + 2), file.U8(at + 1), file.U8(at));
                continue;
            }
            const quint32 pixel = info.BitCount == 16 ? file.U16(at) : file.U32(at);
            target[x] = qRgb(red.Of(pixel), green.Of(pixel), blue.Of(pixel));
        }
    }
    return image;
}

// Run-length encoded 4- and 8-bit pixels. Pixels that fall outside the
// picture are dropped; a stream that ends before its end-of-picture mark,
// or in the middle of a run, is damaged.
class RunLengthDecoder
{
public:
    RunLengthDecoder(const Bytes &file, const InfoHeader &info, QImage &image, qint64 end)
        : File(file), Info(info), Image(image), Pos(info.BitsOffset), End(end), Nibbles(info.BitCount == 4)
    {
    }

    // Takes byte pairs: 03 07 repeats value 7 over three pixels, while a first byte of 0 makes the
    // second a command: 0 next row, 1 end, 2 jump, from 3 up that many literal pixels.
    bool Run()
    {
        while (Pos + 2 <= End) {
            const int count = File.U8(Pos);
            const int value = File.U8(Pos + 1);
            Pos += 2;
            if (count > 0) {
                Repeat(count, value);
                continue;
            }
            if (value == 0) {
                X = 0;
                ++Y;
            } else if (value == 1) {
                return true;
            } else if (value == 2) {
                if (Pos + 2 > End)
                    return false;
                // A jump goes right and up; the pixels passed over keep the index 0 that
                // ReadRunLength filled in.
                X += File.U8(Pos);
                Y += File.U8(Pos + 1);
                Pos += 2;
            } else if (!Absolute(value)) {
                return false;
            }
        }
        return false;
    }

private:
    void Put(qint64 x, int index)
    {
        // X and Y only grow from 0, so the upper bounds are enough.
        if (x < Info.Width && Y < Info.Height)
            Image.scanLine(Info.Height - 1 - Y)[x] = uchar(index);
    }

    void Repeat(int count, int value)
    {
        // The loop stops at the right edge, but X still moves by the full count, so whatever
        // follows in this row is dropped too.
        const qint64 last = std::min<qint64>(X + count, Info.Width);
        for (qint64 x = X; x < last; ++x)
            Put(x, Nibbles ? ((x - X) % 2 == 0 ? value >> 4 : value & 0x0F) : value);
        X += count;
    }

    bool Absolute(int count)
    {
        // Five 4-bit pixels take 3 bytes and Pos moves on by 4, as literal data is padded to an
        // even length. If that pad byte is absent at the end, Pos passes End and Run returns
        // false.
        const qint64 bytes = Nibbles ? (count + 1) / 2 : count;
        if (Pos + bytes > End)
            return false;
        for (int i = 0; i < count; ++i) {
            const int byte = File.U8(Pos + (Nibbles ? i / 2 : i));
            Put(X + i, Nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
        }
        X += count;
        Pos += (bytes + 1) / 2 * 2;
        return true;
    }

    const Bytes &File;
    const InfoHeader &Info;
    QImage &Image;
    qint64 Pos;
    qint64 End;
    bool Nibbles;
    qint64 X = 0;
    qint64 Y = 0;
};

QImage ReadRunLength(const Bytes &file, const InfoHeader &info)
{
    QList<QRgb> table;
    if (!ReadColourTable(file, info, table))
        return QImage();
    QImage image(info.Width, info.Height, QImage::Format_Indexed8);
    if (image.isNull())
        return QImage();
    image.setColorTable(table);
    image.fill(0);
    qint64 end = file.Size();
    // A stated size can only shorten the stream, never extend it past the file.
    if (info.ImageSize != 0)
        end = std::min<qint64>(end, info.BitsOffset + info.ImageSize);
    RunLengthDecoder decoder(file, info, image, end);
    return decoder.Run() ? image : QImage();
}

void Put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void Put32(QByteArray &out, quint32 value)
{
    Put16(out, quint16(value & 0xFFFF));
    Put16(out, quint16(value >> 16));
}

void PutRow(QByteArray &out, const QImage &image, int y, int bits, qint64 rowSize)
{
    // The zeros serve as row padding, and the 4-bit branch relies on them when it ORs two pixels
    // into one byte.
    QByteArray row(rowSize, '\0');
    auto *target = reinterpret_cast<uchar *>(row.data());
    const uchar *source = image.constScanLine(y);
    const int width = image.width();
    if (bits == 1) {
        std::copy(source, source + (width + 7) / 8, target);
    } else if (bits == 4) {
        for (int x = 0; x < width; ++x)
            target[x / 2] |= x % 2 == 0 ? (source[x] & 0x0F) << 4 : source[x] & 0x0F;
    } else if (bits == 8) {
        std::copy(source, source + width, target);
    } else {
        const auto *pixels = reinterpret_cast<const QRgb *>(source);
        for (int x = 0; x < width; ++x) {
            target[3 * x] = uchar(qBlue(pixels[x]));
            target[3 * x + 1] = uchar(qGreen(pixels[x]));
            target[3 * x + 2] = uchar(qRed(pixels[x]));
        }
    }
    out.append(row);
}

QImage InWritableFormat(const QImage &bitmap, int bits)
{
    if (bits == 1)
        return bitmap.convertToFormat(QImage::Format_Mono);
    // PutRow reads 24-bit rows as QRgb values, which holds only after this conversion.
    if (bits == 24)
        return bitmap.convertToFormat(QImage::Format_RGB32);
    return bitmap;
}
}

QImage DecodeBitmap(const QByteArray &data)
{
    const Bytes file(data);
    InfoHeader info;
    if (!ReadHeaders(file, info))
        return QImage();
    // Must come before the depth test, as run-length pictures also have at most 8 bits.
    if (info.Compression == Rle8 || info.Compression == Rle4)
        return ReadRunLength(file, info);
    if (info.BitCount <= 8)
        return ReadIndexed(file, info);
    return ReadDirect(file, info);
}

QImage LoadBitmapFile(const QString &path)
{
    const std::optional<QByteArray> data = ReadOutsideFile(path, MaxFileSize);
    return data ? DecodeBitmap(*data) : QImage();
}

int BitmapFileDepth(const QImage &bitmap)
{
    switch (bitmap.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8: return bitmap.colorCount() <= 16 ? 4 : 8;
    default: return 24;
    }
}

QByteArray EncodeBitmap(const QImage &bitmap)
{
    if (bitmap.isNull())
        return QByteArray();
    const int bits = BitmapFileDepth(bitmap);
    const QImage image = InWritableFormat(bitmap, bits);
    // Four bytes for each of 2^bits colours: 8, 64 or 1024 bytes.
    const qint64 tableSize = bits == 24 ? 0 : qint64(4) << bits;
    const qint64 rowSize = RowSize(image.width(), bits);
    const qint64 imageSize = rowSize * image.height();
    const qint64 bitsOffset = FileHeaderSize + InfoHeaderSize + tableSize + WrittenGap;
    // The header holds sizes in 32 bits, so a larger file is not written.
    if (bitsOffset + imageSize > UINT32_MAX)
        return QByteArray();
    QByteArray out;
    out.reserve(bitsOffset + imageSize);
    out.append("BM");
    Put32(out, quint32(bitsOffset + imageSize));
    Put32(out, 0);
    Put32(out, quint32(bitsOffset));
    for (quint32 value : { quint32(InfoHeaderSize), quint32(image.width()), quint32(image.height()) })
        Put32(out, value);
    Put16(out, 1);
    Put16(out, quint16(bits));
    // Compression, image size, then four zeros; the third of these is the colour count, where 0
    // announces the full table written below.
    for (quint32 value : { 0u, quint32(imageSize), 0u, 0u, 0u, 0u })
        Put32(out, value);
    const QList<QRgb> colours = image.colorTable();
    for (qint64 i = 0; i < tableSize / 4; ++i) {
        const QRgb colour = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    }
    out.append(QByteArray(WrittenGap, '\0'));
    // The positive height in the header promises the bottom row first.
    for (int y = image.height() - 1; y >= 0; --y)
        PutRow(out, image, y, bits, rowSize);
    return out;
}

bool SaveBitmapFile(const QString &path, const QImage &bitmap, QString *reason)
{
    const QByteArray data = EncodeBitmap(bitmap);
    if (data.isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate("BitmapFile", "Kein Bild");
        return false;
    }
    return WriteFileAtomically(path, data, reason);
}
