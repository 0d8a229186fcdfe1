// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Image files read with Qt's image readers within limits: regular files
// only, none larger than MaxImageFileBytes, read in pieces as the reader
// asks for them, and only images that their reader decoded whole. QtGui
// only, so that programs without widgets read images the same way.

#include <QImage>

#include <cstdint>
#include <string>

/// The largest image file read: 1 GiB.
inline constexpr std::uint64_t MaxImageFileBytes = std::uint64_t{1} << 30;

/// The first image of a file in any format Qt reads; a GIF keeps the color
/// table of its file (QImage::Format_Indexed8). Raises EIEException
/// "File not found: NAME" for a missing file or a folder, and "Cannot read
/// image \"NAME\": REASON" when the file is no regular file (a FIFO, a
/// device), cannot be opened or read, is larger than MaxImageFileBytes or
/// grows while read, or when its reader reports an error or needs bytes
/// past the end of the file.
QImage ReadImageFile(const std::string& FileName);
