/*
 * Handles the chat side of a session: its message model, incoming alerts, share notes, history
 * deletion and file sending. setMessageModel owns the raw model and wraps it in a sorted proxy,
 * which is what getMessageModel and messageModelChanged give out. The model and a share can arrive
 * in either order, so both paths lead through connectShareNotes. History deletion and the list of
 * forbidden file types use message windows that do not block; each is kept in a member so that a
 * second request raises the open one.
 */
#include "Utils/Comms/communication_session_ui_data.h"

#include <Orq/Models/FTModel.h>

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Providers/config_xml.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Chat/text_selection_helper.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "application.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/FtController.h>

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QQmlEngine>
#include <QTimer>
#include <QWindow>

using Orq::Controllers::CommunicationSession;

namespace Utils {

namespace {

// User setting that decides whether deletion asks first. A missing value counts as true, and false
// is written once the user agrees and ticks the box.
const char* const KHistoryRecordKey = "settings/confirmations/historyRecord";
// The API's number of the incoming-message alert.
const int KApiActionMessageAlert = 3;

// Without a window, or without the property on it, the answer is false.
bool windowOnTop(const QWindow* window)
{
    return window && window->property("alwaysOnTop").toBool();
}

} // namespace

QObject* CommunicationSessionUiData::getMessageModel() const
{
    return m_SortedMessageModel;
}

// Takes ownership of the model and deletes the one before it. Null is allowed and leaves the
// session without a model and without a proxy.
void CommunicationSessionUiData::setMessageModel(Models::Chat::MessageModel* model)
{
    // Needed for more than speed: setting the same model again would delete it below and then go
    // on using it.
    if (model == m_MessageModel)
        return;
    delete m_MessageModel;
    m_MessageModel = model;
    if (model) {
        model->setParent(this);
        CHECKED_CONNECT(
            model, &Models::Chat::MessageModel::incomingMessage, this, &CommunicationSessionUiData::onIncomingMessage);
        CHECKED_CONNECT(model, &Models::Chat::MessageModel::incomingFTMessage, this,
            &CommunicationSessionUiData::onIncomingMessage);
        if (m_Session && m_Session->getChat())
            model->setCurrentHistoryAge(0);
        // A chat that joins a session with a share follows that share from now on.
        connectShareNotes();
    }
    delete m_SortedMessageModel;
    m_SortedMessageModel = nullptr;
    if (model) {
        // The proxy is made anew for each model, so no sort state or mapping of the old one
        // carries over.
        m_SortedMessageModel = new Models::Chat::SortedMessageModel(this);
        m_SortedMessageModel->setSourceModel(model);
        m_SortedMessageModel->sort(0, Qt::AscendingOrder);
    }
    // Sent last, when both members are settled; the argument is null if the model was taken away.
    emit messageModelChanged(m_SortedMessageModel);
}

bool CommunicationSessionUiData::shouldShowFileTransferNotification() const
{
    return m_MessageModel && m_MessageModel->isLastItemFileTransfer();
}

void CommunicationSessionUiData::unsetFtModel()
{
    if (m_MessageModel)
        m_MessageModel->unsetFtModel();
}

// Needs a message model to be set, whereas widenHistoryAge accepts having none.
void CommunicationSessionUiData::setHistoryAgeSelected(int age)
{
    APP_ASSERT(m_MessageModel);
    m_MessageModel->setCurrentHistoryAge(age);
}

// Only ever raises the age: with a current age of 7, a call with 30 sets 30 and a call with 1
// changes nothing.
void CommunicationSessionUiData::widenHistoryAge(int age)
{
    if (m_MessageModel && m_MessageModel->currentHistoryAge() < age)
        m_MessageModel->setCurrentHistoryAge(age);
}

// Text messages and file transfers both end here, so they share one alert, window signal and
// sound.
void CommunicationSessionUiData::onIncomingMessage()
{
    // An add-in that started the session may keep its messages quiet.
    if (m_Session && m_Session->hasApiDisabledAction(KApiActionMessageAlert))
        return;
    emit alertUser(AlertMessage);
    emit alertWindow(0);
    emit playIncomingMessageSound(this);
}

// Without a message model nothing happens, not even the window alert. With a model but no share,
// the connections are skipped and the alert can still go out.
void CommunicationSessionUiData::addShareNotifications()
{
    APP_LOG(0) << "message model: " << objectToString(m_MessageModel);
    if (!m_MessageModel)
        return;
    if (Orq::Webcollab::WebcollabNew* share = shareOf(m_Session)) {
        connectShareNotes();
        // The unique connections let this method run again for the same share without the slots
        // being called twice for one signal.
        CHECKED_CONNECT(share, &Orq::Webcollab::WebcollabNew::roomIsClosing, this,
            &CommunicationSessionUiData::onRoomIsClosing, Qt::UniqueConnection);
        CHECKED_CONNECT(share, &Orq::Webcollab::WebcollabNew::stoppedForContentDestroyed, this,
            &CommunicationSessionUiData::onShareStoppedForContentDestroyed, Qt::UniqueConnection);
    }
    if (m_UiShowMode != CommsUIDefs::NoUiShown)
        emit alertWindow(0);
}

// Undoes only the link between the message model and the share; the two direct connections to this
// object are left in place.
void CommunicationSessionUiData::removeShareNotifications()
{
    APP_LOG(0) << "message model: " << objectToString(m_MessageModel);
    Orq::Webcollab::WebcollabNew* share = shareOf(m_Session);
    if (m_MessageModel && share)
        m_MessageModel->disconnectWebcollab(share);
}

// Does nothing until both the model and the share exist, so whichever of them comes second makes
// the link.
void CommunicationSessionUiData::connectShareNotes()
{
    Orq::Webcollab::WebcollabNew* share = shareOf(m_Session);
    if (m_MessageModel && share)
        m_MessageModel->connectWebcollab(share);
}

// Ends in deleteChatHistoryAccepted by one of two ways: at once if the user has switched the
// question off, else when the message window reports its answer.
void CommunicationSessionUiData::deleteChatHistory()
{
    APP_LOG(2) << "Deleting chat history for communication: " << m_Title;
    const Orq::Settings userSettings(
        Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    if (!userSettings.value(KHistoryRecordKey, true).toBool()) {
        // Passing true for dontAskAgain merely writes back the false that was just read.
        deleteChatHistoryAccepted(true, true);
        return;
    }
    if (m_DeleteHistoryQuestion) {
        m_DeleteHistoryQuestion->raise();
        m_DeleteHistoryQuestion->activateWindow();
        return;
    }
    m_DeleteHistoryQuestion = Dialogs::MessageWindow::asynch_question(tr("Confirm Removal"),
        tr("Are you sure you want to delete the chat history?"), windowOnTop(m_Window),
        QDialogButtonBox::Yes | QDialogButtonBox::No, true, false, nullptr);
    CHECKED_CONNECT(m_DeleteHistoryQuestion.data(), &Dialogs::MessageWindow::accepted, this,
        &CommunicationSessionUiData::deleteChatHistoryAccepted);
}

void CommunicationSessionUiData::deleteChatHistoryAccepted(bool accepted, bool dontAskAgain)
{
    // The service keeps the whole history with the client, so there is nothing to fetch first.
    if (!accepted)
        return;
    // The question does not block, so the model may have been removed by the time the answer
    // arrives.
    if (m_MessageModel)
        m_MessageModel->deleteHistory();
    // "Do not ask again" only holds for a deletion the user agreed to.
    if (dontAskAgain)
        Orq::Settings(Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr)
            .setValue(KHistoryRecordKey, false);
}

// Keeps the order of the URLs and drops those with a forbidden extension. Without a transfer
// controller there is nothing to check against and all of them pass.
QList<QUrl> CommunicationSessionUiData::acceptedFilesToTransfer(const QList<QUrl>& urls) const
{
    const Orq::Controllers::FtController* transfers = Orq::Controllers::FtController::forSession(m_SessionManager);
    QList<QUrl> accepted;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (transfers && !transfers->isAcceptedFile(path)) {
            APP_LOG(2) << "Rejected sending of the file " << path << " because of a forbidden extension";
            continue;
        }
        accepted << url;
    }
    return accepted;
}

// Filters twice, first by extension for the whole batch and then by size for each file. If five
// files are dropped, two of them forbidden and one too large, two are sent, the size notice
// appears once for its file and the extension notice once for both.
void CommunicationSessionUiData::handleDroppedFiles(const QList<QUrl>& urls)
{
    const QList<QUrl> accepted = acceptedFilesToTransfer(urls);
    for (const QUrl& url : accepted) {
        APP_LOG(2) << "File URL Path: " << url.toString();
        // The service would refuse it only after the whole file went up.
        const QFileInfo file(url.toLocalFile());
        if (m_MessageModel && m_MessageModel->isFileSizeTooLarge(file.size(), true)) {
            APP_LOG(2) << "Rejected sending of the file " << file.filePath() << " because of its size";
            m_MessageModel->onFtRejectedBySize(file.fileName());
            continue;
        }
        if (m_Session)
            m_Session->transferFile(url);
    }
    // The filter only ever removes entries, so a shorter list means that at least one file had a
    // forbidden extension.
    if (accepted.size() < urls.size() && m_MessageModel)
        m_MessageModel->onFtRejectedByExtension();
}

void CommunicationSessionUiData::showProhibitedExtensionsClicked()
{
    if (m_ProhibitedExtensionsBox) {
        m_ProhibitedExtensionsBox->raise();
        m_ProhibitedExtensionsBox->activateWindow();
        return;
    }
    // Without a configuration the list is empty and the window shows just the introductory line.
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    const QStringList extensions
        = config ? config->value(Orq::Configuration::ConfigId::ProhibitedFileExtensions).toStringList() : QStringList();
    m_ProhibitedExtensionsBox = Dialogs::MessageWindow::asynch_warning(tr("File Type Not Allowed"),
        tr("Following file types are not allowed\n\n%1").arg(extensions.join(QStringLiteral(", "))),
        windowOnTop(m_Window), QDialogButtonBox::Ok, nullptr);
}

QUrl CommunicationSessionUiData::getHomePath() const
{
    return QUrl::fromLocalFile(QDir::homePath());
}

} // namespace Utils
