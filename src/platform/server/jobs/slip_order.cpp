/*
 * Turns an order into the flat list of values that the remote function takes, and back. ValuesOf
 * fixes the sequence once for both directions, so Pack and Unpack can't disagree on a position.
 */
#include "platform/server/jobs/slip_order.h"

#include <tuple>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

// A const order yields const references for Pack, a mutable one yields references that Unpack
// writes through. Moving a member here changes the format for callers.
template <typename Order>
auto ValuesOf(Order& order) {
    return std::tie(order.statement, order.subject, order.salutation, order.format, order.protection,
                    order.body, order.grouping, order.from, order.to, order.excludedPrototype,
                    order.withoutSalary, order.groupConcepts, order.showBalances, order.signatureImage,
                    order.notice, order.sessionId, order.fullTrace, order.showNegativeBalances,
                    order.showAffiliation, order.changedFrom, order.changedTo, order.showThirdParty);
}

void Read(const Variant& value, QString& into) {
    into = value.AsString();
}
void Read(const Variant& value, int& into) {
    into = value.AsInteger();
}
void Read(const Variant& value, bool& into) {
    into = value.AsBoolean();
}
void Read(const Variant& value, DateTime& into) {
    into = value.AsDateTime();
}

}  // namespace

VariantArray SlipOrder::Pack() const {
    return std::apply([](const auto&... values) { return VariantArray{values...}; }, ValuesOf(*this));
}

SlipOrder SlipOrder::Unpack(const VariantArray& values) {
    SlipOrder order;
    // Checked first, because the loop below advances its iterator without looking for the end.
    if (values.size() != std::tuple_size_v<decltype(ValuesOf(order))>)
        throw Error("El envío de desprendibles necesita 22 valores");
    auto next = values.begin();
    // The comma fold runs left to right, so each value meets its own member, and the member's type
    // picks the Read overload.
    std::apply([&](auto&... into) { (Read(*next++, into), ...); }, ValuesOf(order));
    return order;
}

}  // namespace zolmar
