#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace platform {

/// Names one scene object or component, and knows when it is gone.
struct Lifeline {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 never lives

    bool alive() const;
    bool operator==(const Lifeline&) const = default;
};

[[noreturn]] void throwEmptyHandle(const char* what);

/// A handle to a component. It reads as null once the component or its object is destroyed, and
/// `->` on a null handle throws EmptyHandleError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* component) : component_(component), life_(component ? component->lifeline() : Lifeline{}) {}

    T* get() const { return life_.alive() ? component_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.alive()) throwEmptyHandle(typeid(T*).name());
        return component_;
    }

private:
    T* component_ = nullptr;
    Lifeline life_;
};

}  // namespace platform
