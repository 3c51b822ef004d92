#include "platform/data/look_ahead.h"

#include "platform/data/client_dataset.h"

namespace zolmar {
namespace {

// A statement that is written anew for each row is a new one every time, and never foreseen.
constexpr int kMostPatterns = 100;
// Of the questions foreseen for the rows passed, at least one in five must have been asked. A remark
// that one concept of each slip has is asked about that often.
constexpr int kPassedToJudge = 32;
constexpr int kAskedShare = 5;

// Some hundred rows' look-ups: enough to keep the server's readers busy, and few enough to hold.
constexpr std::size_t kQuestionsAhead = 800;

// The master's value as the look-up would be given it, if it can be.
std::optional<Variant> AsKindOf(const Variant& value, const Variant& like) noexcept try {
    if (value.IsNull()) return std::nullopt;
    switch (like.Kind()) {
        case Variant::Type::Integer: return Variant(value.AsInt64());
        case Variant::Type::Float: return Variant(value.AsFloat());
        case Variant::Type::Text: return Variant(value.AsString());
        case Variant::Type::DateTime: return Variant(value.AsDateTime());
        default: return std::nullopt;
    }
} catch (const std::exception&) {
    return std::nullopt;
}

bool Same(const std::optional<Variant>& converted, const Variant& value) {
    return converted && converted->Kind() == value.Kind() && *converted == value;
}

VariantArray ValuesOf(const ParamList& params) {
    VariantArray values;
    values.reserve(params.Count());
    for (const Param& param : params) values.push_back(param.value);
    return values;
}

}  // namespace

LookAhead::LookAhead(SClientDataSet& master) : master_(master) {
    if (!master.RemoteServer || master.RemoteServer->lookAhead) return;
    master.RemoteServer->lookAhead = this;
    watching_ = true;
}

LookAhead::~LookAhead() {
    if (watching_) master_.RemoteServer->lookAhead = nullptr;
}

void LookAhead::Saw(const SClientDataSet& lookUp) noexcept try {
    if (blind_ || &lookUp == &master_ || lookUp.Params.Count() == 0 || !master_.Active()) return;
    const int row = master_.Position();
    // A group's footer is printed at the row before; a row farther back is the report beginning again.
    if (row + 1 < lastRow_) {
        foreseenTo_ = renewAt_ = row;
        for (Pattern& pattern : patterns_) {
            pattern.lastForeseen.clear();
            pattern.foreseenRows.clear();
        }
    }
    lastRow_ = row;

    std::vector<LookUp> lookUps;
    askers_.clear();
    const VariantArray values = ValuesOf(lookUp.Params);
    const std::pair key{lookUp.ProviderName, lookUp.CommandText()};
    if (auto known = patterns_.find(key); known != patterns_.end()) {
        const bool followed = Follows(*known);
        Learn(*known, row, values);
        // Newly understood: it is foreseen as far as the others are.
        if (!followed && Follows(*known)) {
            known->asked = 0;
            for (int ahead = row + 1; ahead <= foreseenTo_; ++ahead) Add(*known, ahead, lookUps);
        }
    } else if (patterns_.size() < kMostPatterns) {
        patterns_.insert(key, NewPattern(lookUp, row, values));
    }
    if (row >= renewAt_) ForeseeFrom(row, lookUps);
    if (!lookUps.empty()) Tell(lookUps);
} catch (const std::exception&) {
    // Then nothing more is foreseen, and each look-up is asked as it comes.
    blind_ = true;
}

void LookAhead::Tell(const std::vector<LookUp>& lookUps) {
    const std::vector<bool> read = master_.RemoteServer->AppServer().Foresee(lookUps);
    std::vector<Pattern*> askers;
    askers.swap(askers_);
    // A server that reads nothing ahead is spared the rest.
    if (read.size() != lookUps.size() || askers.size() != lookUps.size()) {
        blind_ = true;
        return;
    }
    QHash<Pattern*, std::pair<int, int>> counts;  // told, read
    for (std::size_t at = 0; at < read.size(); ++at) {
        auto& [told, taken] = counts[askers[at]];
        ++told;
        taken += read[at] ? 1 : 0;
    }
    for (auto counted = counts.cbegin(); counted != counts.cend(); ++counted) {
        const auto [told, taken] = counted.value();
        if (told >= kPassedToJudge && kAskedShare * taken < told) counted.key()->known = true;
    }
}

LookAhead::Pattern LookAhead::NewPattern(const SClientDataSet& lookUp, int row, const VariantArray& values) {
    Pattern pattern{.lookUp = {lookUp.ProviderName, lookUp.CommandText(), lookUp.Params},
                    .firstValues = values,
                    .lastAsked = values};
    for (const Variant& value : values) {
        Sources& sources = pattern.sources.emplace_back();
        if (!value.IsNull()) sources.constant = value;
        for (int at = 0; at < std::ssize(master_.Fields()); ++at) {
            const Field& field = *master_.Fields()[at];
            if (!field.Is(FieldDef::Calculated) && Same(AsKindOf(master_.ValueAt(row, field), value), value))
                sources.fields.push_back(at);
        }
    }
    return pattern;
}

void LookAhead::Learn(Pattern& pattern, int row, const VariantArray& values) {
    if (values != pattern.lastAsked) ++pattern.asked;
    pattern.lastAsked = values;
    if (values.size() != pattern.sources.size()) {
        pattern.sources.assign(values.size(), {});  // another statement by the same name: never foreseen
        return;
    }
    for (std::size_t at = 0; at < values.size(); ++at) {
        Sources& sources = pattern.sources[at];
        if (sources.constant && !Same(sources.constant, values[at])) sources.constant.reset();
        std::erase_if(sources.fields, [&](int field) {
            return !Same(AsKindOf(master_.ValueAt(row, *master_.Fields()[field]), values[at]), values[at]);
        });
        pattern.varied = pattern.varied || values[at] != pattern.firstValues[at];
    }
}

bool LookAhead::Follows(const Pattern& pattern) {
    return pattern.varied && !pattern.seldom && !pattern.known &&
           std::ranges::all_of(pattern.sources, [](const Sources& sources) {
               return sources.constant || !sources.fields.empty();
           });
}

void LookAhead::ForeseeFrom(int row, std::vector<LookUp>& lookUps) {
    std::vector<Pattern*> following;
    std::vector<const Field*> sourceFields;
    for (Pattern& pattern : patterns_) {
        CountPassed(pattern, row);
        if (!Follows(pattern)) continue;
        following.push_back(&pattern);
        for (const Sources& sources : pattern.sources)
            if (!sources.constant) sourceFields.push_back(master_.Fields()[sources.fields.front()].get());
    }
    if (following.empty()) return;
    // Row by row, as the report will ask them; farther once half of them are behind. A row whose
    // fields that the look-ups take are those of the row before asks what that row asked.
    const int last = master_.RecordCount() - 1;
    std::size_t count = lookUps.size();
    int ahead = std::max(row, foreseenTo_);
    renewAt_ = -1;
    VariantArray before;
    while (ahead < last && count < kQuestionsAhead) {
        ++ahead;
        VariantArray taken;
        taken.reserve(sourceFields.size());
        for (const Field* field : sourceFields) taken.push_back(master_.ValueAt(ahead, *field));
        if (taken == before && !before.empty()) continue;
        before = std::move(taken);
        for (Pattern* pattern : following) Add(*pattern, ahead, lookUps);
        count = lookUps.size();
        if (renewAt_ < 0 && count >= kQuestionsAhead / 2) renewAt_ = ahead;
    }
    foreseenTo_ = ahead;
    if (renewAt_ < 0) renewAt_ = ahead;
}

void LookAhead::CountPassed(Pattern& pattern, int row) {
    if (!Follows(pattern)) return;
    for (; !pattern.foreseenRows.empty() && pattern.foreseenRows.front() <= row;
         pattern.foreseenRows.pop_front())
        ++pattern.passed;
    pattern.seldom = pattern.passed >= kPassedToJudge && kAskedShare * pattern.asked < pattern.passed;
}

void LookAhead::Add(Pattern& pattern, int row, std::vector<LookUp>& lookUps) {
    VariantArray values;
    for (std::size_t at = 0; at < pattern.sources.size(); ++at) {
        const Sources& sources = pattern.sources[at];
        // A value that has not changed yet is taken to stay; the fields serve once it has.
        if (sources.constant) {
            values.push_back(*sources.constant);
            continue;
        }
        std::optional<Variant> value = AsKindOf(
            master_.ValueAt(row, *master_.Fields()[sources.fields.front()]), pattern.firstValues[at]);
        if (!value) return;
        values.push_back(std::move(*value));
    }
    // The rows of one contract ask the same.
    if (values == pattern.lastForeseen) return;
    LookUp& lookUp = lookUps.emplace_back(pattern.lookUp);
    askers_.push_back(&pattern);
    for (int at = 0; at < std::ssize(values); ++at) lookUp.params[at].value = values[at];
    pattern.lastForeseen = std::move(values);
    pattern.foreseenRows.push_back(row);
}

}  // namespace zolmar
