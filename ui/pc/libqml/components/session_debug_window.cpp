/*
 * Holds the item model that the window's QML lists, and a title that follows the language. The
 * model is not owned here, so its destruction runs setModel() without arguments, which empties the
 * pointer and tells the QML.
 */
#include "libqml/components/session_debug_window.h"

#include "Utils/Base/app_logging.h"

#include <QAbstractItemModel>
#include <QEvent>

namespace QML {

const char* const SessionDebugWindow::KQmlUrl = "qrc:/windows/SessionDebugWindow/SessionDebugWindow.qml";

SessionDebugWindow::SessionDebugWindow(QWindow* parent)
    : Window(false, true, parent)
{
    retitle();
}

SessionDebugWindow::~SessionDebugWindow() = default;

QSize SessionDebugWindow::minimumWindowSize() const
{
    return QSize(480, 100);
}

void SessionDebugWindow::setModel(QAbstractItemModel* model)
{
    if (model == m_Model)
        return;
    // Otherwise the old model's later destruction would clear the model set after it.
    if (m_Model)
        m_Model->disconnect(this);
    m_Model = model;
    // A destroyed model is dropped, so that the window never shows a dead one.
    if (m_Model)
        CHECKED_CONNECT(m_Model, &QObject::destroyed, this, QOverload<>::of(&SessionDebugWindow::setModel));
    emit modelChanged(m_Model);
}

void SessionDebugWindow::setModel()
{
    setModel(nullptr);
}

bool SessionDebugWindow::event(QEvent* event)
{
    // The title is kept as a finished string, so a new language needs tr() run again.
    if (event->type() == QEvent::LanguageChange)
        retitle();
    return Window::event(event);
}

void SessionDebugWindow::retitle()
{
    setTitle(tr("Session Debug"));
}

} // namespace QML
