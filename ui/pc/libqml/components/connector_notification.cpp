/*
 * Keeps a window of waiting add-ins in step with its model: every insertion or removal of rows
 * counts them again, and the window is visible while the count is above zero. The constructor
 * connects to the model, loads the scene and then counts once by hand, for rows that were there
 * before.
 */
#include "libqml/components/connector_notification.h"

#include "Utils/Base/app_logging.h"

#include <QAbstractItemModel>
#include <QEvent>

namespace QML {

const char* const ConnectorNotification::KQmlUrl = "qrc:/windows/ConnectorNotification/ConnectorList.qml";

ConnectorNotification::ConnectorNotification(QAbstractItemModel* model, QWindow* parent)
    : Window(true, true, parent)
    , m_model(model)
{
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, &ConnectorNotification::onModelChanged);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsRemoved, this, &ConnectorNotification::onModelChanged);

    setFlags((flags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
        & ~Qt::WindowMinimizeButtonHint);
    retitle();

    if (loadQML(QString::fromLatin1(KQmlUrl), true))
        onModelChanged();
    else
        APP_LOG(4) << "loadQML(\"" << KQmlUrl << "\") failed. Returning from failed assertion";
}

ConnectorNotification::~ConnectorNotification() = default;

QSize ConnectorNotification::minimumWindowSize() const
{
    return QSize(640, 160);
}

QSize ConnectorNotification::maximumWindowSize() const
{
    // The width equals the minimum's, so only the height can vary, from 160 to 1024.
    return QSize(640, 1024);
}

QAbstractItemModel* ConnectorNotification::addinsModel() const
{
    return m_model;
}

void ConnectorNotification::onModelChanged()
{
    APP_TRACE_SCOPE();
    // A model that has been destroyed counts as zero rows.
    const int count = m_model ? m_model->rowCount(QModelIndex()) : 0;
    setVisible(count > 0);
    // Also reached by a removal that leaves rows, such as from 3 to 2.
    if (isVisible())
        showAndActivate();
}

bool ConnectorNotification::event(QEvent* event)
{
    // The title follows the language like every other text of the window.
    if (event->type() == QEvent::LanguageChange)
        retitle();
    return Window::event(event);
}

void ConnectorNotification::retitle()
{
    setWindowTitle(tr("New Add-ins"));
}

} // namespace QML
