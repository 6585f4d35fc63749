/*
 * Takes two notifications about participants, one to hide the hover card and one for a new sort
 * field, and does nothing on either. Neither method reads or changes a member or emits a signal,
 * so the calls may come in any order and number without touching the chat state of the same
 * object.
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

// Returns at once in any state, so the caller need not find out first whether a card is open.
void CommunicationSessionUiData::hideParticipantMouseOver()
{
    // No hover card is made for participants yet: nothing is shown, so nothing to hide.
}

// Views bound to this object get no change signal when the sort field changes.
void CommunicationSessionUiData::primarySortFieldChanged()
{
    // No participant list is kept here yet: nothing to re-sort.
}

} // namespace Utils
