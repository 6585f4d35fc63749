#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Orq {
namespace Utils {

// A stored call: exec() invokes the method (a normalized or readable signature, such as
// "handleAction( int, Orq::Controllers::CommunicationSession * )") on the target with the stored
// arguments. A target gone or a method it does not have makes exec() log and do nothing.
class MetaFunctor : public QObject
{
    Q_OBJECT
public:
    MetaFunctor(QObject* target, const char* method, const QList<QVariant>& args, QObject* parent = nullptr);

public slots:
    // True when the method ran.
    bool exec();

private:
    QPointer<QObject> m_Target;
    QByteArray m_Method;
    QList<QVariant> m_Args;
};

} // namespace Utils
} // namespace Orq
