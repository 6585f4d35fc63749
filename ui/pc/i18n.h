#pragma once

#include <QMap>
#include <QString>

// The languages of the user interface.
namespace I18N {

// Reads ":/languages.json" into the name and LCID tables; called once at start-up.
void initLanguages();
// Code to the language's own name, ordered by code.
const QMap<QString, QString>& availableLanguages();
// Code to LCID text, ordered by code.
const QMap<QString, QString>& languageLcids();
// The code of the language chosen at installation, or empty.
QString getInstallerLanguage();
void setInstallerLanguage(const QString& code);

// The registry key that holds "Installer Language".
extern const char* const KInstallerLanguageKey;

} // namespace I18N
