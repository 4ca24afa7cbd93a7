// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BMP files as the map windows read them: any bytes give a null picture or
// one within the size limit, and a picture read is written and read back
// with the same size.
#include "fuzz/FuzzInput.h"

#include "app/BitmapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage picture = DecodeBitmap(FuzzBytes(data, size));
    if (picture.isNull())
        return 0;
    FUZZ_REQUIRE(picture.width() <= MaxBitmapSide && picture.height() <= MaxBitmapSide);
    const QImage again = DecodeBitmap(EncodeBitmap(picture));
    FUZZ_REQUIRE(!again.isNull() && again.size() == picture.size());
    return 0;
}
