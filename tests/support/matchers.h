// Matchers and printers for the suite's types.
#pragma once

#include <gmock/gmock.h>

#include <QStringList>
#include <ostream>

#include "platform/runtime/date_time.h"
#include "platform/runtime/errors.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zolmar {

inline void PrintTo(DateTime value, std::ostream* out) {
    *out << value.ToIso().toStdString();
}

// EXPECT_THAT([&] { payroll.Edit(); }, FailsWith("a piece of the message"));
inline auto FailsWith(const QString& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text.toStdString()));
}

// For a QString.
MATCHER_P(HasText, text, "") {
    return arg.contains(text);
}
MATCHER_P(BeginsWith, text, "") {
    return arg.startsWith(text);
}

}  // namespace zolmar
