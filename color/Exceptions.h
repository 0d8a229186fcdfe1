#pragma once
// Root of the system's exceptions: every failure carries a message text.

#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string Message) : fMessage(std::move(Message)) {}
    const std::string& Message() const noexcept { return fMessage; }
    const char* what() const noexcept override { return fMessage.c_str(); }

private:
    std::string fMessage;
};

/// A text that is no value of the wanted kind ("Invalid RGB format").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
