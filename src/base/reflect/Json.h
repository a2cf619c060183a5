#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Valdrenne {

/// Malformed JSON, or a value that does not fit where it is read. The text names the place.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One JSON value. Objects keep their members in order.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    enum class Layout { Compact, Indented };

    /// Deeper texts are refused, which bounds every recursion over a parsed value.
    static constexpr int MaxDepth = 128;

    Json();
    Json(std::same_as<bool> auto value) : value_(value) {}
    Json(int value);
    Json(std::int64_t value);
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array items);
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError`, naming line and column. A leading byte-order mark is skipped.
    static Json Parse(std::string_view text);

    /// Always valid JSON: bytes that are not UTF-8 become U+FFFD. Throws `JsonError` for NaN and infinity.
    std::string ToText(Layout layout = Layout::Compact) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    // Each throws `JsonError` when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const; ///< Also takes a whole number written with a fraction or an exponent.
    double AsNumber() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of exactly that name; null when there is none or this is not an object.
    const Json* Find(std::string_view name) const;
    /// Replaces or appends a member. A null value becomes an object first.
    void Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    [[noreturn]] void Mismatch(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
    std::string Name;
    Json Value;

    bool operator==(const Member&) const = default;
};

} // namespace Valdrenne
