/*
 * Shares ownership of heap objects through a count kept inside the object itself. Copying a
 * pointer adds a reference, moving one hands its reference over, and destroying or reassigning one
 * gives its reference up. Since the count lives in the object, a pointer made from a raw one joins
 * the existing owners.
 */
#pragma once

#include <atomic>
#include <utility>

namespace ZQ {
namespace Core {
namespace Refcounting {

// Base of intrusively counted objects. Starts at zero; the last SmartPtr to let go deletes it.
class RefCounted
{
public:
    void addRef() const noexcept { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept
    {
        // fetch_sub returns the count before the subtraction, so 1 means this was the last
        // reference. The acquire-release order makes other threads' earlier writes to the object
        // visible before it is deleted.
        if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    int refCount() const noexcept { return m_RefCount.load(std::memory_order_relaxed); }

protected:
    RefCounted() = default;
    // A copied object is a new one without owners, so the count is not copied; assignment likewise
    // leaves both counts alone.
    RefCounted(const RefCounted&)
        : m_RefCount(0)
    {
    }
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

private:
    mutable std::atomic<int> m_RefCount{0};
};

template <typename T> class SmartPtr
{
public:
    SmartPtr() noexcept = default;
    SmartPtr(std::nullptr_t) noexcept { }
    SmartPtr(T* object) noexcept
        : m_Object(object)
    {
        acquire();
    }
    SmartPtr(const SmartPtr& other) noexcept
        : m_Object(other.m_Object)
    {
        acquire();
    }
    SmartPtr(SmartPtr&& other) noexcept
        : m_Object(std::exchange(other.m_Object, nullptr))
    {
    }
    template <typename U>
    SmartPtr(const SmartPtr<U>& other) noexcept
        : m_Object(other.get())
    {
        acquire();
    }
    ~SmartPtr() { drop(); }

    // Taking the argument by value covers copy, move and self-assignment: the old object leaves
    // with the parameter, after the new one is in place.
    SmartPtr& operator=(SmartPtr other) noexcept
    {
        std::swap(m_Object, other.m_Object);
        return *this;
    }

    T* get() const noexcept { return m_Object; }
    T* operator->() const noexcept { return m_Object; }
    T& operator*() const noexcept { return *m_Object; }
    explicit operator bool() const noexcept { return m_Object != nullptr; }
    bool isNull() const noexcept { return m_Object == nullptr; }
    void reset() noexcept { SmartPtr().swap(*this); }
    void swap(SmartPtr& other) noexcept { std::swap(m_Object, other.m_Object); }

    friend bool operator==(const SmartPtr& a, const SmartPtr& b) noexcept { return a.m_Object == b.m_Object; }
    friend bool operator!=(const SmartPtr& a, const SmartPtr& b) noexcept { return a.m_Object != b.m_Object; }

private:
    void acquire() noexcept
    {
        if (m_Object)
            m_Object->addRef();
    }
    void drop() noexcept
    {
        if (m_Object)
            m_Object->release();
        m_Object = nullptr;
    }

    T* m_Object = nullptr;
};

} // namespace Refcounting
} // namespace Core
} // namespace ZQ
