#pragma once
// The exception classes of the toolkit and of the component pack. Qt-free.

#include "color/Exceptions.h"

/// The component pack's own failures ("Invalid Source", "File not found: x").
class EIEException : public Exception {
public:
    using Exception::Exception;
};

/// Input/output failures of files: "Read beyond end of file", "File not found", ...
class EInOutError : public Exception {
public:
    EInOutError(std::string Message, int ErrorCode = 0)
        : Exception(std::move(Message)), fErrorCode(ErrorCode) {}
    int ErrorCode() const noexcept { return fErrorCode; }

private:
    int fErrorCode{0};
};
/// Read past the end of a file (error code 38).
inline EInOutError EReadBeyondEndOfFile() {
    return EInOutError("Read beyond end of file", 38);
}

/// A size or index outside its range ("Range check error").
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

/// A string list index out of range ("List index out of bounds (5)").
class EStringListError : public Exception {
public:
    using Exception::Exception;
};
