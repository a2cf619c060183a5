/*
 * Reads typed values out of JSON while remembering where each one stands. Indexing and Items hand
 * out further Sources whose paths grow from their parent's, and the reading methods check the type
 * before they convert. An absent value is a Source without JSON: it yields a fallback where there
 * is one and an error where a value is required. Errors go through Fail, which throws. A Source
 * points into the JSON without owning it, so the document has to outlive it.
 */
#include "bake/model/Source.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Bake {

Source::Source(const Json* json, std::string name, std::string path)
    : json_(json), name_(std::move(name)), path_(std::move(path)) {}

Source Source::operator[](std::string_view member) const {
    std::string name(member);
    std::string path = path_.empty() ? name : path_ + "." + name;
    // A missing member still gets its name and path, so a later failure can say what was expected
    // and where, such as "Body.Box".
    return {json_ != nullptr ? json_->Find(member) : nullptr, std::move(name), std::move(path)};
}

std::vector<Source> Source::Members() const {
    if (!*this) {
        return {};
    }
    if (!IsRecord()) {
        Fail("expected an object");
    }
    std::vector<Source> members;
    for (const Json::Member& member : json_->AsObject()) {
        // Members that are null count as absent, and "Note" is passed over, so Allow accepts it in
        // any record.
        if (!member.Value.IsNull() && member.Name != "Note") {
            members.push_back((*this)[member.Name]);
        }
    }
    return members;
}

std::vector<Source> Source::Items() const {
    if (!IsList()) {
        // A single value may stand where a list is expected.
        return *this ? std::vector{*this} : std::vector<Source>{};
    }
    std::vector<Source> items;
    for (const Json& item : json_->AsArray()) {
        // The size before the item is added is its index, so the paths run from [0]. Items keep
        // the name of their list.
        items.push_back({&item, name_, path_ + "[" + std::to_string(items.size()) + "]"});
    }
    return items;
}

float Source::Number() const {
    // The check is made on the float, since a number such as 1e300 is finite in JSON but too large
    // for it.
    if (!*this || !json_->IsNumber() || !std::isfinite(static_cast<float>(json_->AsNumber()))) {
        Fail("expected a number");
    }
    return static_cast<float>(json_->AsNumber());
}

float Source::Positive() const {
    if (Number() <= 0) {
        Fail("expected a number above 0");
    }
    return Number();
}

int Source::Whole(int fallback, int least, int most) const {
    if (!*this) {
        return fallback;
    }
    // The range is tested before the narrowing cast, so a huge number is refused instead of
    // wrapping round. The fallback is not tested.
    if (!json_->IsInteger() || json_->AsInteger() < least || json_->AsInteger() > most) {
        Fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return static_cast<int>(json_->AsInteger());
}

bool Source::Flag(bool fallback) const {
    if (*this && !json_->IsBool()) {
        Fail("expected true or false");
    }
    return *this ? json_->AsBool() : fallback;
}

std::string Source::Text() const {
    if (!IsText()) {
        Fail("expected a text");
    }
    return json_->AsText();
}

int Source::Choice(std::initializer_list<std::string_view> choices) const {
    const auto found = std::ranges::find(choices, Text(*choices.begin()));
    if (found == choices.end()) {
        std::string problem = "expected one of";
        for (std::string_view choice : choices) {
            problem.append(" ").append(choice);
        }
        Fail(problem);
    }
    // The position in the list of choices, from 0; callers depend on that order.
    return static_cast<int>(found - choices.begin());
}

std::vector<float> Source::Numbers(std::size_t least, std::size_t most) const {
    std::vector<float> numbers;
    for (const Source& item : Items()) {
        numbers.push_back(item.Number());
    }
    if (numbers.size() < least || numbers.size() > most) {
        Fail("expected " + std::to_string(least) + (most > least ? " to " + std::to_string(most) : "") + " numbers");
    }
    return numbers;
}

Vector2 Source::Pair(Vector2 fallback) const {
    if (!*this) {
        return fallback;
    }
    // A single number fills both places: 2 reads as (2, 2). A list must have exactly two. Triple
    // does the same with three.
    const std::vector<float> numbers = IsList() ? Numbers(2, 2) : std::vector(2, Number());
    return {numbers[0], numbers[1]};
}

Vector3 Source::Triple(Vector3 fallback) const {
    if (!*this) {
        return fallback;
    }
    const std::vector<float> numbers = IsList() ? Numbers(3, 3) : std::vector(3, Number());
    return {numbers[0], numbers[1], numbers[2]};
}

Vector3 Source::Axis(Vector3 fallback) const {
    const Vector3 axes[] = {Vector3::Right, Vector3::Up, Vector3::Forward};
    // The letters must stay in the same order as the axes above, because the choice is used as an
    // index.
    return *this ? axes[Choice({"X", "Y", "Z"})] : fallback;
}

void Source::Allow(std::initializer_list<std::string_view> members, std::span<const std::string_view> more) const {
    for (const Source& member : Members()) {
        // A name passes if either list has it. An absent record has no members and passes too.
        if (std::ranges::count(members, member.name_) + std::ranges::count(more, member.name_) == 0) {
            member.Fail("unknown field");
        }
    }
}

void Source::Fail(std::string_view problem) const {
    // Callers go on to use the value without another check, so this must not return.
    throw JsonError(path_.empty() ? std::string(problem) : path_ + ": " + std::string(problem));
}

} // namespace Valdrenne::Bake
