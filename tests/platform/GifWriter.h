// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// A minimal GIF writer for tests (Qt reads GIF but cannot write it): one
// image, a global color table, LZW codes sent uncompressed with a clear code
// often enough that the code width never grows.

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdint>

inline QByteArray writeGif(const QImage& indexed) {
    const QList<QRgb> table = indexed.colorTable();
    int bits = 1;
    while ((1 << bits) < table.size())
        ++bits;
    QByteArray out("GIF89a");
    auto put16 = [&out](int v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>((v >> 8) & 0xFF));
    };
    put16(indexed.width());
    put16(indexed.height());
    out.append(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1)));
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    out.append(',');
    put16(0);
    put16(0);
    put16(indexed.width());
    put16(indexed.height());
    out.append('\0');

    const int minCode = std::max(2, bits);
    const int width = minCode + 1;
    const int clear = 1 << minCode;
    QByteArray codes;
    std::uint32_t acc = 0;
    int accBits = 0;
    auto putCode = [&](int code) {
        acc |= static_cast<std::uint32_t>(code) << accBits;
        accBits += width;
        while (accBits >= 8) {
            codes.append(static_cast<char>(acc & 0xFF));
            acc >>= 8;
            accBits -= 8;
        }
    };
    const int run = clear - 2; // literals per clear code: the table stays below 2^width
    int sinceClear = run;
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == run) {
                putCode(clear);
                sinceClear = 0;
            }
            putCode(indexed.pixelIndex(x, y));
            ++sinceClear;
        }
    putCode(clear + 1);
    if (accBits > 0) codes.append(static_cast<char>(acc & 0xFF));

    out.append(static_cast<char>(minCode));
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const qsizetype n = std::min<qsizetype>(255, codes.size() - i);
        out.append(static_cast<char>(n));
        out.append(codes.mid(i, n));
    }
    out.append('\0');
    out.append(';');
    return out;
}
