// The exceptions of the SQL library.
#pragma once

#include <memory>

#include "platform/runtime/errors.h"

namespace zolmar::vexora {

class TqpSQLStatementPart;
class TqpSQLTokenObj;

// A mistake of the calling program. No statement text can cause it.
class EAssertionFailed : public Error {
public:
    using Error::Error;
};

class EqpLinkListError : public Error {
public:
    using Error::Error;
};

class EqpListBookmarkError : public Error {
public:
    using Error::Error;
};

class EqpSQLParserException : public Error {
public:
    using Error::Error;
};

class EqpSQLInvalidParseState : public EqpSQLParserException {
public:
    using EqpSQLParserException::EqpSQLParserException;
};

class EqpSQLInvalidTokenEncountered : public EqpSQLParserException {
public:
    EqpSQLInvalidTokenEncountered(const QString& message, const TqpSQLStatementPart* part,
                                  std::shared_ptr<const TqpSQLTokenObj> token)
        : EqpSQLParserException(message), StatementPart(part), Token(std::move(token)) {}

    // To be compared only: the part may be gone by the time the exception is caught.
    const TqpSQLStatementPart* StatementPart;
    std::shared_ptr<const TqpSQLTokenObj> Token;
};

inline void Require(bool invariant, const char* message) {
    if (!invariant) throw EAssertionFailed(message);
}

}  // namespace zolmar::vexora
