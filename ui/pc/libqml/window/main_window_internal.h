#pragma once

// Helpers shared by the main window's source files.

#include <Orq/Actions/Action.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>
#include <Orq/Utils/PhoneNumberParser.h>

#include <QRegularExpression>
#include <QString>

namespace QML {
namespace MainWindowInternal {

inline const int KNoLimit = 16777215;
inline const int KCallablePropertyId = 20;
// The longest name the removal question shows whole.
inline const int KMaxRemovedNameLength = 30;
// The history entries a deletion question is about, kept on the question.
inline const char* const KEntryIdsProperty = "entryIds";
inline const char* const KShowOfflineKey = "contactlist/showOfflineContacts";
inline const char* const KSortKey = "contactlist/sort";

inline QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// The list sorts by last name unless the user picked first name: no stored choice means last name, as
// the sort menu's marks say.
inline bool sortsByLastName(Orq::Databases::UserLocalData* userData)
{
    return Orq::Settings(Orq::Settings::UserSettings, userData).value(key(KSortKey)).toString()
        != QLatin1String("first name");
}

inline Orq::Settings appSettings()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// The language the user chose for the program.
inline QString activeLanguage()
{
    return appSettings().value(QStringLiteral("settings/language/active"), "en").toString();
}

// The test number for the user's language from the service's list of (language, number) pairs;
// otherwise the first number of the list.
inline QString testCallNumber(const Orq::Configuration::Config* config)
{
    if (!config)
        return QString();
    const QString language = activeLanguage();
    QString first;
    for (const QVariant& entry : config->value(Orq::Configuration::ConfigId::TestCallNumbers).toList()) {
        const QStringList pair = entry.toStringList();
        const QString number = pair.value(1);
        if (number.isEmpty())
            continue;
        if (pair.value(0) == language)
            return number;
        if (first.isEmpty())
            first = number;
    }
    return first;
}

// The callable form of what was typed: an address as it stands, a number with its separators
// dropped, nothing when the text is a name.
inline QString callableAddress(const QString& text)
{
    return Orq::Utils::PhoneNumberParser::getCallableAddress(text);
}

inline bool isCallAction(int id)
{
    using Orq::Actions::Action;
    return id == Action::Call || id == Action::VideoCall || id == Action::VekCall;
}

inline bool isCommunicationAction(int id)
{
    return id == Orq::Actions::Action::Chat || isCallAction(id);
}

} // namespace MainWindowInternal
} // namespace QML
