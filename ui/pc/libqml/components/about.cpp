/*
 * Presents the product, version and Qt details to a QML scene through properties and passes clicks
 * on shortcut links to the shortcut handler. The handler is optional and held in a QPointer, so
 * each use tests it first. Translated texts are built when they are read, and a language change
 * only has to raise versionInfoChanged.
 */
#include "libqml/components/about.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Menu/shortcut_handler.h"
#include "Utils/Shell/link_opener.h"
#include "Utils/Windows/windowmanager.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QUrl>

namespace QML {

const char* const About::KQmlUrl = "qrc:/windows/About/About.qml";
const char* const About::KLicenceUrl = "https://www.gnu.org/licenses/lgpl-3.0.html";

namespace {

// Returned as both the minimum and the maximum size, which leaves no range to resize in.
const QSize KWindowSize(490, 300);
// The Qt the program was built with; the running one may be newer.
const char* const KQtBuildId = QT_VERSION_STR;

} // namespace

About::About(Utils::ShortcutHandler* shortcutHandler, bool alwaysOnTop, QWindow* parent)
    : Window(alwaysOnTop, true, parent)
    , m_ShortcutHandler(shortcutHandler)
{
    retitle();
    loadQML(QString::fromLatin1(KQmlUrl), true);
    Utils::WindowManager::centerWindow(this);
    if (m_ShortcutHandler)
        CHECKED_CONNECT(m_ShortcutHandler, &Utils::ShortcutHandler::shortcutsChanged, this, &About::shortcutsChanged);
}

About::~About() = default;

QSize About::minimumWindowSize() const
{
    return KWindowSize;
}

QSize About::maximumWindowSize() const
{
    return KWindowSize;
}

QString About::productName() const
{
    return QCoreApplication::applicationName();
}

QString About::versionInfo() const
{
    return tr("Version: %1").arg(QStringLiteral(SOFTPHONE_VERSION));
}

QString About::organizationName() const
{
    const QString name = QCoreApplication::organizationName();
    return name == QLatin1String("Kelvandor") ? name + QStringLiteral(", Inc") : name;
}

int About::buildYear() const
{
    return yearOfBuildDate(__DATE__);
}

// simplified() reduces the padding of a one-digit day: "Jan  5 2024" becomes "Jan 5 2024", which
// fits "MMM d yyyy" and gives 2024. The C locale is needed because the compiler writes English
// month names, which the user's locale might not accept.
int About::yearOfBuildDate(const char* date)
{
    const QString text = QString::fromLatin1(date).simplified();
    return QLocale::c().toDate(text, QStringLiteral("MMM d yyyy")).year();
}

QString About::qtversionInfo() const
{
    return tr("version %1 build %2").arg(QString::fromLatin1(qVersion()), QString::fromLatin1(KQtBuildId));
}

// Empty when no handler was given or it has since been destroyed.
QStringList About::activeShortcuts() const
{
    return m_ShortcutHandler ? m_ShortcutHandler->activeShortcuts() : QStringList();
}

void About::shortcutLinkClicked(const QString& name)
{
    if (m_ShortcutHandler)
        m_ShortcutHandler->invokeShortcut(name);
}

void About::openLicence()
{
    Utils::LinkOpener::open(QUrl(QString::fromLatin1(KLicenceUrl)));
}

bool About::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retitle();
        emit versionInfoChanged();
    }
    return Window::event(event);
}

void About::retitle()
{
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));
}

// Escape with a modifier is not taken here and goes to the base class like any other key.
void About::keyPressEvent(QKeyEvent* event)
{
    // Nothing in the window wants Escape: it leaves the window, as it does a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    Window::keyPressEvent(event);
}

} // namespace QML
