#include "tabbed_communications_model.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"

#include <QWindow>

namespace Models {

using Utils::CommsUIDefs;
using Utils::CommunicationSessionUiData;

TabbedCommunicationsModel::TabbedCommunicationsModel(QObject* parent)
    : CommunicationsModel(parent)
{
    // The Window menu's commands and their keys step through the tabs, round at either end.
    connect(this, &TabbedCommunicationsModel::selectNextTab, this, [this] { stepActiveTab(1); });
    connect(this, &TabbedCommunicationsModel::selectPreviousTab, this, [this] { stepActiveTab(-1); });
}

void TabbedCommunicationsModel::stepActiveTab(int step)
{
    const int count = m_Sessions.size();
    if (count < 2)
        return;
    int active = 0;
    for (int row = 0; row < count; ++row) {
        if (m_Sessions.at(row)->isActiveTab())
            active = row;
    }
    setCurrentIndex((active + step + count) % count);
}

void TabbedCommunicationsModel::addCommunication(CommunicationSessionUiData* uiData, int index)
{
    APP_ASSERT(!m_Sessions.contains(uiData));
    index = qBound(0, index, m_Sessions.size());
    beginInsertRows(QModelIndex(), index, index);
    m_Sessions.insert(index, uiData);
    endInsertRows();
    setCurrentIndex(index);
    const int count = rowCount();
    emit countChanged(count);
    if (count == 1)
        emit hasSessionsChanged(true);
    else if (count == 2)
        emit hasTwoOrMoreTabs(true);
}

void TabbedCommunicationsModel::removeCommunication(CommunicationSessionUiData* uiData)
{
    const int row = m_Sessions.indexOf(uiData);
    if (row >= 0) {
        uiData->resetVideoRenderers();
        beginRemoveRows(QModelIndex(), row, row);
        m_Sessions.remove(row);
        endRemoveRows();
        const int count = rowCount();
        emit countChanged(count);
        if (count == 0)
            emit hasSessionsChanged(false);
        else if (count == 1)
            emit hasTwoOrMoreTabs(false);
    }
    if (uiData && uiData->isActiveTab() && rowCount() > 0)
        setCurrentIndex(0);
}

void TabbedCommunicationsModel::onUiShowModeChanged()
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    APP_ASSERT(uiData);
    if (uiData->getUiShowMode() == CommsUIDefs::ShownInTab)
        addCommunication(uiData, 0);
    else
        removeCommunication(uiData);
}

void TabbedCommunicationsModel::setCurrentIndex(int index)
{
    APP_ASSERT(index >= 0 && index < rowCount());
    for (int row = 0; row < m_Sessions.size(); ++row) {
        if (row != index && m_Sessions.at(row)->isActiveTab()) {
            m_Sessions.at(row)->setIsActiveTab(false);
            break;
        }
    }
    m_Sessions.at(index)->setIsActiveTab(true);
}

void TabbedCommunicationsModel::setCurrentSession(CommunicationSessionUiData* uiData, bool moveFirst)
{
    if (moveFirst) {
        moveBefore(uiData, getUiData(0));
        setCurrentIndex(0);
        return;
    }
    const int row = m_Sessions.indexOf(uiData);
    if (row >= 0)
        setCurrentIndex(row);
}

void TabbedCommunicationsModel::closeActiveTab()
{
    for (CommunicationSessionUiData* uiData : qAsConst(m_Sessions)) {
        if (uiData->isActiveTab()) {
            uiData->closeUi();
            return;
        }
    }
}

void TabbedCommunicationsModel::moveAfter(CommunicationSessionUiData* dragged, CommunicationSessionUiData* target)
{
    APP_ASSERT(target);
    const int from = m_Sessions.indexOf(dragged);
    const int to = m_Sessions.indexOf(target) + 1;
    if (target == dragged || from == -1 || from == to)
        return;
    if (beginMoveRows(QModelIndex(), from, from, QModelIndex(), to)) {
        m_Sessions.move(from, from >= to ? to : to - 1);
        endMoveRows();
    }
}

void TabbedCommunicationsModel::moveBefore(CommunicationSessionUiData* dragged, CommunicationSessionUiData* target)
{
    const int from = m_Sessions.indexOf(dragged);
    const int to = target ? m_Sessions.indexOf(target) : m_Sessions.size();
    // A target that has no tab (any more) gives no place to move to.
    if (from == -1 || to == -1 || from == to || to == from + 1)
        return;
    if (beginMoveRows(QModelIndex(), from, from, QModelIndex(), to)) {
        m_Sessions.move(from, from < to ? to - 1 : to);
        endMoveRows();
    }
}

CommunicationSessionUiData* TabbedCommunicationsModel::getDraggedUiData() const
{
    return m_DraggedUiData;
}

CommunicationSessionUiData* TabbedCommunicationsModel::getUiData(int row) const
{
    return row >= 0 && row < m_Sessions.size() ? m_Sessions.at(row) : nullptr;
}

void TabbedCommunicationsModel::setDraggedUiData(QObject* uiData)
{
    if (uiData != m_DraggedUiData.data())
        m_DraggedUiData = qobject_cast<CommunicationSessionUiData*>(uiData);
}

void TabbedCommunicationsModel::setDragTargetUiData(QObject* uiData, bool moveBefore)
{
    if (uiData == m_DragTargetUiData.data())
        return;
    m_DragTargetUiData = qobject_cast<CommunicationSessionUiData*>(uiData);
    m_MoveBefore = moveBefore;
}

void TabbedCommunicationsModel::finalizeDragAsync()
{
    if (!QMetaObject::invokeMethod(this, "finalizeDrag", Qt::QueuedConnection))
        APP_LOG(4) << "QMetaObject::invokeMethod( this, \"finalizeDrag\", Qt::QueuedConnection ) failed";
}

void TabbedCommunicationsModel::finalizeDrag()
{
    CommunicationSessionUiData* dragged = m_DraggedUiData;
    if (!dragged) {
        APP_LOG(3) << "Dragged UiData is null";
        return;
    }
    if (dragged->getUiShowMode() != CommsUIDefs::ShownInWindow) {
        moveToTarget(dragged);
        clearDrag();
        return;
    }
    // The window's tab was dropped on the bar. The attach is finished once the window has gone, so
    // the watch is in place before the window is asked to close: were the window gone at once, the
    // session would otherwise be left in neither a tab nor a window.
    QWindow* window = dragged->getWindow();
    if (!window) {
        onWindowClosedAfterAttach();
        return;
    }
    if (m_AttachingWindow == window)
        return;
    m_AttachingWindow = window;
    CHECKED_CONNECT(
        window, &QObject::destroyed, this, &TabbedCommunicationsModel::onWindowClosedAfterAttach, Qt::UniqueConnection);
    emit dragged->closeWindow();
}

void TabbedCommunicationsModel::onWindowClosedAfterAttach()
{
    if (CommunicationSessionUiData* dragged = m_DraggedUiData) {
        dragged->setUiShowMode(CommsUIDefs::ShownInTab);
        moveToTarget(dragged);
    }
    clearDrag();
}

void TabbedCommunicationsModel::moveToTarget(CommunicationSessionUiData* dragged)
{
    if (!m_MoveBefore && m_DragTargetUiData)
        moveAfter(dragged, m_DragTargetUiData);
    else
        moveBefore(dragged, m_DragTargetUiData);
}

void TabbedCommunicationsModel::clearDrag()
{
    m_DraggedUiData = nullptr;
    m_DragTargetUiData = nullptr;
    m_AttachingWindow = nullptr;
}

} // namespace Models
