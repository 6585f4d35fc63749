#pragma once

// Page handlers for the tests of the preferences frame: their texts and what they put into each
// section are set by the test.

#include "Utils/Settings/page_content_provider.h"
#include "Utils/Settings/page_handler_factory.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>

namespace TestSupport {

using namespace Utils::Settings;

// The page's sections by type, in the order they show.
inline QList<int> sectionTypes(const SettingsPage& page)
{
    QList<int> types;
    for (const SettingsSection* section : page.getSections())
        types << section->getType();
    return types;
}

class TestPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    using Fill = std::function<void(TestPageHandler& handler, SettingsSection* section,
        Orq::Sessions::SessionManagerBase* session, QObject* itemParent)>;

    struct Populated
    {
        SettingsSection* section;
        Orq::Sessions::SessionManagerBase* session;
        QObject* itemParent;
    };

    explicit TestPageHandler(QObject* parent, Fill fill = Fill())
        : PageContentProvider(parent)
        , m_Fill(std::move(fill))
    {
    }

    // Texts served per text id (errors per error text id); ids not listed are not served.
    QHash<int, QString> descriptions;
    QHash<int, QString> texts;
    QHash<int, QString> errors;
    QHash<int, QStringList> values;
    // Display text to code; when empty the base class answers.
    QHash<QString, QString> languageCodes;
    bool acceptTexts = true;

    QList<bool> activations;
    QList<Populated> populated;

    SettingsItem* addItem(
        SettingsSection* section, SettingsItemType::Value type, SettingsItemTextId::Value textId, QObject* itemParent)
    {
        auto* item = new SettingsItem(type, this, textId, itemParent);
        section->addItem(item);
        return item;
    }

    void activate(bool active) override { activations << active; }

    void populateSection(
        SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent) override
    {
        populated << Populated{section, session, itemParent};
        if (m_Fill)
            m_Fill(*this, section, session, itemParent);
    }

    QString getDescriptionText(const SettingsItem& item, bool quiet) const override
    {
        return served(descriptions, item.getTextId(), quiet, Q_FUNC_INFO);
    }

    QString getErrorText(const SettingsItem& item, bool quiet) const override
    {
        return served(errors, item.getErrorTextId(), quiet, Q_FUNC_INFO);
    }

    QString getText(const SettingsItem& item, bool quiet) const override
    {
        return served(texts, item.getTextId(), quiet, Q_FUNC_INFO);
    }

    // Stores the text trimmed, so that a test sees the value read back rather than the one set.
    bool setText(const SettingsItem& item, const QString& text) override
    {
        if (!acceptTexts)
            return false;
        texts.insert(item.getTextId(), text.trimmed());
        return true;
    }

    QStringList getValues(const SettingsItem& item, bool quiet) const override
    {
        if (!values.contains(item.getTextId())) {
            textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
            return QStringList();
        }
        return values.value(item.getTextId());
    }

    QString getLanguageCode(const QString& text) override
    {
        if (languageCodes.isEmpty())
            return PageContentProvider::getLanguageCode(text);
        return languageCodes.value(text);
    }

    using PageContentProvider::textIdAssertion;

private:
    static QString served(
        const QHash<int, QString>& table, SettingsItemTextId::Value id, bool quiet, const char* function)
    {
        if (!table.contains(id)) {
            textIdAssertion(quiet, function, id);
            return QString();
        }
        return table.value(id);
    }

    Fill m_Fill;
};

// Serves every page type with a TestPageHandler while it lives.
class TestHandlers
{
public:
    explicit TestHandlers(TestPageHandler::Fill fill)
    {
        for (int type = SettingsPageType::General; type <= SettingsPageType::Advanced; ++type) {
            PageHandlerFactory::setCreator(SettingsPageType::Value(type), [this, fill](QObject*, SettingsPage* page) {
                auto* handler = new TestPageHandler(page, fill);
                m_Handlers << handler;
                return handler;
            });
        }
    }

    ~TestHandlers()
    {
        for (int type = SettingsPageType::General; type <= SettingsPageType::Advanced; ++type)
            PageHandlerFactory::setCreator(SettingsPageType::Value(type), PageHandlerFactory::Creator());
    }

    TestHandlers(const TestHandlers&) = delete;
    TestHandlers& operator=(const TestHandlers&) = delete;

    // The handlers made so far that still exist.
    QList<TestPageHandler*> handlers() const
    {
        QList<TestPageHandler*> alive;
        for (const QPointer<TestPageHandler>& handler : m_Handlers) {
            if (handler)
                alive << handler;
        }
        return alive;
    }

private:
    QList<QPointer<TestPageHandler>> m_Handlers;
};

// What most tests need of a handler: one label in every section it is asked to fill.
inline void oneLabelEach(
    TestPageHandler& handler, SettingsSection* section, Orq::Sessions::SessionManagerBase*, QObject* itemParent)
{
    handler.addItem(section, SettingsItemType::Label, SettingsItemTextId::None, itemParent);
}

inline TestPageHandler* handlerOf(const SettingsPage* page)
{
    return page ? qobject_cast<TestPageHandler*>(page->getContentProvider()) : nullptr;
}

} // namespace TestSupport
