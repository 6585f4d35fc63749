#pragma once

#include <utility>

namespace YRMClient {

// A value that may be missing, such as the capture of a target that cannot be captured.
template <typename T> class Option
{
public:
    Option() = default;
    explicit Option(T value)
        : m_Value(std::move(value))
        , m_Set(true)
    {
    }

    bool isSet() const { return m_Set; }
    // The value; a default one when none is set.
    const T& value() const { return m_Value; }
    T valueOr(const T& fallback) const { return m_Set ? m_Value : fallback; }

private:
    T m_Value{};
    bool m_Set = false;
};

} // namespace YRMClient
