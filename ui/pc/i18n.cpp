/*
 * Keeps two tables, from language code to name and from code to LCID text, and uses the second to
 * translate between codes and the installer's registry value. initLanguages() has to run first:
 * while the tables are empty, getInstallerLanguage() finds no match and setInstallerLanguage()
 * writes nothing.
 */
#include "i18n.h"

#include "Utils/Base/app_logging.h"

#include <Os/Registry.h>

#include <QFile>
#include <QJsonDocument>
#include <QStringList>
#include <QVariantMap>

namespace I18N {

const char* const KInstallerLanguageKey = "HKEY_CURRENT_USER\\Software\\Quorvandel\\Quorvandel Softphone";

namespace {

const char* const KSupportedLanguages = "en,de,fr,it,es,es_419,ja,zh_CN,ko,fr_CA";
const char* const KInstallerLanguageValue = "Installer Language";

QMap<QString, QString>& names()
{
    static QMap<QString, QString> table;
    return table;
}

QMap<QString, QString>& lcids()
{
    static QMap<QString, QString> table;
    return table;
}

} // namespace

void initLanguages()
{
    const QStringList supported = QString::fromLatin1(KSupportedLanguages).split(QLatin1Char(','));
    QFile file(QStringLiteral(":/languages.json"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QVariantMap table = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!supported.contains(it.key()))
            continue;
        // An entry lists the LCID first and the name second. QList::value() gives an empty value
        // for a missing position, so a short entry yields empty text instead of an out-of-range
        // access.
        const QVariantList entry = it.value().toList();
        names().insert(it.key(), entry.value(1).toString());
        lcids().insert(it.key(), entry.value(0).toString());
    }
}

const QMap<QString, QString>& availableLanguages()
{
    return names();
}

const QMap<QString, QString>& languageLcids()
{
    return lcids();
}

QString getInstallerLanguage()
{
    const QString key = QString::fromLatin1(KInstallerLanguageKey);
    const QString value = Os::Registry::value(key, QString::fromLatin1(KInstallerLanguageValue)).toString();
    APP_LOG(2) << "Registry path for installer is: " << key << " code: " << value;
    // Without this check a missing registry value would match a language whose LCID text is empty.
    if (value.isEmpty())
        return QString();
    for (auto it = lcids().cbegin(); it != lcids().cend(); ++it) {
        if (it.value() == value)
            return it.key();
    }
    return QString();
}

void setInstallerLanguage(const QString& code)
{
    const QString key = QString::fromLatin1(KInstallerLanguageKey);
    const QString lcid = lcids().value(code);
    APP_LOG(2) << "Registry path for installer is: " << key << " lang: " << code << " code: " << lcid;
    // A code that is not in the table has no LCID; the value already in the registry then stays as
    // it is.
    if (!lcid.isEmpty())
        Os::Registry::setValue(key, QString::fromLatin1(KInstallerLanguageValue), lcid);
}

} // namespace I18N
