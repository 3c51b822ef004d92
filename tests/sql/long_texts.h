// Long texts of the shapes that the SQL library must read in time linear in their length.
#pragma once

#include <QStringList>
#include <vector>

namespace zolmar::vexora {

struct LongText {
    const char* shape;
    QString text;
    // The select list as the rewriter gives it with complete field names; empty for no SELECT.
    QString fields;
};

// Each about `length` characters long.
inline std::vector<LongText> LongTexts(qsizetype length) {
    const auto list = [](qsizetype count, const QString& item, const QString& between = ", ") {
        QStringList items;
        for (qsizetype at = 0; at < count; ++at) items << item.arg(at);
        return items.join(between);
    };
    const auto repeated = [&](const QString& item, const QString& between) {
        return QStringList(length / (item.size() + between.size()), item).join(between);
    };
    const qsizetype columns = length / 8, arguments = length / 7, calls = length / 10, factors = length / 9;
    // Nearly as deep as the parser goes. This and the calls are written as the re-formatter writes them.
    const QString nested = QString("(").repeated(120) + "1" + QString(") )").repeated(60);
    return {
        {"minus", repeated("-", " "), {}},
        {"brace", repeated("{", " "), {}},
        {"columns", "SELECT " + list(columns, "C%1") + " FROM T", list(columns, "T.C%1")},
        {"arguments", "SELECT F(" + list(arguments, "%1") + ") FROM T", "F(" + list(arguments, "%1") + ")"},
        {"calls", "SELECT " + list(calls, "F(C%1)", " , ") + " FROM T", list(calls, "F(C%1)", " , ")},
        {"factors", "SELECT TOP 10 " + QStringList(factors, "C").join(" * ") + " FROM T",
         "TOP 10 " + QStringList(factors, "C").join(" * ")},
        {"nesting", "SELECT " + repeated(nested, " + ") + " FROM T", repeated(nested, " + ")},
        // Each opens a string that no same tag closes.
        {"dollar tags", "SELECT " + list(columns, "$t%1$") + " FROM T", {}},
    };
}

}  // namespace zolmar::vexora
