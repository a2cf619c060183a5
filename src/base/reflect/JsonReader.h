#pragma once

#include "base/Ref.h"
#include "base/reflect/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne {

/// Whether an object can be the target of some `Ref<T>`.
using LinkFilter = bool (*)(const Tracked&);

/// The state of one read of JSON into values: how strict it is and where it has got to.
class JsonReader {
public:
    enum class Mode {
        Lenient, ///< For peers and stored files: names match in any letter case, unknown members are ignored.
        Strict,  ///< For authored content: a member that names no field exactly is an error.
    };

    explicit JsonReader(Mode mode) : mode_(mode) {}
    virtual ~JsonReader() = default;

    bool IsStrict() const { return mode_ == Mode::Strict; }

    /// Runs `read` one step further in, at a member's name or a list index.
    template <class Step, class Function>
    void At(const Step& step, Function&& read) {
        place_.emplace_back(step);
        read();
        // Skipped by an exception on purpose: `Guard` reports the place where it was thrown.
        place_.pop_back();
    }

    /// Runs `read`, and puts the place in front of the text of a `JsonError` that leaves it: "Items[2].ID: ...".
    template <class Function>
    void Guard(Function&& read) {
        try {
            read();
        } catch (const JsonError& error) {
            ThrowPlaced(error);
        }
    }

    /// The target of a `Ref` that is stored as this text. Only the readers of scene files know any.
    virtual Tracked* ResolveLink(std::string_view link, LinkFilter accepts);

private:
    [[noreturn]] void ThrowPlaced(const JsonError& error);

    Mode mode_;
    std::vector<std::variant<std::string_view, std::size_t>> place_;
};

/// The state of one write of values as JSON.
class JsonWriter {
public:
    virtual ~JsonWriter() = default;

    /// The text from which `JsonReader::ResolveLink` finds the target again.
    virtual std::string DescribeLink(const Tracked& target, LinkFilter accepts);
};

/// Tells a copy's references where the originals' targets went.
class LinkMap {
public:
    virtual Handle Map(Handle original) const = 0;

protected:
    ~LinkMap() = default;
};

} // namespace Valdrenne
