/*
 * Chooses the interface language, loads its translations and keeps the phonetic-name choice up to
 * date. chooseAndInstallLanguage() picks the language, fills three translator slots and leaves a
 * choice that still has to be saved in m_LanguageToStore. storeChosenLanguage() writes that to the
 * settings, so it has an effect only after the first has run.
 */
#include "application.h"

#include "Utils/Base/app_logging.h"
#include "i18n.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Settings.h>

#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace {

const char* const KTranslationsFolder = ":/translations";
const char* const KFallbackLanguage = "en";

} // namespace

// The first call only sets the starting value and returns. Later calls update through the
// session's contacts if there are any, and otherwise through the static function of the contact
// class.
void Application::updateFuriganaSelected()
{
    if (!m_FuriganaInitialized) {
        m_FuriganaInitialized = true;
        Orq::Contacts::IContact::initializeFuriganaSelected(QVariant(QStringLiteral("en")));
        return;
    }
    Orq::Contacts::Contacts* contacts = m_CurrentSession ? m_CurrentSession->contactsManager().data() : nullptr;
    if (contacts)
        contacts->updateFuriganaSelected();
    else
        Orq::Contacts::IContact::updateFuriganaSelected();
}

// The first available candidate wins. With "en" and "de" available, no installer or stored
// language and the system locale "de_AT", the full name finds no match and its first two letters
// give "de".
QString Application::chooseLanguage(const QString& installerLanguage, const QString& storedLanguage,
    const QString& systemLocaleName, const QMap<QString, QString>& available)
{
    const QString candidates[] = {installerLanguage, storedLanguage, systemLocaleName, systemLocaleName.left(2)};
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && available.contains(candidate))
            return candidate;
    }
    // Returned without a look at the available languages, so the result is never empty.
    return QString::fromLatin1(KFallbackLanguage);
}

void Application::chooseAndInstallLanguage()
{
    const QStringList uiLanguages = QLocale::system().uiLanguages();
    // Some systems report no user-interface language; the locale itself then stands in.
    const QLocale systemLocale = uiLanguages.isEmpty() ? QLocale::system() : QLocale(uiLanguages.first());
    APP_LOG(2) << "systemLocale: " << systemLocale.name();

    Orq::Settings settings(Orq::Settings::ApplicationSettings);
    const QString languageKey = QString::fromLatin1(KLanguageKey);
    const QString stored = settings.value(languageKey).toString();
    const QString language
        = chooseLanguage(I18N::getInstallerLanguage(), stored, systemLocale.name(), I18N::availableLanguages());
    APP_LOG(2) << "language: " << language;
    // Stored with the other first-start writes, which wait for the disk, once the login window is up.
    if (language != stored || !settings.contains(languageKey))
        m_LanguageToStore = language;

    const QString folder = QString::fromLatin1(KTranslationsFolder);
    // Qt searches the translator installed last first. Filled in this order, the ui_custom_ texts
    // take precedence over those of ui_ and qt_.
    setTranslator(0, QStringLiteral("ui_") + language, folder);
    setTranslator(1, QStringLiteral("qt_") + language, folder);
    setTranslator(2, QStringLiteral("ui_custom_") + language, folder);
    // Translators installed before the event loop runs bring no language change: the phonetic-name
    // choice of the chosen language is made here.
    updateFuriganaSelected();
}

void Application::storeChosenLanguage()
{
    // A null string means that nothing waits to be written. clear() makes it null again, so a
    // second call does not touch the settings.
    if (m_LanguageToStore.isNull())
        return;
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QString::fromLatin1(KLanguageKey), m_LanguageToStore);
    m_LanguageToStore.clear();
}

void Application::setTranslator(int slot, const QString& fileName, const QString& directory)
{
    QPointer<QTranslator> translator = m_Translators.value(slot);
    // Only slot 2 may lack its file without a log line. Once it has a translator, the load must
    // run even if the new language has no such file, because loading discards the texts of the
    // language before.
    if (slot == 2 && !translator && !QFile::exists(directory + QLatin1Char('/') + fileName + QStringLiteral(".qm")))
        return;
    const bool created = !translator;
    if (created) {
        translator = new QTranslator(this);
        m_Translators.insert(slot, translator);
    }
    if (!translator->load(fileName, directory))
        APP_LOG(3) << "Failed to load translation file " << fileName;
    // A translator that is reused is already installed; installing it again would add it to Qt's
    // list a second time. Reloading it in place also keeps its rank in the search order.
    if (created)
        QCoreApplication::installTranslator(translator);
}

QTranslator* Application::translator(int slot) const
{
    return m_Translators.value(slot);
}
