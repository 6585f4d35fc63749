#pragma once

#include "Widgets/window.h"

#include <Orq/Utils/Location/Info.h>

#include <QPointer>
#include <QStringList>

#include <memory>

class QTimer;

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Ui {
class LocationPublishDialog;
}

namespace Dialogs {

// "My Location": the user publishes the location found from the network, a place and time zone
// of their own, or none. The window is only ever hidden; its owner deletes it.
class LocationPublish : public Widgets::Window
{
    Q_OBJECT
public:
    using Info = Orq::Utils::Location::Info;

    // The user's answers, kept per user.
    static const QString KDontAskAgain;
    static const QString KAccepted;
    static const QString KLastReceivedIpAddress;
    static const QString KManuallyPublished;
    static const QString KLastPublishedManualLocation;
    static const QString KLastPublishedTimezone;

    LocationPublish(Orq::Sessions::SessionManagerBase* sessionManager, QWidget* parent = nullptr);
    ~LocationPublish() override;

    // The place as the user reads it: the typed place, else the city with the state (in the
    // United States) or the country.
    static QString displayText(const Info& info);
    // Same place and time zone; the address and the coordinates do not count.
    static bool sameLocation(const Info& first, const Info& second);
    // No place and no time zone.
    static bool isBlank(const Info& info);

    // Sets the form from the stored answers; before each show.
    void prepare();
    // The typed place and the chosen time zone, moved an hour on when daylight saving is ticked.
    Info getManualLocationInfo() const;
    // "(UTC+hh:mm) places" of the time-zone table, the most negative offset first.
    const QStringList& timeZones() const { return m_TimeZones; }

    bool canClose() override;

signals:
    void locationChanged(Orq::Utils::Location::Info location, bool dontAskAgain, bool accepted);

public slots:
    void locationsReceived(Orq::Utils::Location::Info automatic, Orq::Utils::Location::Info manual);
    void locationTextChanged();
    void timezoneIndexChanged();
    void updateTimeRelatedText();
    // "Publish Location".
    void setLocation();
    // "No Location".
    void clearLocation();
    void updateUi();

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadTimeZones();
    void fillTimeList();
    // The offset of the time list's current entry, empty for "No Time".
    QString chosenOffset() const;
    Info chosenLocation() const;
    void reset();

    std::unique_ptr<Ui::LocationPublishDialog> m_Ui;
    Info m_AutoLocation;
    QTimer* m_Timer;
    QStringList m_TimeZones;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
};

} // namespace Dialogs
