// The characters of SQL text as the scanners tell them apart.
#pragma once

#include <QStringView>

namespace zolmar::vexora {

// The character at `at`, or none past the end, so that a scanner may look ahead without a bound check.
inline char16_t At(QStringView text, qsizetype at) {
    return at < text.size() ? text[at].unicode() : u'\0';
}

inline bool IsBlank(char16_t c) {
    return c > 0 && c <= u' ';
}

inline bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace zolmar::vexora
