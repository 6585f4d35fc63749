/*
 * Holds the conference-room settings in memory, backed by the settings store, and provides the
 * licence text as a file. The constructor loads the values once; later reads use the array, and
 * setValue updates it, writing to the store only on request.
 */
#include <Orq/Settings.h>
#include <Orq/Utils/ConferenceRoomHelper.h>
#include <Orq/Utils/Path.h>

#include "orqlog.h"

#include <QDir>
#include <QSaveFile>
#include <QTimer>

namespace Orq {
namespace Utils {

namespace {

// The number itself is the stored name, key 3 being "confroom/3", so renumbering the keys would
// attach stored values to other settings.
QString storeKey(int key)
{
    return QStringLiteral("confroom/%1").arg(key);
}

// The simulated service answers after a moment, as a download would.
const int KEulaFetchDelayMs = 150;

const char* const KEulaText
    = "END-USER LICENCE AGREEMENT\n\n"
      "This agreement is between the organisation that runs this meeting-room device and the provider of "
      "the communication service.\n\n"
      "1. Use. The device may be used to take part in calls and meetings of the organisation's service "
      "account. It must not be used to record a meeting without the consent of its participants.\n\n"
      "2. Data. Call history, logs and calendar details stay on the device and with the service; logs are "
      "sent to support only when an administrator uploads them.\n\n"
      "3. Updates. The service may change its features; the device signs in with the account its "
      "administrator chose at setup.\n\n"
      "4. Liability. The service is provided as it is, to the extent the law allows.\n";

} // namespace

void ConferenceRoomHelper::fetchEulaFile()
{
    // With this as context, the timer's call is dropped if the helper is destroyed first.
    QTimer::singleShot(KEulaFetchDelayMs, this, [this] {
        const QString folder = Path::confRoomAppDataPath();
        const QString path = QDir(folder).filePath(QStringLiteral("eula.txt"));
        QSaveFile file(path);
        if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(KEulaText) < 0 || !file.commit()) {
            ORQ_LOG(3) << "The licence agreement could not be stored in " << path;
            // A failed save leaves an earlier file in place, so it is removed here. The signal
            // follows in either case, and its path may then name no file.
            QFile::remove(path);
        }
        emit eulaFileReceived(path);
    });
}

ConferenceRoomHelper::ConferenceRoomHelper(QObject* parent)
    : QObject(parent)
{
    const Settings store(Settings::ConfRoomSettings);
    for (int key = 0; key < KeyCount; ++key)
        m_Values[key] = store.value(storeKey(key));
}

QVariant ConferenceRoomHelper::value(int key) const
{
    return key >= 0 && key < KeyCount ? m_Values[key] : QVariant();
}

void ConferenceRoomHelper::setValue(int key, const QVariant& value, bool persist)
{
    if (key < 0 || key >= KeyCount) {
        ORQ_LOG(3) << "No conference-room setting " << key;
        return;
    }
    // Storing comes before the comparison: a value first set for the session only can be persisted
    // by a second call with the same value, which writes it but emits no signal.
    if (persist) {
        Settings store(Settings::ConfRoomSettings);
        store.setValue(storeKey(key), value);
    }
    if (m_Values[key] == value)
        return;
    // The array is updated before the signal, so a slot that calls value sees the new setting.
    m_Values[key] = value;
    emit valueChanged(key, value);
}

int ConferenceRoomHelper::getCalendarType() const
{
    // An unset value reads as 0.
    return m_Values[CalendarType].toInt();
}

bool ConferenceRoomHelper::isValidConfiguration() const
{
    return !m_Values[UserName].toString().isEmpty();
}

bool ConferenceRoomHelper::isValidCalendarConfiguration() const
{
    const int type = getCalendarType();
    // A room calendar is required only when a calendar type is chosen.
    return type == CalendarNone || !m_Values[RoomCalendar].toString().isEmpty();
}

} // namespace Utils
} // namespace Orq
