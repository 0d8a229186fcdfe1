// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/ImageFile.h>

#include <colorwheel/color/Exceptions.h>

#include <QIODevice>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char CutShort[] = "the file is cut short";

[[noreturn]] void refuse(const std::string& fileName, const std::string& reason) {
    throw EIEException("Cannot read image \"" + fileName + "\": " + reason);
}

// An open regular file as Qt's image readers see it, with the signs of a
// file cut short: a read that got fewer bytes than it asked for, and one
// that got none at all. The device is unbuffered, so that each request of
// a reader arrives here as it was made (Qt's own read-ahead would ask past
// the end of every file); a buffer of its own keeps small reads cheap.
class TImageFileDevice : public QIODevice {
public:
    TImageFileDevice(int Fd, qint64 Size) : fFd(Fd), fFileSize(Size) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~TImageFileDevice() override { ::close(fFd); }
    TImageFileDevice(const TImageFileDevice&) = delete;
    TImageFileDevice& operator=(const TImageFileDevice&) = delete;

    qint64 size() const override { return fFileSize + fPadding; }

    /// Past the end of the file, Count bytes of a fixed pattern follow: a
    /// reader that decodes bytes the file lacks then decodes those, and its
    /// image comes out different.
    void SetPadding(qint64 Count) { fPadding = Count; }
    void ClearSigns() { fEndedShort = fGotNothing = false; }
    bool EndedShort() const { return fEndedShort; }
    bool GotNothing() const { return fGotNothing; }
    /// The errno of a failed read, else 0.
    int ReadError() const { return fReadError; }
    /// Whether the file held bytes past the size it had when opened.
    bool Grew() const { return fGrew; }
    /// Byte At of the file, -1 past its end or when it cannot be read.
    int ByteAt(qint64 At) {
        if (At < 0 || At >= fFileSize || !Fill(At)) return -1;
        return static_cast<unsigned char>(fBuffer[static_cast<std::size_t>(At - fBufferStart)]);
    }
    qint64 FileSize() const { return fFileSize; }

protected:
    qint64 readData(char* Data, qint64 MaxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool Fill(qint64 At);
    void CheckGrowth();

    int fFd;
    qint64 fFileSize;
    qint64 fPadding{0};
    std::array<char, 1 << 16> fBuffer{};
    qint64 fBufferStart{0};
    qint64 fBufferLength{0};
    bool fEndedShort{false};
    bool fGotNothing{false};
    bool fGrew{false};
    int fReadError{0};
};

// The pattern past the end of a padded file: bytes that vary, so that they
// decode neither to one color nor to what uninitialised memory holds.
char paddingByte(qint64 offset) {
    return static_cast<char>((static_cast<std::uint32_t>(offset) * 2654435761u) >> 24);
}

qint64 TImageFileDevice::readData(char* Data, qint64 MaxSize) {
    const qint64 at = pos();
    qint64 done = 0;
    while (done < MaxSize && at + done < fFileSize && Fill(at + done)) {
        const qint64 from = at + done - fBufferStart;
        const qint64 n = std::min(MaxSize - done, fBufferLength - from);
        std::memcpy(Data + done, fBuffer.data() + from, static_cast<std::size_t>(n));
        done += n;
    }
    if (fReadError != 0) return -1;
    for (; done < MaxSize && at + done < fFileSize + fPadding; ++done)
        Data[done] = paddingByte(at + done - fFileSize);
    if (done < MaxSize) {
        fEndedShort = true;
        fGotNothing = fGotNothing || done == 0;
        CheckGrowth();
    }
    return done;
}

// Fills the buffer from At on; false at the end of the file or on an error.
bool TImageFileDevice::Fill(qint64 At) {
    if (At >= fBufferStart && At < fBufferStart + fBufferLength) return true;
    const auto want = static_cast<std::size_t>(
        std::min<qint64>(static_cast<qint64>(fBuffer.size()), fFileSize - At));
    ssize_t got = 0;
    do
        got = ::pread(fFd, fBuffer.data(), want, static_cast<off_t>(At));
    while (got < 0 && errno == EINTR);
    fBufferStart = At;
    fBufferLength = std::max<ssize_t>(got, 0);
    if (got < 0) fReadError = errno;
    // A file cut while read ends where it was cut.
    return got > 0;
}

// Past the size that the file had when opened there must be nothing.
void TImageFileDevice::CheckGrowth() {
    char probe = 0;
    ssize_t got = 0;
    do
        got = ::pread(fFd, &probe, 1, static_cast<off_t>(fFileSize));
    while (got < 0 && errno == EINTR);
    if (got > 0) fGrew = true;
}

// The image that Qt's reader for the file's content makes of device, and
// that reader's format; a null image and the reader's error when it fails.
struct TDecoded {
    QImage Image;
    QByteArray Format;
    QString Error;
};

TDecoded decode(TImageFileDevice& device) {
    device.seek(0);
    QImageReader reader(&device);
    reader.setAutoTransform(false);
    TDecoded result;
    // Finding the reader peeks at the first bytes, which may be more than
    // a small file holds: only the reading itself counts.
    result.Format = reader.format();
    device.ClearSigns();
    result.Image = reader.read();
    if (result.Image.isNull()) result.Error = reader.errorString();
    return result;
}

// Readers that take a file in pieces of their own size, so that the last
// piece of every file comes up short, and that ask again for what they
// still need: a file cut short shows as a read that gets nothing. Their
// images need no second reading to tell.
bool readsInPieces(const QByteArray& format) {
    return format == "jpeg" || format == "gif";
}

// Whether image stays the same when the file goes on past its end: a
// reader that stopped at a short read without asking again (Qt's BMP
// reader does, and leaves the rest of the image uninitialised) decodes
// the padding and gives another image.
bool sameWhenPadded(TImageFileDevice& device, const QImage& image) {
    constexpr qint64 paddingBytes = qint64{1} << 16;
    device.SetPadding(paddingBytes);
    const TDecoded padded = decode(device);
    device.SetPadding(0);
    return padded.Image == image;
}

// The color table of the first image of a GIF file: its local table, else
// the global one; empty when the file has neither or is cut short.
QList<QRgb> gifColorTable(TImageFileDevice& file) {
    const qint64 size = file.FileSize();
    auto byte = [&file](qint64 i) { return file.ByteAt(i); };
    auto table = [&](qint64 at, int flags) {
        QList<QRgb> colors;
        const qint64 n = qint64{2} << (flags & 7);
        if (at + 3 * n > size) return colors;
        for (qint64 i = 0; i < n; ++i)
            colors.append(qRgb(byte(at + 3 * i), byte(at + 3 * i + 1), byte(at + 3 * i + 2)));
        return colors;
    };
    if (size < 13) return {};
    const int screen = byte(10);
    qint64 at = 13;
    QList<QRgb> global;
    if (screen & 0x80) {
        global = table(at, screen);
        at += 3 * (qint64{2} << (screen & 7));
    }
    // Pass over extension blocks (0x21 label, sub-blocks) to the first image.
    while (at < size && byte(at) == 0x21) {
        at += 2;
        while (at < size && byte(at) > 0)
            at += byte(at) + 1;
        ++at;
    }
    if (at + 10 > size || byte(at) != 0x2C) return global;
    const int local = byte(at + 9);
    return (local & 0x80) ? table(at + 10, local) : global;
}

} // namespace

QImage ReadImageFile(const std::string& FileName) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; O_NOCTTY: a
    // terminal opened here must not become the program's own.
    const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw EIEException("File not found: " + FileName);
        refuse(FileName, std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        refuse(FileName, std::strerror(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode)) throw EIEException("File not found: " + FileName);
        // A FIFO or a device may never end.
        refuse(FileName, "not a regular file");
    }
    if (static_cast<std::uint64_t>(st.st_size) > MaxImageFileBytes) {
        ::close(fd);
        refuse(FileName, std::string(std::strerror(EFBIG)) + " (image files are read up to 1 GiB)");
    }
    TImageFileDevice file(fd, st.st_size);
    TDecoded decoded = decode(file);
    if (file.ReadError() != 0) refuse(FileName, std::strerror(file.ReadError()));
    if (file.Grew()) refuse(FileName, "it grew while being read");
    // No reader for the content; else a reader that asked for more than
    // the file holds may have failed for that reason.
    if (decoded.Format.isEmpty()) refuse(FileName, decoded.Error.toStdString());
    if (file.GotNothing()) refuse(FileName, CutShort);
    if (decoded.Image.isNull()) refuse(FileName, decoded.Error.toStdString());
    if (file.EndedShort() && !readsInPieces(decoded.Format) && !sameWhenPadded(file, decoded.Image))
        refuse(FileName, CutShort);
    // Qt decodes GIF to 32-bit pixels; every pixel is an entry of the file's
    // color table, so mapping back onto that table restores the paletted image.
    if (decoded.Format == "gif") {
        const QList<QRgb> colors = gifColorTable(file);
        if (!colors.empty())
            decoded.Image =
                decoded.Image.convertToFormat(QImage::Format_Indexed8, colors, Qt::ThresholdDither);
    }
    return decoded.Image;
}
