#pragma once

#include "Utils/Settings/settings_vocabulary.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Settings {

class SettingsItem;
class SettingsSection;

// The handler of one settings page: the only place that decides what the page contains. It fills
// the page's sections, answers every text its items show (asked on each read, so texts follow the
// language and the live value) and stores what the user changes.
// Deliberately without Q_OBJECT: each handler brings its own meta-object.
class PageContentProvider : public QObject
{
public:
    explicit PageContentProvider(QObject* parent);
    ~PageContentProvider() override;

    // True for the handler of the page that became active, false for all others.
    virtual void activate(bool active);
    // Creates the section's items with itemParent as their owner and this handler as provider.
    virtual void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
        = 0;
    virtual QString getDescriptionText(const SettingsItem& item, bool quiet) const = 0;
    // Asked only while the item's error text id is not NoError.
    virtual QString getErrorText(const SettingsItem& item, bool quiet) const = 0;
    virtual QString getText(const SettingsItem& item, bool quiet) const = 0;
    // False rejects the text: the item then reports nothing.
    virtual bool setText(const SettingsItem& item, const QString& text) = 0;
    virtual QStringList getValues(const SettingsItem& item, bool quiet) const = 0;
    // Language code of a language's display text; only the language page serves it.
    virtual QString getLanguageCode(const QString& text);

protected:
    // Records a text id the calling query does not serve; quiet reads (after a language change)
    // stay silent. function is the caller's Q_FUNC_INFO.
    static void textIdAssertion(bool quiet, const char* function, SettingsItemTextId::Value textId);

    // A field whose typed text the handler checks before it stores it.
    void watchField(SettingsItem* item);
    // reason NoError accepts text; any other keeps text in its field, with reason under it, until
    // the user types one that is accepted. Returns whether text was accepted.
    bool judgeText(SettingsItemTextId::Value textId, const QString& text, SettingsItemTextId::Value reason);
    // The refused text the field still shows, if any.
    bool refusedText(SettingsItemTextId::Value textId, QString& text) const;

private:
    QHash<int, QPointer<SettingsItem>> m_WatchedFields;
    QHash<int, QString> m_RefusedTexts;
};

} // namespace Settings
} // namespace Utils
