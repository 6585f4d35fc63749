#include "config_xml.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Providers {

namespace {

QVariant configValue(const Orq::Sessions::SessionManagerBase* session, int id)
{
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    return config ? config->value(id) : QVariant();
}

} // namespace

ConfigXML::ConfigXML(Orq::Sessions::SessionManagerBase* sessionManager, QObject* parent)
    : QObject(parent)
    , m_Session(sessionManager)
{
}

bool ConfigXML::boolValue(int id) const
{
    return configValue(m_Session, id).toBool();
}

QString ConfigXML::stringValue(int id) const
{
    return configValue(m_Session, id).toString();
}

} // namespace Providers
