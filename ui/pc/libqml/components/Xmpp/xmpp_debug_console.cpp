/*
 * Shows the traffic that a QXmppClient logs and feeds stanzas from the scene, or from a script
 * file, into the client's debug stream. A logged line arrives in handleTrafficUpdate, leaves as
 * trafficUpdate, and row() turns its type and text into what is shown, dropping stanzas by the
 * filter states in m_Filters. Injection runs the other way: signals of the scene's root object and
 * runScritpData are connected to slots of the stream. The scene has to be loaded before those
 * connections, as the root object carries two of the signals.
 */
#include "libqml/components/Xmpp/xmpp_debug_console.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Windows/windowmanager.h"

#include <Orq/Services/Xmpp/XmppClient.h>

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QQuickItem>
#include <QRegularExpression>
#include <QXmppClient.h>

namespace QML {

const char* const XmppDebugConsole::KQmlUrl = "qrc:/windows/XmppDebugConsole/XmppDebugConsole.qml";

namespace {

// The patterns are regular expressions joined by commas, so a single pattern cannot contain a
// comma. The label and replacement are only marked for translation here; tr() is applied where
// they are used, so they follow a change of language.
struct Filter
{
    const char* label;
    const char* patterns;
    const char* replacement;
};

// Tested in this order; the first that matches wins.
const Filter KFilters[] = {
    {QT_TRANSLATE_NOOP("QML::XmppDebugConsole", "Don't show private storage stanzas"), "private-storage",
        QT_TRANSLATE_NOOP("QML::XmppDebugConsole", "Dropped private-storage stanza.")},
    {QT_TRANSLATE_NOOP("QML::XmppDebugConsole", "Don't show vcard stanzas"), "vcard-temp",
        QT_TRANSLATE_NOOP("QML::XmppDebugConsole", "Dropped vcard stanza.")},
    {QT_TRANSLATE_NOOP("QML::XmppDebugConsole", "Don't show disco-info stanzas"), "disco#info,disco#items",
        QT_TRANSLATE_NOOP("QML::XmppDebugConsole", "Dropped disco#info & disco#items stanzas.")},
    {QT_TRANSLATE_NOOP("QML::XmppDebugConsole", "Don't show pubsub stanzas"), "jabber.org/protocol/pubsub",
        QT_TRANSLATE_NOOP("QML::XmppDebugConsole", "Dropped pubsub stanza.")},
};
const int KFilterCount = int(sizeof(KFilters) / sizeof(KFilters[0]));

// One matching pattern is enough: "disco#info,disco#items" is split in two and either one drops
// the stanza. The search is not anchored, so a pattern is found anywhere in the text, and a dot in
// it stands for any character.
bool matches(const Filter& filter, const QString& text)
{
    for (const QString& pattern : QString::fromLatin1(filter.patterns).split(QLatin1Char(','))) {
        if (QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(text).hasMatch())
            return true;
    }
    return false;
}

} // namespace

XmppDebugConsole::XmppDebugConsole(QXmppClient* client, QWindow* parent)
    : Window(true, true, parent)
    , m_Client(client)
{
    APP_LOG(1) << "Constructing XMPP debug console";
    // One entry per filter, all on at the start. row() reads m_Filters with the index of KFilters,
    // so the two must keep the same length and order.
    for (int i = 0; i < KFilterCount; ++i)
        m_Filters << true;
    retitle();
    const bool loaded = loadQML(QString::fromLatin1(KQmlUrl), true);
    // Without a client the stream stays null; the window still opens, but is not ready and shows
    // the error text.
    Orq::Services::Xmpp::XmppDebugStream* stream = client ? Orq::Services::Xmpp::XmppClient::streamOf(client) : nullptr;
    bool ready = loaded && stream;
    // A connection by signature is checked only at run time, so each result counts towards
    // readiness. The chain stops at the first that fails.
    if (ready) {
        // The scene's signals are declared in QML, so they are connected by signature.
        ready = QObject::connect(rootObject(), SIGNAL(sendData(QString)), stream, SLOT(emulateSentData(QString)))
            && QObject::connect(rootObject(), SIGNAL(receiveData(QString)), stream, SLOT(emulateReceivedData(QString)))
            && QObject::connect(this, &XmppDebugConsole::runScritpData, stream,
                &Orq::Services::Xmpp::XmppDebugStream::emulateScriptedData)
            && QObject::connect(client, &QXmppClient::logMessage, this, &XmppDebugConsole::handleTrafficUpdate);
    }
    // The scene loaded before the connections were made; it learns the outcome now.
    m_Ready = ready;
    emit readyChanged();
    if (!m_Ready)
        setErrorText(tr("No XMPP debug stream: traffic cannot be shown or injected."));
    APP_LOG(1) << "Xmpp debug console is " << (m_Ready ? "ready." : "not ready") << " for action.";
    Utils::WindowManager::centerWindow(this);
}

XmppDebugConsole::~XmppDebugConsole()
{
    APP_LOG(1) << "Destructing XMPP debug console";
    // The dialog has no parent, so it is deleted here. If closing has already deleted it, the
    // QPointer is null and the delete does nothing.
    delete m_ScriptDialog.data();
}

QSize XmppDebugConsole::minimumWindowSize() const
{
    return QSize(560, 420);
}

QStringList XmppDebugConsole::filterNames() const
{
    QStringList names;
    for (const Filter& filter : KFilters)
        names << tr(filter.label);
    return names;
}

// In the same order as filterNames(), so a position in either list is the index setFilterEnabled()
// takes.
QVariantList XmppDebugConsole::filterStates() const
{
    QVariantList states;
    for (bool on : m_Filters)
        states << on;
    return states;
}

// An index out of range is ignored. So is an unchanged value, which keeps a check box that writes
// its own state back from raising filtersChanged again.
void XmppDebugConsole::setFilterEnabled(int index, bool enabled)
{
    if (index < 0 || index >= m_Filters.size() || m_Filters.at(index) == enabled)
        return;
    m_Filters[index] = enabled;
    emit filtersChanged();
}

// Prefix and kind follow from the log type first, and a matching filter then replaces both. A sent
// stanza with "vcard-temp" in it, its filter on, gives "INFO: ", the text "Dropped vcard stanza."
// and kind "other", while "raw" still holds the whole stanza.
QVariantMap XmppDebugConsole::row(int type, const QString& text) const
{
    QString prefix;
    QString kind = QStringLiteral("other");
    switch (type) {
    case QXmppLogger::DebugMessage:
        prefix = QStringLiteral("DEBUG: ");
        break;
    case QXmppLogger::AnyMessage:
    case QXmppLogger::InformationMessage:
        prefix = QStringLiteral("INFO: ");
        break;
    case QXmppLogger::WarningMessage:
        prefix = QStringLiteral("WARNING: ");
        break;
    case QXmppLogger::ReceivedMessage:
        prefix = QStringLiteral("RECEIVED: ");
        kind = QStringLiteral("received");
        break;
    case QXmppLogger::SentMessage:
        prefix = QStringLiteral("SENT: ");
        kind = QStringLiteral("sent");
        break;
    default:
        prefix = QStringLiteral("ERROR NOT FOUND: ");
        break;
    }
    // A stanza is shown as the scene lays it out; a dropped one by what was dropped.
    QString shown = text;
    // Only received and sent stanzas are filtered; a warning that mentions "vcard-temp" is shown
    // in full.
    if (kind != QLatin1String("other")) {
        for (int i = 0; i < KFilterCount; ++i) {
            if (m_Filters.at(i) && matches(KFilters[i], text)) {
                prefix = QStringLiteral("INFO: ");
                kind = QStringLiteral("other");
                shown = tr(KFilters[i].replacement);
                break;
            }
        }
    }
    return {{QStringLiteral("prefix"), prefix}, {QStringLiteral("text"), shown}, {QStringLiteral("raw"), text},
        {QStringLiteral("kind"), kind}};
}

void XmppDebugConsole::chooseScript()
{
    // Created on first use and again after a close, since WA_DeleteOnClose deletes the dialog and
    // so clears the QPointer. While it is open, another call only brings it to the front.
    if (!m_ScriptDialog) {
        m_ScriptDialog = new QFileDialog(nullptr, tr("Run script"));
        m_ScriptDialog->setFileMode(QFileDialog::ExistingFile);
        m_ScriptDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_ScriptDialog->setAttribute(Qt::WA_DeleteOnClose);
        CHECKED_CONNECT(m_ScriptDialog.data(), &QFileDialog::fileSelected, this,
            [this](const QString& file) { runScript(QUrl::fromLocalFile(file)); });
    }
    m_ScriptDialog->show();
    m_ScriptDialog->raise();
    m_ScriptDialog->activateWindow();
}

QXmppClient* XmppDebugConsole::client() const
{
    return m_Client;
}

QFileDialog* XmppDebugConsole::scriptDialog() const
{
    return m_ScriptDialog;
}

void XmppDebugConsole::closeOnSignOut()
{
    APP_LOG(1) << "App signed out, closing debug window.";
    close();
}

// The enum goes out as a plain int, the form in which row() takes the type.
void XmppDebugConsole::handleTrafficUpdate(QXmppLogger::MessageType mestype, QString text)
{
    emit trafficUpdate(int(mestype), text);
}

// Each failed check logs and returns without a signal. A URL that is not a local file gives an
// empty path and fails isFile(). The signal carries the file's name without its folder.
void XmppDebugConsole::runScript(QUrl fileUrl)
{
    const QString path = fileUrl.toLocalFile();
    APP_LOG(0) << "run script: " << path;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) {
        APP_LOG(4) << "Not file or size 0";
        return;
    }
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        APP_LOG(4) << "Failed to open script file.";
        return;
    }
    // The size was checked before, but a read that fails also gives an empty text, so it is tested
    // again.
    const QString text = QString::fromUtf8(file.readAll());
    if (text.isEmpty())
        APP_LOG(4) << "Empty script file.";
    else
        emit runScritpData(info.fileName(), text);
    file.close();
}

// The filter labels are translated in filterNames(), so filtersChanged makes the scene read them
// again in the new language.
bool XmppDebugConsole::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retitle();
        emit filtersChanged();
    }
    return Window::event(event);
}

void XmppDebugConsole::retitle()
{
    setTitle(tr("Debug Console"));
}

void XmppDebugConsole::setErrorText(const QString& text)
{
    if (m_ErrorText == text)
        return;
    m_ErrorText = text;
    emit errorTextChanged();
}

} // namespace QML
