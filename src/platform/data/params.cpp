/*
 * Keeps a statement's parameters by position and by name, and rebuilds the list for each new
 * statement.
 */
#include "platform/data/params.h"

#include "platform/data/name_index.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/sql_text.h"

namespace zolmar {

void ParamList::ParseSql(const QString& sql) {
    std::vector<Param> parsed;
    for (const auto& marker : sql_text::FindParameters(sql)) {
        // Find still searches the old list, because params_ is replaced only after the loop: with
        // a at 5, reading :a and :b keeps 5 and leaves b undeclared.
        const Param* kept = Find(marker.name);
        parsed.push_back(kept ? Param{marker.name, kept->type, kept->value} : Param{marker.name});
    }
    params_ = std::move(parsed);
}

Param& ParamList::operator[](int position) {
    // as_const picks the const overload, without which this would call itself; the cast is allowed
    // since the list is not const.
    return const_cast<Param&>(std::as_const(*this)[position]);
}

const Param& ParamList::operator[](int position) const {
    if (position < 0 || position >= Count())
        throw Error(QString("Índice de parámetro fuera de rango (%1)").arg(position));
    return params_[position];
}

Param& ParamList::ByName(QAnyStringView name) {
    if (Param* param = Find(name)) return *param;
    throw Error("No se encontró el parámetro '" + name.toString() + "'");
}

Param* ParamList::Find(QAnyStringView name) {
    return const_cast<Param*>(std::as_const(*this).Find(name));
}

const Param* ParamList::Find(QAnyStringView name) const {
    const auto found =
        std::ranges::find_if(params_, [&](const Param& param) { return SameName(param.name, name); });
    // The pointer goes into params_, so it lasts only until ParseSql replaces the list.
    return found == params_.end() ? nullptr : &*found;
}

}  // namespace zolmar
