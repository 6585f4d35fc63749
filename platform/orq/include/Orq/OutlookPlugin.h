#pragma once

#include <QObject>

namespace Orq {

// Outlook's integration with the client on this computer. Its presence is what the client asks:
// the Outlook contact search and calendar are offered only where it exists.
// It exists where its add-in is registered with Outlook (the value "LoadBehavior" of
// HKEY_CURRENT_USER\Software\Microsoft\Office\Outlook\Addins\<KAddinId>). Outlook loads an add-in
// at its start when the value is 3 and lowers it when the add-in failed to load: any other value
// is a setup error that a re-installation mends.
class OutlookPlugin : public QObject
{
    Q_OBJECT
public:
    static const char KAddinId[];
    static QString registryKey();
    static bool isRegistered();

    // Reads the registration once: the add-in's state is Outlook's, as it stood at sign-in.
    explicit OutlookPlugin(QObject* parent = nullptr);

    // The add-in is registered but Outlook does not load it.
    bool error() const { return m_Error; }

private:
    bool m_Error = false;
};

} // namespace Orq
