#pragma once

#include <QObject>

// Tells the parts of the main window's scene that an item of the active communications list was
// selected, so that the other lists drop their current row.
class FocusHelper : public QObject
{
    Q_OBJECT
public:
    explicit FocusHelper(QObject* parent);

    Q_INVOKABLE void activeCommsItemSelected();

signals:
    void focusItemChanged();
};
