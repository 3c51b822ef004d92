// The exceptions of the suite. Each carries the message that the user is to read.
#pragma once

#include <QString>
#include <stdexcept>

namespace zolmar {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

// A text that does not spell the number or date asked for.
class ConversionError : public Error {
public:
    using Error::Error;
};

// Ends an operation without a message, because the user has just declined to go on.
class Abort : public Error {
public:
    Abort() : Error("Operación cancelada") {}
};

inline QString MessageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

}  // namespace zolmar
