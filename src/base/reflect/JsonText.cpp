/*
 * Converts between JSON text and Json values. Parse feeds the text to the library's event parser,
 * whose events drive a Builder that keeps unfinished containers on a stack and hands over the
 * finished root. ToText walks a value recursively with a Printer that appends to one string. Both
 * report failure by throwing JsonError, so a caller gets no partial result.
 */
#include "base/reflect/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Valdrenne {
namespace {

/// Builds our value from the events of the library's parser, which needs no stack of its own for deep texts.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json Result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        // Non-negative whole numbers arrive unsigned. 9223372036854775807 still fits and stays an
        // integer, while 9223372036854775808 becomes a double and may lose digits.
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool end_object() override { return Close(); }
    bool key(string_t& name) override {
        // The member starts with a null value, which Add replaces when the value is complete. For
        // a nested container that is at its closing bracket, so the member waits here meanwhile.
        open_.back().AsObject().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Drop the library's "[json.exception...] " tag, and its quotation of the input, which may hold a secret.
        std::string_view text = error.what();
        text.remove_prefix(text.find("] ") + 2);
        // A mark that is missing gives npos, the largest size, so the minimum picks whichever mark
        // comes first and keeps the whole text when there is neither. "number overflow parsing
        // '1e999'" becomes "number overflow".
        throw JsonError(std::string(text.substr(0, std::min(text.find("; last read"), text.find(" parsing '")))));
    }

private:
    bool Add(Json value) {
        // With nothing open, the value is the root. In an object, the parser has reported the key
        // just before, so there is a last member to fill.
        if (open_.empty()) {
            Result = std::move(value);
        } else if (open_.back().IsArray()) {
            open_.back().AsArray().push_back(std::move(value));
        } else {
            open_.back().AsObject().back().Value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push: 128 containers may be open at once, and the 129th is refused.
        if (open_.size() == Json::MaxDepth) {
            throw JsonError("nested more than " + std::to_string(Json::MaxDepth) + " levels deep");
        }
        open_.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container must be moved out before the pop destroys it, and popped before Add, so
        // that Add sees its parent on top, or an empty stack for the root.
        Json finished = std::move(open_.back());
        open_.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Json> open_;
};

class Printer {
public:
    explicit Printer(Json::Layout layout) : indented_(layout == Json::Layout::Indented) {}

    std::string Text;

    void Print(const Json& value, int depth) {
        if (value.IsArray()) {
            PrintArray(value.AsArray(), depth);
        } else if (value.IsObject()) {
            PrintObject(value.AsObject(), depth);
        } else if (value.IsText()) {
            PrintText(value.AsText());
        } else if (value.IsInteger()) {
            // Must be tested before IsNumber, which is also true for integers; going through a
            // double would round those beyond 2^53.
            Text += std::to_string(value.AsInteger());
        } else if (value.IsNumber()) {
            PrintReal(value.AsNumber());
        } else {
            Text += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
        }
    }

private:
    void PrintArray(const Json::Array& items, int depth) {
        // When indented, a list without nested containers stays on one line, as [1, 2, 3]. An
        // empty list counts as such and gives [].
        const bool oneLine = std::ranges::none_of(items, [](const Json& i) { return i.IsArray() || i.IsObject(); });
        Text += '[';
        for (const Json& item : items) {
            if (&item != items.data()) {
                Text += indented_ && oneLine ? ", " : ",";
            }
            if (!oneLine) {
                NewLine(depth + 1);
            }
            Print(item, depth + 1);
        }
        if (!oneLine) {
            NewLine(depth);
        }
        Text += ']';
    }

    void PrintObject(const Json::Object& members, int depth) {
        Text += '{';
        for (const Json::Member& member : members) {
            if (&member != members.data()) {
                Text += ',';
            }
            NewLine(depth + 1);
            PrintText(member.Name);
            Text += indented_ ? ": " : ":";
            Print(member.Value, depth + 1);
        }
        if (!members.empty()) {
            NewLine(depth);
        }
        Text += '}';
    }

    void PrintText(const std::string& text) {
        // Printable ASCII without quotes or backslashes needs no escaping and is copied directly.
        // Bytes above 127 fail the test whether char is signed or not, and go to the library,
        // which checks the UTF-8.
        const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(text, plain)) {
            Text.append(1, '"').append(text).append(1, '"');
        } else {
            Text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    void PrintReal(double value) {
        if (!std::isfinite(value)) {
            throw JsonError("a number that is not finite cannot be written");
        }
        char digits[32];
        // Without a format or precision, to_chars writes the shortest digits that read back as the
        // same double, at most 24 characters. 2.0 comes out as 2.
        Text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    }

    void NewLine(int depth) {
        if (indented_) {
            Text.append(1, '\n').append(static_cast<std::size_t>(depth) * 2, ' ');
        }
    }

    bool indented_;
};

} // namespace

Json Json::Parse(std::string_view text) {
    // The library's reader takes a NUL byte for the end of the text and ignores what follows. No JSON text holds
    // one, so it is refused wherever it stands.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const std::string_view before = text.substr(0, nul);
        const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
        throw JsonError("parse error at line " + std::to_string(std::ranges::count(before, '\n') + 1) + ", column " +
                        std::to_string(nul - lineStart + 1) + ": a NUL byte is not allowed");
    }
    Builder builder;
    // The returned flag can be ignored, because parse_error throws and the events of a JSON text
    // return true.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Result);
}

std::string Json::ToText(Layout layout) const {
    Printer printer(layout);
    printer.Print(*this, 0);
    return std::move(printer.Text);
}

} // namespace Valdrenne
