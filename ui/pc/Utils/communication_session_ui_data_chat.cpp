/*
 * Keeps the chat messages of one communication session and the sorted view of them that the scene
 * reads. setMessageModel takes over a source model, listens to its incoming messages and puts a
 * new sorting model on top; getMessageModel hands out that sorting model, not the source. File
 * transfer questions and the history age go straight to the source model. Incoming chat and file
 * transfer messages meet in one slot, which asks for the alerts and the sound.
 */
#include "communication_session_ui_data.h"

#include <Orq/Models/FTModel.h>

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Providers/config_xml.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/communication_session_ui_helper.h"
#include "Utils/qobject_language_change.h"
#include "Utils/text_selection_helper.h"
#include "Utils/textfield_actions_handler.h"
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

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QQmlEngine>
#include <QTimer>
#include <QWindow>

using Orq::Controllers::CommunicationSession;

namespace Utils {

QObject* CommunicationSessionUiData::getMessageModel() const
{
    return m_SortedMessageModel;
}

void CommunicationSessionUiData::setMessageModel(Models::Chat::MessageModel* model)
{
    // Setting the current model again has to stop here: the next step deletes the current model,
    // which would be the very one passed in.
    if (model == m_MessageModel)
        return;
    delete m_MessageModel;
    m_MessageModel = model;
    if (model) {
        // From here on this object owns the model, and deletes it when another replaces it or when
        // it is itself destroyed.
        model->setParent(this);
        CHECKED_CONNECT(
            model, &Models::Chat::MessageModel::incomingMessage, this, &CommunicationSessionUiData::onIncomingMessage);
        CHECKED_CONNECT(model, &Models::Chat::MessageModel::incomingFTMessage, this,
            &CommunicationSessionUiData::onIncomingMessage);
        // Age 0 is set just for a session that has a chat; otherwise the model keeps the age it
        // came with.
        if (m_Session && m_Session->getChat())
            model->setCurrentHistoryAge(0);
    }
    // The sorting model is not reused for another source. With a null model none is made, and
    // getMessageModel answers null.
    delete m_SortedMessageModel;
    m_SortedMessageModel = nullptr;
    if (model) {
        m_SortedMessageModel = new Models::Chat::SortedMessageModel(this);
        m_SortedMessageModel->setSourceModel(model);
        m_SortedMessageModel->sort(0, Qt::AscendingOrder);
    }
    // Sent last, so listeners that read the model again get the finished sorting model, or null.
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

void CommunicationSessionUiData::setHistoryAgeSelected(int age)
{
    // Needs a model: unlike unsetFtModel, which ignores a missing one, this call must come after
    // setMessageModel.
    APP_ASSERT(m_MessageModel);
    m_MessageModel->setCurrentHistoryAge(age);
}

void CommunicationSessionUiData::onIncomingMessage()
{
    emit alertUser(AlertMessage);
    emit alertWindow(0);
    emit playIncomingMessageSound(this);
}

} // namespace Utils
