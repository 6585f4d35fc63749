#include "settings_item.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Settings/page_content_provider.h"

#include <QEvent>

#include <algorithm>

namespace Utils {
namespace Settings {

SettingsItem::SettingsItem(
    SettingsItemType::Value type, PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_Provider(provider)
    , m_TextId(textId)
    , m_ValidatorRegExp(QStringLiteral(".*"), Qt::CaseSensitive, QRegExp::RegExp)
{
    Utils::QObjectLanguageChange::registerObject(this);
}

SettingsItem::~SettingsItem() = default;

QQmlListProperty<SettingsItem> SettingsItem::getChildItems()
{
    return QQmlListProperty<SettingsItem>(this, nullptr, &SettingsItem::childItemCount, &SettingsItem::childItemAt);
}

int SettingsItem::childItemCount(QQmlListProperty<SettingsItem>* list)
{
    return static_cast<SettingsItem*>(list->object)->m_ChildItems.size();
}

SettingsItem* SettingsItem::childItemAt(QQmlListProperty<SettingsItem>* list, int index)
{
    return static_cast<SettingsItem*>(list->object)->m_ChildItems.value(index, nullptr);
}

QString SettingsItem::getDescription(bool quiet) const
{
    return m_Provider ? m_Provider->getDescriptionText(*this, quiet) : QString();
}

QString SettingsItem::getErrorText(bool quiet) const
{
    if (!m_Provider || m_ErrorTextId == SettingsItemTextId::NoError)
        return QString();
    return m_Provider->getErrorText(*this, quiet);
}

QString SettingsItem::getValue(bool quiet) const
{
    return m_Provider ? m_Provider->getText(*this, quiet) : QString();
}

QStringList SettingsItem::getValues(bool quiet) const
{
    return m_Provider ? m_Provider->getValues(*this, quiet) : QStringList();
}

QString SettingsItem::getLanguageCode() const
{
    return m_Provider ? m_Provider->getLanguageCode(getValue(false)) : QString();
}

QString SettingsItem::getReportedText() const
{
    switch (m_Type) {
    case SettingsItemType::DropDown:
        return m_TextId == SettingsItemTextId::Languages ? getLanguageCode() : getValue(false);
    case SettingsItemType::SwitchWithColumn:
        return m_On ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

void SettingsItem::addChildItem(SettingsItem* item)
{
    APP_ASSERT(item);
    m_ChildItems.append(item);
    CHECKED_CONNECT(item, &QObject::destroyed, this, &SettingsItem::childItemDestroyed);
    emit childItemsChanged();
}

void SettingsItem::removeChildItem(SettingsItem* item)
{
    m_ChildItems.removeOne(item);
    emit childItemsChanged();
}

void SettingsItem::deleteChildItems()
{
    const QList<SettingsItem*> children = m_ChildItems;
    for (int i = children.size() - 1; i >= 0; --i) {
        removeChildItem(children.at(i));
        delete children.at(i);
    }
}

bool SettingsItem::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Emitted even when unchanged: the texts are produced by the handler, not stored here.
        emit descriptionChanged(getDescription(true));
        emit valuesChanged(getValues(true));
        emit valueChanged(getValue(true));
        emit errorTextChanged(getErrorText(true));
    }
    return QObject::event(event);
}

void SettingsItem::setEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    emit enabledChanged(enabled);
}

void SettingsItem::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

void SettingsItem::setReadOnly(bool readOnly)
{
    if (m_ReadOnly == readOnly)
        return;
    m_ReadOnly = readOnly;
    emit readOnlyChanged(readOnly);
}

void SettingsItem::setValue(QString value)
{
    if (!m_Provider || !m_Provider->setText(*this, value))
        return;
    notifySettingsChanged();
    // The handler may have normalised the text; the control shows what it now holds.
    emit valueChanged(getValue(false));
}

void SettingsItem::setEditedText(QString editedText)
{
    if (m_EditedText == editedText)
        return;
    m_EditedText = editedText;
    emit editedTextChanged();
}

void SettingsItem::setOn(bool on)
{
    if (m_On == on)
        return;
    m_On = on;
    notifySettingsChanged();
    emit onChanged(on);
}

void SettingsItem::setLevel(int level)
{
    if (m_Level == level)
        return;
    m_Level = level;
    emit levelChanged(level);
}

void SettingsItem::setErrorTextId(SettingsItemTextId::Value errorTextId)
{
    // Always emitted: the same id may stand for a text that changed on the server side.
    m_ErrorTextId = errorTextId;
    emit errorTextChanged(getErrorText(false));
}

void SettingsItem::setValidatorRegExp(QRegExp validatorRegExp)
{
    if (m_ValidatorRegExp == validatorRegExp)
        return;
    m_ValidatorRegExp = validatorRegExp;
    emit validatorRegExpChanged(validatorRegExp);
}

void SettingsItem::setWaiting(bool waiting)
{
    if (m_Waiting == waiting)
        return;
    m_Waiting = waiting;
    emit waitingChanged(waiting);
}

void SettingsItem::setWidthRatio(double widthRatio)
{
    if (qFuzzyCompare(m_WidthRatio, widthRatio))
        return;
    m_WidthRatio = widthRatio;
    emit widthRatioChanged(widthRatio);
}

void SettingsItem::setUseErrorResetLink(bool useErrorResetLink)
{
    if (m_UseErrorResetLink == useErrorResetLink)
        return;
    m_UseErrorResetLink = useErrorResetLink;
    emit useErrorResetLinkChanged(useErrorResetLink);
}

void SettingsItem::activate()
{
    if (QObject* requester = sender())
        QObject::disconnect(requester, nullptr, this, nullptr);
    emit activated();
}

void SettingsItem::childItemDestroyed(QObject* item)
{
    // Compared as QObject: the child is already past its own destructor.
    m_ChildItems.erase(std::remove_if(m_ChildItems.begin(), m_ChildItems.end(),
                           [item](SettingsItem* child) { return static_cast<QObject*>(child) == item; }),
        m_ChildItems.end());
    emit childItemsChanged();
}

void SettingsItem::notifySettingsChanged()
{
    const QString text = getReportedText();
    if (!text.isEmpty())
        emit settingsChanged(valueKey<SettingsItemTextId::Value>(m_TextId), text);
}

} // namespace Settings
} // namespace Utils
