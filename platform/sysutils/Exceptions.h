#pragma once
// Exceptions with plain messages, as the programs raise and show them. The message texts of the
// class library stand in Consts.h and are formatted with Format().

#include <exception>
#include <string>
#include <utility>

// The root of every failure the programs raise; its message is what a person sees.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const std::string& Message() const { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

#define VARNOK_EXCEPTION(name, base)                                                               \
    class name : public base {                                                                     \
    public:                                                                                        \
        using base::base;                                                                          \
    }

VARNOK_EXCEPTION(EConvertError, Exception);     // text that is no number
VARNOK_EXCEPTION(EListError, Exception);        // index outside a list
VARNOK_EXCEPTION(EStringListError, EListError); // string list misuse

// Streams and files. ErrorCode is the operating system's error number behind the failure, 0 when
// the system reported none (a stream that ends too early).
class EStreamError : public Exception {
public:
    explicit EStreamError(std::string message, int errorCode = 0)
        : Exception(std::move(message))
        , FErrorCode(errorCode) {}
    int ErrorCode() const { return FErrorCode; }

private:
    int FErrorCode;
};

// The operating system refused; ErrorCode is its error number.
class EOSError : public Exception {
public:
    EOSError(std::string message, int errorCode)
        : Exception(std::move(message))
        , FErrorCode(errorCode) {}
    int ErrorCode() const { return FErrorCode; }

private:
    int FErrorCode;
};

VARNOK_EXCEPTION(EFOpenError, EStreamError);     // a file that cannot be opened
VARNOK_EXCEPTION(EFCreateError, EStreamError);   // a file that cannot be made
VARNOK_EXCEPTION(EReadError, EStreamError);      // a stream that ends too early
VARNOK_EXCEPTION(EWriteError, EStreamError);     // a stream that cannot take the data
VARNOK_EXCEPTION(EParserError, Exception);       // the text tokenizer
VARNOK_EXCEPTION(EComponentError, Exception);    // component names and ownership
VARNOK_EXCEPTION(EDatabaseError, Exception);     // the dataset framework
VARNOK_EXCEPTION(ERegistryException, Exception); // the registry
VARNOK_EXCEPTION(EInvalidOperation, Exception);  // a control asked for what it cannot do
VARNOK_EXCEPTION(EInvalidGraphic, Exception);    // a picture that cannot be read or written
VARNOK_EXCEPTION(EPrinter, Exception);           // the printer
VARNOK_EXCEPTION(EInvalidOp, Exception);         // a floating-point value that has no answer

#undef VARNOK_EXCEPTION

// A text file that cannot be opened or read; ErrorCode is the class library's number of the
// failure (2 file not found, 3 invalid file name, 4 too many open files, 5 access denied),
// otherwise the operating system's error number.
class EInOutError : public Exception {
public:
    explicit EInOutError(std::string message, int errorCode = 0)
        : Exception(std::move(message))
        , FErrorCode(errorCode) {}
    int ErrorCode() const { return FErrorCode; }

private:
    int FErrorCode;
};

// printf-style formatting into a std::string, for the message templates of Consts.h.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
