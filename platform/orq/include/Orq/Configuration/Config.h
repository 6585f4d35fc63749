#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

namespace Orq {
namespace Configuration {

// The numbered configuration values of the signed-in user's service.
class Config : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The value of id, or an invalid QVariant when the service sets none.
    QVariant value(int id) const { return m_Values.value(id); }
    bool contains(int id) const { return m_Values.contains(id); }

    void setValue(int id, const QVariant& value);
    void setValues(const QHash<int, QVariant>& values);
    void clear();

    // The service provisions the corporate directory's credentials itself (the user cannot change them).
    bool hasLdapCredentials() const { return m_HasLdapCredentials; }
    void setHasLdapCredentials(bool has) { m_HasLdapCredentials = has; }

signals:
    void configurationChanged();

private:
    QHash<int, QVariant> m_Values;
    bool m_HasLdapCredentials = false;
};

} // namespace Configuration
} // namespace Orq
