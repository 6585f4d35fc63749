/*
 * Keeps a small window in step with a list of availability requests. Inserted and removed rows
 * lead to modelDataChanged, which hides the window at zero rows and otherwise sizes and shows it;
 * changes inside rows only resize it. add and decline act on the contact alone, so the window
 * reacts once the model reports the row gone.
 */
#include "libqml/window/presence_request_dialog.h"

#include "Models/peer_text_model.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Settings.h>

#include <QAbstractItemModel>
#include <QScreen>

namespace QML {

const char* const PresenceRequestDialog::KQmlUrl = "qrc:/windows/PresenceRequestDialog/PresenceRequestDialog.qml";

namespace {

const int KMinimumWidth = 475;
const int KMinimumHeight = 80;

} // namespace

// A null model is allowed: the window still loads its view and counts zero rows.
PresenceRequestDialog::PresenceRequestDialog(QAbstractItemModel* model, bool alwaysOnTop)
    : Window(alwaysOnTop, true, nullptr)
    , m_Model(model ? new Models::PeerTextModel(model, this) : nullptr)
{
    setWindowTitle(tr("Availability Request"));
    if (m_Model) {
        CHECKED_CONNECT(m_Model, &QAbstractItemModel::rowsInserted, this, &PresenceRequestDialog::modelDataChanged);
        CHECKED_CONNECT(m_Model, &QAbstractItemModel::rowsRemoved, this, &PresenceRequestDialog::modelDataChanged);
        CHECKED_CONNECT(m_Model, &QAbstractItemModel::dataChanged, this, &PresenceRequestDialog::onDataChanged);
    } else {
        APP_LOG(4) << "PresenceRequestDialog without a model";
    }
    // The Window constructor does not make this link; onActiveChanged needs it to hook up the
    // desktop notification.
    CHECKED_CONNECT(this, &QWindow::activeChanged, this, &PresenceRequestDialog::onActiveChanged);
    resize(KMinimumWidth, KMinimumHeight);
    loadQML(QString::fromLatin1(KQmlUrl), false);
}

void PresenceRequestDialog::setItemHeight(int height)
{
    if (m_ItemHeight == height)
        return;
    m_ItemHeight = height;
    emit itemHeightChanged();
}

void PresenceRequestDialog::setHeightExtraSpacing(int spacing)
{
    if (m_HeightExtraSpacing == spacing)
        return;
    m_HeightExtraSpacing = spacing;
    emit heightExtraSpacingChanged();
}

QSize PresenceRequestDialog::minimumWindowSize() const
{
    return QSize(KMinimumWidth, KMinimumHeight);
}

int PresenceRequestDialog::wantedHeight() const
{
    const int rows = m_Model ? m_Model->rowCount() : 0;
    const int wanted = rows * m_ItemHeight + m_HeightExtraSpacing;
    // Many requests scroll inside a window that fits the screen.
    const QScreen* current = screen();
    const int available = current ? current->availableGeometry().height() : wanted;
    // With rows of 60 and a spacing of 20, three requests give 200; twenty give 1220, cut to 1040
    // on a screen with 1040 available. The minimum is applied last, so it wins over a smaller
    // screen.
    return qMax(KMinimumHeight, qMin(wanted, available));
}

void PresenceRequestDialog::resizeToRows()
{
    resize(width(), wantedHeight());
}

void PresenceRequestDialog::showAndActivate()
{
    Application* app = Application::instance();
    const bool onTop
        = Application::readBool(
              Orq::Settings(Orq::Settings::ApplicationSettings).value(QStringLiteral("window/alwaysontop")), false)
        || (app && app->isWindowAlwaysOnTop());
    // This only switches the state on; a window already on top is not lowered when both sources
    // say no.
    if (onTop)
        setAlwaysOnTop(true);
    // Where the user looks, rather than wherever the window system puts a new window.
    if (!isVisible())
        Utils::WindowManager::placeBeside(this, app ? app->getMainWindow() : nullptr);
    Window::showAndActivate();
}

void PresenceRequestDialog::add(QObject* c)
{
    auto* contact = qobject_cast<Orq::Contacts::IContact*>(c);
    if (!contact)
        return;
    // Cleared before save() so that the saved contact no longer carries the flag.
    contact->setTemporary(false);
    contact->save();
    contact->subscribe();
}

void PresenceRequestDialog::decline(QObject* c)
{
    if (auto* contact = qobject_cast<Orq::Contacts::IContact*>(c))
        contact->unsubscribe();
}

void PresenceRequestDialog::modelDataChanged()
{
    const int rows = m_Model ? m_Model->rowCount() : 0;
    if (rows <= 0) {
        hide();
        return;
    }
    // Sized before it is shown, so that the window appears at the height for the new row count.
    resizeToRows();
    showAndActivate();
}

// Does not show or activate: a change to a waiting request must not take the focus or bring back a
// window the user closed.
void PresenceRequestDialog::onDataChanged()
{
    if (m_Model && m_Model->rowCount() > 0)
        resizeToRows();
}

bool PresenceRequestDialog::event(QEvent* event)
{
    // The title was translated once in the constructor, so a new language needs it set again; the
    // base class then tells the QML side.
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Availability Request"));
    return Window::event(event);
}

bool PresenceRequestDialog::handleClose()
{
    // False makes Window::event ignore the close instead of scheduling deletion, so the next
    // inserted row can show this same object.
    hide();
    return false;
}

} // namespace QML
