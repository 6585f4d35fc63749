/*
 * Builds credentials for a password popup, finds its child widgets by object name, fills and
 * closes it, and records what it emits as a list of texts. A test makes the popup, attaches a
 * PopupReports once the popup is in the wanted state, drives it through fill(), button() or
 * closeByTitleBar(), and then compares take() with the expected list. After closing, deleted()
 * completes the pending deletion and tells whether the popup is gone.
 */
#pragma once

// What the password popup tests share: the user's credentials, the popup's reports and the ways a
// user drives it.

#include "Dialogs/password_change_notification.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <utility>

namespace TestSupport {

using Popup = Dialogs::PasswordChangeNotification;

// The credentials hold a single entry, under VEK. Negative days mean the password has already
// expired.
inline Orq::Utils::Credentials::UserCredentials userCredentials(
    const QString& user, const QString& password, int expiryDays)
{
    Orq::Utils::Credentials::CredentialsData data;
    data.setUsername(user);
    data.setPassword(password);
    data.setPasswordExpiryDays(expiryDays);
    Orq::Utils::Credentials::UserCredentials credentials;
    credentials.setCredentials(Orq::Utils::Credentials::VEK, data);
    return credentials;
}

// Every signal of a popup, in order, as short texts.
class PopupReports : public QObject
{
public:
    // Signals emitted before this point are not in the list, so the moment of construction decides
    // what a test sees.
    explicit PopupReports(Popup* popup)
    {
        connect(popup, &Popup::saveCredentials, this, [this](const Orq::Utils::Credentials::UserCredentials& saved) {
            m_List
                << QString("saveCredentials(%1)").arg(saved.getCredentials(Orq::Utils::Credentials::VEK).getPassword());
        });
        connect(popup, &Popup::sendCredentials, this, [this](const QString& oldp, const QString& newp) {
            m_List << QString("sendCredentials(%1,%2)").arg(oldp, newp);
        });
        // The two overloads share a name and are told apart by their text: a bool prints as 0 or
        // 1, the other leaves the brackets empty.
        connect(popup, QOverload<bool>::of(&Popup::pwdUpdateFailedOrCancelled), this,
            [this](bool store) { m_List << QString("pwdUpdateFailedOrCancelled(%1)").arg(store); });
        connect(popup, QOverload<>::of(&Popup::pwdUpdateFailedOrCancelled), this,
            [this] { m_List << "pwdUpdateFailedOrCancelled()"; });
        connect(popup, &Popup::pwdUpdateSuccessful, this, [this] { m_List << "pwdUpdateSuccessful()"; });
        connect(popup, &Popup::expiryNotifyCancelled, this, [this] { m_List << "expiryNotifyCancelled()"; });
        connect(popup, &Popup::openSettings, this, [this](int page, int section, int item) {
            m_List << QString("openSettings(%1,%2,%3)").arg(page).arg(section).arg(item);
        });
    }
    // Empties the list as it returns it, so a second call gives only what was emitted in between.
    QStringList take() { return std::exchange(m_List, QStringList()); }

private:
    QStringList m_List;
};

// Gives null when no child has both this object name and this type; asking for QWidget matches a
// widget of any kind.
template <typename T> T* part(QWidget* popup, const char* name)
{
    return popup->findChild<T*>(QLatin1String(name));
}

inline QLineEdit* edit(QWidget* popup, const char* name)
{
    return part<QLineEdit>(popup, name);
}

inline QPushButton* button(QWidget* popup, QDialogButtonBox::StandardButton which)
{
    return part<QDialogButtonBox>(popup, "buttons")->button(which);
}

inline void fill(QWidget* popup, const QString& current, const QString& newPassword, const QString& verify)
{
    edit(popup, "oldPassEdit")->setText(current);
    edit(popup, "newPassEdit")->setText(newPassword);
    edit(popup, "newPassEdit2")->setText(verify);
}

// Closes the popup as the title-bar button does.
inline void closeByTitleBar(QWidget* popup)
{
    // The window handle exists only once the native window has been created, so the popup must
    // have been shown before.
    popup->windowHandle()->close();
}

inline bool deleted(const QPointer<Popup>& popup)
{
    // Closing only schedules the deletion. Sending the deferred deletes here carries it out
    // without returning to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return popup.isNull();
}

} // namespace TestSupport
