#pragma once

#include <QObject>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Databases {
class UserLocalData;
}
namespace Sessions {

// The signed-in session. Its states, errors and sub-sessions grow with the sign-in road.
class SessionManagerBase : public QObject
{
    Q_OBJECT
public:
    enum State : int { Idle = 0, Operating = 14 };
    Q_ENUM(State)
    enum Error : int { NoError = 0 };
    Q_ENUM(Error)

    explicit SessionManagerBase(const QString& userName, QObject* parent = nullptr);

    const QString& userName() const { return m_UserName; }
    State state() const { return m_State; }
    Databases::UserLocalData* userLocalData() const { return m_UserData; }

signals:
    void stateChanged(Orq::Sessions::SessionManagerBase::State state);

private:
    QString m_UserName;
    State m_State = Idle;
    Databases::UserLocalData* m_UserData;
};

} // namespace Sessions
} // namespace Orq
