#pragma once

#include "runtime/base/Object.h"

#include <concepts>
#include <type_traits>
#include <utility>

namespace rt {

namespace detail {

/// Handles may point at an interface, whose implementation must then be an `Object`.
template <class T>
Object* objectOf(T* pointer) {
    auto* plain = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_base_of_v<Object, T>)
        return plain;
    else
        return dynamic_cast<Object*>(plain);
}

} // namespace detail

template <class T>
class Weak;

/// A strong handle. It converts to and from a plain pointer, and can be a field where `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, detail::objectOf(pointer)) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept { swap(other); }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other._pointer, other._object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Weak<U>& other)
        : Ref(other.get(), other ? other._object : nullptr) {}

    ~Ref() {
        if (_object)
            Lifetime::release(*_object);
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    operator T*() const { return _pointer; }

    /// Empties the handle and destroys what it held, if anything.
    void destroyAndReset() {
        const Ref held = std::move(*this);
        if (held._object)
            held._object->destroy();
    }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* pointer, Object* object) : _pointer(pointer), _object(object) {
        if (_object)
            Lifetime::retain(*_object);
    }

    void swap(Ref& other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
    }

    T* _pointer = nullptr;
    Object* _object = nullptr;
};

/// A handle that does not keep its object, and reads as null once that is destroyed or freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : Weak(pointer, detail::objectOf(pointer)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& other) : Weak(other._pointer, other._object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Weak<U>& other)
        : Weak(other.get(), other ? other._object : nullptr) {}

    T* get() const { return _alive && *_alive ? _pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Weak(T* pointer, Object* object) : _pointer(pointer), _object(object) {
        if (object)
            _alive = Lifetime::aliveFlag(*object);
    }

    T* _pointer = nullptr;
    Object* _object = nullptr;
    std::shared_ptr<bool> _alive;
};

/// The one factory of objects: constructs a `T`, then runs its `setUp()`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made(new T(std::forward<Args>(args)...));
    Lifetime::release(*made); // The constructor's own hold, which kept the object through any handle made inside it.
    Lifetime::setUp(*made);
    return made;
}

/// The object behind a pointer or handle as a `T`, or null when it is of another class.
template <class T, class Handle>
T* as(const Handle& handle) {
    return handle ? dynamic_cast<T*>(&*handle) : nullptr;
}

} // namespace rt

// Lets the range algorithms compare handles with plain pointers, which convert both ways.
template <template <class> class Handle, class T, class U, template <class> class A, template <class> class B>
requires std::same_as<Handle<T>, rt::Ref<T>> || std::same_as<Handle<T>, rt::Weak<T>>
struct std::basic_common_reference<Handle<T>, U*, A, B> : std::common_type<T*, U*> {
};

template <template <class> class Handle, class T, class U, template <class> class A, template <class> class B>
requires std::same_as<Handle<T>, rt::Ref<T>> || std::same_as<Handle<T>, rt::Weak<T>>
struct std::basic_common_reference<U*, Handle<T>, A, B> : std::common_type<T*, U*> {
};
