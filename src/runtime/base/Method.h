#pragma once

#include <array>
#include <cstring>
#include <type_traits>

namespace rt {

template <class T>
concept Method = std::is_member_function_pointer_v<T>;

/// The identity of a member function, by which a listener or a pending call is found again. Lambdas have none.
class MethodKey {
public:
    MethodKey() = default;

    template <Method M>
    MethodKey(M method) {
        static_assert(sizeof method <= sizeof _bytes);
        std::memcpy(_bytes.data(), &method, sizeof method);
    }

    bool operator==(const MethodKey&) const = default;
    bool empty() const { return *this == MethodKey(); }

private:
    std::array<unsigned char, 2 * sizeof(void*)> _bytes{};
};

} // namespace rt
