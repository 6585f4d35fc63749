/*
 * Runs the dialog that creates a chat room or edits an existing one. When editing, the constructor
 * fills the fields from the configuration form; when creating, it keeps the defaults and hides the
 * members. Changes to the name or the session state decide which buttons can be pressed.
 * Submitting writes the fields into the form, emits it and closes the dialog, and closing in any
 * other way reports a cancellation.
 */
#include "configure_room.h"

#include "configure_room_form.h"

#include "Dialogs/message_window.h"
#include "Dialogs/room_config_form.h"
#include "Models/Chat/room_members_model.h"
#include "Utils/Base/app_logging.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

namespace Dialogs {

ConfigureRoom::ConfigureRoom(const QString& roomJid, const QXmppDataForm& configuration, bool createMode,
    int maxHistory, Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QWidget* parent)
    : Widgets::Window(parent, false, true)
    , m_Ui(new Ui::ConfigureRoomDialog)
    , m_RoomJid(roomJid)
    , m_Configuration(configuration)
    , m_CreateMode(createMode)
    , m_MaxHistory(maxHistory)
    // "|" sits inside the class: a room name is one line of plain characters.
    , m_LineBreakFilter(QStringLiteral("[\f|\n|\r|\t|\v]"), Qt::CaseSensitive)
    , m_NameValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[^\f|\n|\r|\t|\v]+$"), Qt::CaseSensitive), this))
    , m_Members(nullptr)
{
    m_Ui->setupUi(this);
    setCanMaximize(false);
    setResizable(false);
    retranslate();

    // Created before the signals are connected and the form is read, since privateStatusChanged()
    // hands this model to the list. The dialog owns it as its parent.
    m_Members = new Models::Chat::RoomMembersModel(contacts, this);
    m_Ui->membersList->setModel(m_Members);
    m_Ui->membersWidget->setContentsMargins(0, 0, 0, 0);

    CHECKED_CONNECT(m_Ui->createButton, &QPushButton::clicked, this, &ConfigureRoom::accepted);
    CHECKED_CONNECT(m_Ui->editButton, &QPushButton::clicked, this, &ConfigureRoom::accepted);
    CHECKED_CONNECT(m_Ui->cancelButton, &QPushButton::clicked, this, &QWidget::close);
    CHECKED_CONNECT(m_Ui->removeButton, &QPushButton::clicked, this, &ConfigureRoom::removeClicked);
    // Connected before readForm(): the private button starts out checked, so a public room toggles
    // it and thereby switches the member list off.
    CHECKED_CONNECT(m_Ui->privateRoomButton, &QRadioButton::toggled, this, &ConfigureRoom::privateStatusChanged);

    if (m_CreateMode) {
        m_Ui->editButton->hide();
        m_Ui->enableHistory->setChecked(true);
        m_Ui->membersWidget->hide();
        // As wide as when it edits a room, as high as the fields without the members need.
        const QSize fitted = m_Ui->mainLayout->sizeHint();
        resize(qMax(width(), fitted.width()), fitted.height());
    } else {
        m_Ui->createButton->hide();
        readForm();
    }

    // Needed once by hand, because filling the name with setText() does not emit textEdited.
    enableCreateIfValidName();
    CHECKED_CONNECT(m_Ui->nameEdit, &QLineEdit::textEdited, this, &ConfigureRoom::enableCreateIfValidName);
    CHECKED_CONNECT(m_Ui->nameEdit, &QLineEdit::returnPressed, this, &ConfigureRoom::submitIfAllowed);
    CHECKED_CONNECT(m_Ui->passwordEdit, &QLineEdit::returnPressed, this, &ConfigureRoom::submitIfAllowed);
}

// Defined here because the unique_ptr needs the complete form class, which the header only
// declares.
ConfigureRoom::~ConfigureRoom() = default;

QString ConfigureRoom::helpContext() const
{
    return m_CreateMode ? QStringLiteral("createRoom") : QStringLiteral("editRoom");
}

void ConfigureRoom::addMembers(const QStringList& members)
{
    m_Members->addMembers(members);
}

// Must run after the form's retranslateUi(), which sets the title to "Edit Room" in either mode.
void ConfigureRoom::retranslate()
{
    if (m_MaxHistory > 0)
        m_Ui->enableHistory->setToolTip(
            tr("If you enable the history anyone joining this room will see the last %1 messages sent")
                .arg(m_MaxHistory));
    setWindowTitle(m_CreateMode ? tr("Create Room") : tr("Edit Room"));
}

void ConfigureRoom::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_Ui->retranslateUi(this);
        retranslate();
    }
    Widgets::Window::changeEvent(event);
}

// A setting absent from the form leaves its field at the default. For membersOnly, presence is
// tested first and the value second, so an explicit false selects the public button.
void ConfigureRoom::readForm()
{
    const RoomConfigForm::Settings settings = RoomConfigForm::read(m_Configuration);
    if (settings.membersOnly) {
        if (*settings.membersOnly)
            m_Ui->privateRoomButton->setChecked(true);
        else
            m_Ui->publicRoomButton->setChecked(true);
    }
    if (settings.historyEnabled)
        m_Ui->enableHistory->setChecked(*settings.historyEnabled);
    if (settings.name)
        m_Ui->nameEdit->setText(*settings.name);
    if (settings.password)
        m_Ui->passwordEdit->setText(*settings.password);
}

void ConfigureRoom::enableCreateIfValidName()
{
    QString text = m_Ui->nameEdit->text();
    // Each matched character becomes one space, so "a|b" turns into "a b" and the length stays the
    // same. That keeps the old cursor position valid, which is put back because setText() moves
    // the cursor to the end.
    const QString filtered = QString(text).replace(m_LineBreakFilter, QStringLiteral(" "));
    if (filtered != text) {
        const int cursor = m_Ui->nameEdit->cursorPosition();
        m_Ui->nameEdit->setText(filtered);
        m_Ui->nameEdit->setCursorPosition(cursor);
        text = filtered;
    }
    // A name of spaces alone is empty after trimming and fails the pattern, which wants at least
    // one character.
    QString trimmed = text.trimmed();
    int position = 0;
    const bool valid = m_NameValidator->validate(trimmed, position) == QValidator::Acceptable;
    // Creating also needs a connected session; saving depends on the name alone.
    m_Ui->createButton->setEnabled(valid && m_XmppReady);
    m_Ui->editButton->setEnabled(valid);
}

void ConfigureRoom::onXmppSessionStateChanged(
    const Orq::Sessions::SubSession* session, Orq::Sessions::SubSession::State state)
{
    Q_UNUSED(session)
    if (state == Orq::Sessions::SubSession::Connected)
        enableCreate();
    else
        disableCreate();
}

void ConfigureRoom::enableCreate()
{
    m_XmppReady = true;
    // Checks the name again instead of enabling the button directly, as the name may be empty.
    enableCreateIfValidName();
}

void ConfigureRoom::disableCreate()
{
    m_XmppReady = false;
    m_Ui->createButton->setEnabled(false);
}

void ConfigureRoom::submitIfAllowed()
{
    // Both buttons get a state in either mode, so the one on display has to be asked.
    const QPushButton* button = m_CreateMode ? m_Ui->createButton : m_Ui->editButton;
    if (button->isEnabled())
        accepted();
}

void ConfigureRoom::privateStatusChanged(bool isPrivate)
{
    if (m_CreateMode)
        return;
    m_Ui->membersWidget->setEnabled(isPrivate);
    // Only the view lets go of the model. The members stay in it and reappear when the room is
    // made private again.
    m_Ui->membersList->setModel(isPrivate ? m_Members : nullptr);
}

void ConfigureRoom::removeClicked()
{
    // The checked members are read before the next line removes them from the model.
    emit removeParticipants(m_RoomJid, m_Members->checkedMemberJids());
    m_Members->removeCheckedMembers();
}

void ConfigureRoom::accepted()
{
    // Set before close(), or closeEvent() would report a cancellation too.
    m_Accepted = true;
    const bool membersOnly = m_Ui->privateRoomButton->isChecked();
    RoomConfigForm::Choices choices;
    choices.name = m_Ui->nameEdit->text().trimmed();
    choices.membersOnly = membersOnly;
    choices.maxHistory = m_Ui->enableHistory->isChecked() ? m_MaxHistory : 0;
    choices.password = m_Ui->passwordEdit->text();
    bool wasMembersOnly = false;
    m_Configuration = RoomConfigForm::submit(m_Configuration, choices, &wasMembersOnly);
    emit roomConfigAccepted(m_RoomJid, m_Configuration, m_CreateMode);
    // wasMembersOnly is filled in by submit(), so the notice appears only when an existing public
    // room becomes private.
    if (!m_CreateMode && !wasMembersOnly && membersOnly)
        MessageWindow::asynch_information(tr("Room Changed to Private Room"),
            tr("Chat room changed to private room, re-invite members to chat room."), false, 0);
    close();
}

void ConfigureRoom::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        Widgets::Window::keyPressEvent(event);
        return;
    }
    // Return presses a focused button, as in any dialog; a line edit has submitted already.
    QWidget* focused = focusWidget();
    // With the focus on Cancel, Return therefore cancels and does not submit. click() does nothing
    // on a disabled button.
    if (auto* button = qobject_cast<QPushButton*>(focused))
        button->click();
    else if (!qobject_cast<QLineEdit*>(focused))
        submitIfAllowed();
    event->accept();
}

void ConfigureRoom::closeEvent(QCloseEvent* event)
{
    if (!m_Accepted)
        emit roomConfigCanceled(m_RoomJid);
    Widgets::Window::closeEvent(event);
}

} // namespace Dialogs
