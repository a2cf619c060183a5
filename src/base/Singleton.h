#pragma once

namespace Valdrenne::Util {

/// One `T` for the whole run, made on first use. A class may derive from `Singleton<Itself>`.
template <class T>
class Singleton {
public:
    static T& Instance() {
        // Never destroyed: what it refers to may be gone by the time static objects are.
        [[clang::no_destroy]] static T instance;
        return instance;
    }
};

} // namespace Valdrenne::Util
