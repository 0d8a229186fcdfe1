// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// The system's exceptions, every one with its message text. Plain C++ at the
/// root of the libraries, so that the Qt-free cores raise the same classes as
/// the toolkit layer.

#include <colorwheel/color/ColorExport.h>

#include <exception>
#include <string>
#include <utility>

/// The root of the system's exceptions: a failure with the text shown to the
/// user. Catch it to handle every failure of the libraries.
class CW_COLOR_EXPORT Exception : public std::exception {
public:
    /// An exception whose message is Message.
    explicit Exception(std::string Message) : fMessage(std::move(Message)) {}
    /// The message, exactly as shown to the user.
    const std::string& Message() const noexcept { return fMessage; }
    /// The message, for std::exception's handlers.
    const char* what() const noexcept override { return fMessage.c_str(); }

private:
    std::string fMessage;
};

/// A text that is no value of the wanted kind ("Invalid RGB format").
class CW_COLOR_EXPORT EConvertError : public Exception {
public:
    using Exception::Exception; ///< An exception whose message is Message.
};

/// The component pack's own failures ("Invalid Source", "File not found: x").
class CW_COLOR_EXPORT EIEException : public Exception {
public:
    using Exception::Exception; ///< An exception whose message is Message.
};

/// Input/output failures of files: "Read beyond end of file", "File not found", ...
class CW_COLOR_EXPORT EInOutError : public Exception {
public:
    /// An input/output failure with its message and error code (0 for none).
    EInOutError(std::string Message, int ErrorCode = 0)
        : Exception(std::move(Message)), fErrorCode(ErrorCode) {}
    /// The error code: 38 for a read past the end, else an errno value or 0.
    int ErrorCode() const noexcept { return fErrorCode; }

private:
    int fErrorCode{0};
};
/// Read past the end of a file (error code 38).
inline EInOutError EReadBeyondEndOfFile() {
    return EInOutError("Read beyond end of file", 38);
}

/// A size or index outside its range ("Range check error").
class CW_COLOR_EXPORT ERangeError : public Exception {
public:
    using Exception::Exception; ///< An exception whose message is Message.
};

/// A string list index out of range ("List index out of bounds (5)").
class CW_COLOR_EXPORT EStringListError : public Exception {
public:
    using Exception::Exception; ///< An exception whose message is Message.
};
