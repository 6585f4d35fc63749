#include <Orq/OutlookPlugin.h>

#include <Os/Registry.h>

namespace Orq {

namespace {

const char KLoadBehavior[] = "LoadBehavior";
// Loaded at Outlook's start; the value a working installation keeps.
const int KLoadAtStartup = 3;

} // namespace

const char OutlookPlugin::KAddinId[] = "QuorvandelSoftphone.OutlookAddin";

QString OutlookPlugin::registryKey()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Outlook\\Addins\\")
        + QLatin1String(KAddinId);
}

bool OutlookPlugin::isRegistered()
{
    return Os::Registry::contains(registryKey(), QLatin1String(KLoadBehavior));
}

OutlookPlugin::OutlookPlugin(QObject* parent)
    : QObject(parent)
{
    if (isRegistered()) {
        bool ok = false;
        const int loadBehavior = Os::Registry::value(registryKey(), QLatin1String(KLoadBehavior)).toInt(&ok);
        m_Error = !ok || loadBehavior != KLoadAtStartup;
    }
}

} // namespace Orq
