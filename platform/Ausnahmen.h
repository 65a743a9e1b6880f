#pragma once

#include <exception>
#include <string>

// The window layer's exceptions. A handler that throws one of these has its
// message shown in an error box; the event loop goes on.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // Runs once the error box is closed; nothing by default.
    virtual void NachDerMeldung() const {}

private:
    std::string message_;
};

// Raised by StrToInt for text that is not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
