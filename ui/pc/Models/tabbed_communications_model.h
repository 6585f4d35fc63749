#pragma once

#include "Models/communications_model.h"

#include <QPointer>

namespace Models {

// The UI objects shown as tabs of the main window, in tab order: the current tab, and the drag and
// drop of tabs inside the tab bar and between the bar and the communications windows. A UI object
// has a row exactly while it is shown as a tab.
class TabbedCommunicationsModel : public CommunicationsModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    explicit TabbedCommunicationsModel(QObject* parent = nullptr);

    void addCommunication(Utils::CommunicationSessionUiData* uiData, int index);
    void removeCommunication(Utils::CommunicationSessionUiData* uiData);
    void moveBefore(Utils::CommunicationSessionUiData* dragged, Utils::CommunicationSessionUiData* target);
    void moveAfter(Utils::CommunicationSessionUiData* dragged, Utils::CommunicationSessionUiData* target);

    Utils::CommunicationSessionUiData* getDraggedUiData() const;
    Utils::CommunicationSessionUiData* getUiData(int row) const;

    Q_INVOKABLE void setDraggedUiData(QObject* uiData);
    Q_INVOKABLE void setDragTargetUiData(QObject* uiData, bool moveBefore);
    Q_INVOKABLE void finalizeDrag();
    Q_INVOKABLE void finalizeDragAsync();
    Q_INVOKABLE void setCurrentIndex(int index);
    Q_INVOKABLE void setCurrentSession(Utils::CommunicationSessionUiData* uiData, bool moveFirst = false);

signals:
    void countChanged(int count);
    void hasSessionsChanged(bool hasSessions);
    void hasTwoOrMoreTabs(bool isTwoOrMoreTabsOpen);
    void selectNextTab();
    void selectPreviousTab();

public slots:
    void onUiShowModeChanged();
    void onWindowClosedAfterAttach();
    void closeActiveTab();

private:
    // Makes the tab that many places on from the active one the active tab.
    void stepActiveTab(int step);
    void moveToTarget(Utils::CommunicationSessionUiData* dragged);
    void clearDrag();

    QPointer<Utils::CommunicationSessionUiData> m_DraggedUiData;
    QPointer<Utils::CommunicationSessionUiData> m_DragTargetUiData;
    bool m_MoveBefore = false;
    // The window whose tab is being attached to the bar, until it has gone.
    QPointer<QObject> m_AttachingWindow;
};

} // namespace Models
