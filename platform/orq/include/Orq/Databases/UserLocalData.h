#pragma once

#include <QObject>

namespace Orq {
namespace Databases {

// Data kept for one signed-in user; the per-user settings store is opened on it.
class UserLocalData : public QObject
{
    Q_OBJECT
public:
    UserLocalData(const QString& userName, QObject* parent = nullptr)
        : QObject(parent)
        , m_UserName(userName)
    {
    }
    const QString& userName() const { return m_UserName; }

private:
    QString m_UserName;
};

} // namespace Databases
} // namespace Orq
