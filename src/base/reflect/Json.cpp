/*
 * Holds one JSON value in a variant and checks each access to it. The As accessors call Mismatch
 * when another kind is held, and Find and Set search an object's members by name, one after
 * another. Whole numbers and reals are separate alternatives but count as one kind, so AsInteger,
 * AsNumber and the comparison convert between them.
 */
#include "base/reflect/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Valdrenne {
namespace {

/// The double with the same shortest digits as the float: 0.1f gives 0.1, not 0.100000001490116.
double Widen(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    // Going through decimal digits rounds twice, which can in rare cases miss the original float,
    // and a NaN equals nothing; both fall back to the plain conversion.
    return static_cast<float>(widened) == value ? widened : value;
}

} // namespace

Json::Json() = default;
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(Widen(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}

// Defaulted here and not in the class, where Member is still incomplete and a vector of it cannot
// be copied or destroyed.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::AsBool() const {
    if (!IsBool()) {
        Mismatch("true or false");
    }
    return std::get<bool>(value_);
}

std::int64_t Json::AsInteger() const {
    if (IsInteger()) {
        return std::get<std::int64_t>(value_);
    }
    const double* real = std::get_if<double>(&value_);
    // 2.0 passes and 2.5 does not; a NaN is refused here because it differs from itself.
    if (!real || *real != std::trunc(*real)) {
        Mismatch("a whole number");
    }
    // Infinity equals its own truncation and gets this far. The cast below is undefined for 2^63
    // and above, so the range must be checked first.
    if (std::abs(*real) >= 0x1p63) {
        throw JsonError("the number is out of range");
    }
    return static_cast<std::int64_t>(*real);
}

double Json::AsNumber() const {
    if (!IsNumber()) {
        Mismatch("a number");
    }
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : std::get<double>(value_);
}

const std::string& Json::AsText() const {
    if (!IsText()) {
        Mismatch("a text");
    }
    return std::get<std::string>(value_);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) {
        Mismatch("a list");
    }
    return std::get<Array>(value_);
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    if (!IsObject()) {
        Mismatch("an object");
    }
    return std::get<Object>(value_);
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const Object& members = AsObject();
    // Parsing keeps duplicate names; the first one is found here, and Set replaces that same one.
    const auto found = std::ranges::find(members, name, &Member::Name);
    return found == members.end() ? nullptr : &found->Value;
}

void Json::Set(std::string_view name, Json value) {
    if (IsNull()) {
        value_ = Object{};
    }
    Object& members = AsObject();
    if (const auto found = std::ranges::find(members, name, &Member::Name); found != members.end()) {
        found->Value = std::move(value);
    } else {
        members.push_back({std::string(name), std::move(value)});
    }
}

bool Json::operator==(const Json& other) const {
    // 2.0 is written as 2, and must equal what is read back.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsNumber() == other.AsNumber();
    }
    // Members are compared in order. Nested values come back through this operator, so [2] equals
    // [2.0].
    return value_ == other.value_;
}

void Json::Mismatch(std::string_view expected) const {
    // Indexed by the variant's alternative, so the order must follow the declaration of value_.
    constexpr const char* Kinds[] = {"null", "a boolean", "a number", "a number", "a text", "a list", "an object"};
    throw JsonError("expected " + std::string(expected) + ", found " + Kinds[value_.index()]);
}

} // namespace Valdrenne
