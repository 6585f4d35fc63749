#include <Orq/ApiProvider/Controller.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include "ApiProvider/apiproviderconnectormodel.h"
#include "orqlog.h"

namespace Orq {

namespace ApiProvider {

Controller::Controller(QObject* parent)
    : QObject(parent)
    , m_AllConnectors(new ConnectorModel(false, this))
    , m_PendingConnectors(new ConnectorModel(true, this))
{
}

Controller::~Controller() = default;

bool Controller::InitializeController()
{
    m_Initialized = true;
    return true;
}

void Controller::UninitializeController()
{
    m_Initialized = false;
}

QAbstractItemModel* Controller::getModel(int type) const
{
    switch (type) {
    case AllConnectors:
        return m_AllConnectors;
    case PendingConnectors:
        return m_PendingConnectors;
    }
    return nullptr;
}

void Controller::preferencesChanged(bool changedByUser)
{
    ORQ_LOG(0) << "API provider: preferences changed, by user " << changedByUser;
}

void Controller::languageChanged()
{
    ORQ_LOG(0) << "API provider: language changed";
}

void Controller::clearLogs()
{
    ORQ_LOG(2) << "API provider: logs cleared";
}

} // namespace ApiProvider

namespace Services {

const QString ShortcutDialController::KEnabledKey = QStringLiteral("settings/highlightToCall/enabled");
const QString ShortcutDialController::KShortcutKey = QStringLiteral("settings/highlightToCall/shortcut");

ShortcutDialController::ShortcutDialController(QObject* parent)
    : QObject(parent)
{
    connect(this, &ShortcutDialController::shortcutKeySequenceChanged, this, &ShortcutDialController::readSettings);
}

void ShortcutDialController::init(Sessions::SessionManagerBase* session)
{
    m_Session = session;
    readSettings();
}

void ShortcutDialController::readSettings()
{
    const Settings settings(Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr);
    QKeySequence shortcut;
    if (settings.value(KEnabledKey, false).toBool()) {
        const QString stored = settings.value(KShortcutKey, QString()).toString();
        shortcut = QKeySequence::fromString(stored, QKeySequence::PortableText);
        // Earlier versions stored the key as the user read it.
        if (shortcut.isEmpty() || shortcut.toString(QKeySequence::PortableText) != stored)
            shortcut = QKeySequence::fromString(stored, QKeySequence::NativeText);
    }
    if (shortcut == m_Shortcut)
        return;
    m_Shortcut = shortcut;
    ORQ_LOG(2) << "Highlight-to-call hot key: " << shortcut.toString(QKeySequence::PortableText);
    emit shortcutChanged(shortcut);
}

void ShortcutDialController::dial(const QString& address)
{
    bool accepted = false;
    emit callToAddress(address, accepted, false);
    if (!accepted)
        ORQ_LOG(2) << "Shortcut dial of " << address << " was not taken";
}

} // namespace Services

} // namespace Orq
