#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/reflect/Json.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Bake {

/// A value of a model's source that knows where it stands, so that every complaint names its field. The value may be
/// absent. Whatever does not fit throws `JsonError`. It refers to the document, which has to outlive it.
class Source {
public:
    Source() = default;
    explicit Source(const Json& document) : json_(&document) {}

    explicit operator bool() const { return json_ != nullptr && !json_->IsNull(); }
    bool IsText() const { return *this && json_->IsText(); }
    bool IsList() const { return *this && json_->IsArray(); }
    bool IsRecord() const { return *this && json_->IsObject(); }

    /// The name of the member that this value is.
    const std::string& Name() const { return name_; }

    Source operator[](std::string_view member) const;
    /// Empty when absent.
    std::vector<Source> Members() const;
    /// Empty when absent; a lone value counts as a list of one.
    std::vector<Source> Items() const;

    float Number() const;
    float Number(float fallback) const { return *this ? Number() : fallback; }
    float Positive() const;
    int Whole(int fallback, int least, int most) const;
    bool Flag(bool fallback = false) const;
    std::string Text() const;
    std::string Text(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }
    /// The position of the text among the choices; 0 when absent.
    int Choice(std::initializer_list<std::string_view> choices) const;

    std::vector<float> Numbers(std::size_t least, std::size_t most) const;
    /// A lone number stands for every component.
    Vector2 Pair(Vector2 fallback = {}) const;
    Vector3 Triple(Vector3 fallback = {}) const;
    /// "X", "Y" or "Z" as a unit vector.
    Vector3 Axis(Vector3 fallback) const;

    /// Refuses members that neither list names.
    void Allow(std::initializer_list<std::string_view> members, std::span<const std::string_view> more = {}) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Source(const Json* json, std::string name, std::string path);

    const Json* json_ = nullptr;
    std::string name_;
    std::string path_;
};

} // namespace Valdrenne::Bake
