#pragma once

// Finding Qt Quick items by object name. Items made by repeaters and loaders are visual children
// only, so the search follows the item tree rather than the object tree.

#include <QQuickItem>
#include <QString>

namespace TestSupport {

inline QQuickItem* findItem(QQuickItem* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    if (parent->objectName() == name)
        return parent;
    const QList<QQuickItem*> children = parent->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace TestSupport
