#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>

class QAbstractItemModel;

namespace QML {

// "Availability Request": the people who asked to see the user's availability, each with Accept
// and Decline. Shows itself while requests wait and hides when none are left; the user's close
// only hides it, so it lives as long as the session.
class PresenceRequestDialog : public Window
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight NOTIFY itemHeightChanged)
    Q_PROPERTY(
        int heightExtraSpacing READ heightExtraSpacing WRITE setHeightExtraSpacing NOTIFY heightExtraSpacingChanged)
public:
    static const char* const KQmlUrl;

    PresenceRequestDialog(QAbstractItemModel* model, bool alwaysOnTop);

    QAbstractItemModel* model() const { return m_Model; }
    int itemHeight() const { return m_ItemHeight; }
    void setItemHeight(int height);
    int heightExtraSpacing() const { return m_HeightExtraSpacing; }
    void setHeightExtraSpacing(int spacing);
    // The height the rows ask for, kept within the screen's available height.
    int wantedHeight() const;
    QSize minimumWindowSize() const override;

public slots:
    void showAndActivate() override;
    void add(QObject* c);
    void decline(QObject* c);
    void modelDataChanged();
    void onDataChanged();

signals:
    void itemHeightChanged();
    void heightExtraSpacingChanged();

protected:
    bool event(QEvent* event) override;
    bool handleClose() override;

private:
    void resizeToRows();

    QPointer<QAbstractItemModel> m_Model;
    int m_ItemHeight = 0;
    int m_HeightExtraSpacing = 0;
};

} // namespace QML
