/*
 * Calls a method by its signature text, checking target, method, argument count and argument types
 * first, so that a mismatch is logged and reported as false.
 */
#include <Orq/Utils/MetaFunctor.h>

#include "orqlog.h"

#include <QMetaMethod>

namespace Orq {
namespace Utils {

MetaFunctor::MetaFunctor(QObject* target, const char* method, const QList<QVariant>& args, QObject* parent)
    : QObject(parent)
    , m_Target(target)
    , m_Method(QMetaObject::normalizedSignature(method))
    , m_Args(args)
{
}

bool MetaFunctor::exec()
{
    if (!m_Target) {
        ORQ_LOG(4) << "MetaFunctor without target for " << m_Method;
        return false;
    }
    const int index = m_Target->metaObject()->indexOfMethod(m_Method.constData());
    const int KMaxArgs = 10;
    if (index < 0 || m_Args.size() > KMaxArgs) {
        ORQ_LOG(4) << m_Target->metaObject()->className() << " has no method " << m_Method;
        return false;
    }
    const QMetaMethod method = m_Target->metaObject()->method(index);
    if (method.parameterCount() != m_Args.size()) {
        ORQ_LOG(4) << m_Method << " takes " << method.parameterCount() << " arguments, not " << m_Args.size();
        return false;
    }
    // Entries left default-constructed mark the end of the arguments for invoke(). The filled ones
    // point into m_Args and copy nothing.
    QGenericArgument args[KMaxArgs];
    for (int i = 0; i < m_Args.size(); ++i) {
        // The types must be equal, as nothing is converted: an int for a double parameter is
        // refused.
        if (m_Args.at(i).userType() != method.parameterType(i)) {
            ORQ_LOG(4) << m_Method << ": argument " << i << " is a " << m_Args.at(i).typeName();
            return false;
        }
        args[i] = QGenericArgument(m_Args.at(i).typeName(), m_Args.at(i).constData());
    }
    // A direct call runs in the calling thread and ends before exec() returns, so the pointers
    // into m_Args stay valid throughout.
    return method.invoke(m_Target, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5], args[6],
        args[7], args[8], args[9]);
}

} // namespace Utils
} // namespace Orq
