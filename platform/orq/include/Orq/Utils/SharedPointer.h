#pragma once

#include <QPointer>

namespace Orq {
namespace Utils {

// A handle on an object the platform library owns: copied by value, reads null once the
// library has deleted the object.
template <typename T> class SharedPointer
{
public:
    SharedPointer() = default;
    SharedPointer(std::nullptr_t) { }
    SharedPointer(T* object)
        : m_Object(object)
    {
    }

    T* data() const { return m_Object.data(); }
    T* operator->() const { return m_Object.data(); }
    T& operator*() const { return *m_Object; }
    explicit operator bool() const { return !m_Object.isNull(); }
    bool isNull() const { return m_Object.isNull(); }

    friend bool operator==(const SharedPointer& a, const SharedPointer& b) { return a.data() == b.data(); }
    friend bool operator!=(const SharedPointer& a, const SharedPointer& b) { return a.data() != b.data(); }

private:
    QPointer<T> m_Object;
};

} // namespace Utils
} // namespace Orq
