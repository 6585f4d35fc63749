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
    // The user's own folder of the data folder; empty until sign-in has reached it.
    const QString& dataPath() const { return m_DataPath; }
    void setDataPath(const QString& path) { m_DataPath = path; }

private:
    QString m_UserName;
    QString m_DataPath;
};

} // namespace Databases
} // namespace Orq
