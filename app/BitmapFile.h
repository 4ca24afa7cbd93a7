// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The program's BMP files: a 14-byte file header ("BM"), a 40-byte
// information header, the colour table and the pixel rows, bottom row first.
// Read: 1, 4, 8, 16, 24 and 32 bits per pixel uncompressed (16 and 32 bits
// also with colour masks), 4 and 8 bits run-length encoded. Every size,
// offset and count is checked against the file's length before it is used,
// and pictures wider or higher than MaxBitmapSide pixels are refused, so a
// damaged file gives a null picture and nothing else.
//
// The picture's depth decides how it is written: a monochrome picture with
// 1 bit, an indexed picture of at most 16 colours with 4 bits, another
// indexed picture with 8 bits, everything else with 24 bits. Pictures that
// were read keep their depth that way (1-bit files come back monochrome,
// 4-bit ones with 16 colours, 8-bit ones with 256).
constexpr int MaxBitmapSide = 16384;

QImage DecodeBitmap(const QByteArray &file);
// Null when the file cannot be read or is not a picture as described.
QImage LoadBitmapFile(const QString &path);

int BitmapFileDepth(const QImage &bitmap);
// Empty for a null picture.
QByteArray EncodeBitmap(const QImage &bitmap);
// True when the whole file was written; a failed write leaves any file
// that was there before unchanged and gives the system's reason.
bool SaveBitmapFile(const QString &path, const QImage &bitmap, QString *reason = nullptr);
