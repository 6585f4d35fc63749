#include "settings_file_notice.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"

#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace Utils {
namespace Settings {

bool SettingsFileNotice::s_Told = false;

SettingsFileNotice::SettingsFileNotice(QObject* parent)
    : QObject(parent)
{
    CHECKED_CONNECT(Orq::Settings::getNotifier(), &Orq::SettingsNotifier::settingsFileSetAside, this,
        &SettingsFileNotice::scheduleTelling);
    if (!Orq::Settings::setAsideFiles().isEmpty())
        scheduleTelling();
}

void SettingsFileNotice::scheduleTelling()
{
    if (s_Told || m_Scheduled)
        return;
    // On the next turn: a file is set aside in the middle of reading settings, and a window that
    // is about to show should be on screen first.
    m_Scheduled = true;
    QTimer::singleShot(0, this, &SettingsFileNotice::tell);
}

void SettingsFileNotice::tell()
{
    if (s_Told)
        return;
    s_Told = true;
    APP_LOG(2) << "Telling the user that settings were set aside: "
               << Orq::Settings::setAsideFiles().join(QStringLiteral(", "));
    // The user who wants the old settings back, or to report them, needs to find the files.
    QStringList kept;
    for (const QString& name : Orq::Settings::keptAsideAs()) {
        if (!name.isEmpty() && !kept.contains(QDir::toNativeSeparators(name)))
            kept << QDir::toNativeSeparators(name);
    }
    QString text = tr("Your settings could not be read, so %1 is using default settings.")
                       .arg(QCoreApplication::applicationName());
    if (!kept.isEmpty())
        text += QLatin1Char(' ') + tr("What could not be read was kept as:\n%1").arg(kept.join(QLatin1Char('\n')));
    Dialogs::MessageWindow::asynch_warning(QCoreApplication::applicationName(), text, false, QDialogButtonBox::Ok);
}

} // namespace Settings
} // namespace Utils
