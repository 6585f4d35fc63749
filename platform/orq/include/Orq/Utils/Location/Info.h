#pragma once

#include <QMetaType>
#include <QString>

namespace Orq {
namespace Utils {
namespace Location {

// Where the user is, as the network or the user says: a place and a UTC offset ("+02:00"; "-"
// alone means none).
struct Info
{
    double latitude = 0;
    double longitude = 0;
    // The client address the location was found for.
    QString ipAddress;
    QString timeZone;
    // The place as the user typed it.
    QString manualLocation;
    QString city;
    QString country;
    // The region within the country.
    QString state;
    QString postalCode;
};

} // namespace Location
} // namespace Utils
} // namespace Orq

Q_DECLARE_METATYPE(Orq::Utils::Location::Info)
